#pragma once
// What the bag holds and offers, without drawing: its cells in grid order (role fragments, then the
// items) and the button of a cell's bubble, which leads to where the item is used or earned, or
// buys it when none is held.
#include <array>

#include "model/PropsType.h"
#include "model/RoleType.h"

struct BagCell {
    PropsType type = None;            // Fragment for a role's fragments
    RoleType role = DefaultRole;      // the fragments' role; DefaultRole for items
};

inline constexpr std::array<BagCell, 19> kBagCells = {{
    {Fragment, TargetRole}, {Fragment, ScoreRole}, {Fragment, BossRole}, {Fragment, MoveRole}, {Fragment, TimeRole},
    {Light}, {Harvest}, {Food}, {Power1}, {Power3}, {Power5}, {Anchor}, {Net}, {Magic}, {Exchange}, {Reset},
    {Step}, {Time}, {Double},
}};

enum class BagAction {
    Purchase,   // the item shop over the bag
    Role,       // the role page on the fragment's role
    Training,   // the training page
    FishPond,   // the fish pond
    Lives,      // the lives shop over the bag
    Game,       // the next level's pre-level popup on the map
};

struct BagButton {
    const char* key;   // the caption's text key
    BagAction action;
};

// The bubble's button for a cell holding `count`.
BagButton bagButtonFor(const BagCell& cell, long long count);
