#pragma once
// The in-level props on the board: which cell a tap may spend the armed Anchor, Net or Magic on,
// what the Anchor does by the kind it lands on, which fish the Net takes and which special the
// Magic makes. Pure rules over the board; the scene applies them and animates.
#include <cstdint>
#include <string_view>
#include <vector>

#include "level/BoardState.h"
#include "level/RandomEngine.h"

enum class AnchorAction {
    ClearOnly,   // an empty cell: its overlays go, then the fall
    Sweep,       // a starfish: every colour fish is marked, then the clear pass
    FireFish,    // another colour fish: it turns plain and fires, then the clear pass
    Stage,       // the piece takes `status`; with `thenHit` the hit follows; then the fall
    Collect,     // thick ice or a black pearl: counted and taken away, then the fall
    Hit,         // the ordinary direct hit, then the fall
};

struct AnchorPlan {
    AnchorAction action = AnchorAction::ClearOnly;
    int32_t status = 0;
    bool animated = true;          // Stage: the change plays the piece's transition
    bool thenHit = false;
    bool disturbed = false;        // the piece sits out this move's creature turn
    bool pearl = false;            // Collect: one black pearl fewer on the board
    std::string_view sound = {};   // empty for none

    bool operator==(const AnchorPlan&) const = default;
};

class PropRules {
public:
    // The Anchor may land here: no closed door, and a piece it can hit, or no piece but ice, an
    // eel house or seagrass to clear.
    static bool anchorEligible(const BoardCell& cell);
    // A colour fish that is not a starfish, no closed door.
    static bool netEligible(const BoardCell& cell);
    // A plain-status colour fish (no line, starfish or bomb) the player may pick.
    static bool magicEligible(const BoardCell& cell, bool exchangeArmed);

    static AnchorPlan anchorPlan(const BoardCell& cell);
    // The tapped cell, then every other cell with a colour fish of its kind that is no starfish.
    static std::vector<int> netCells(const BoardState& board, int cell);
    // LineH, LineV, Starfish or Bomb, equally likely.
    static int32_t magicStatus(RandomEngine& random);
    // A black-pearl count after one left the board; never below 0.
    static int pearlsAfterCollect(int pearls) { return pearls > 0 ? pearls - 1 : 0; }
};
