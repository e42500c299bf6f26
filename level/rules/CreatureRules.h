#pragma once
// The board's inhabitants acting once after a player's move: doors swing, colour-changing fish
// change colour, butterflies swim up, dizzy pieces count down, sharks and jellyfish eat or walk,
// venom spreads into one fish and seagrass grows or withdraws. A pure plan over the board; the
// scene applies it step by step and animates.
//
// Doors and seagrass growers count the creature turns they have seen in their tag (0 before the
// first): both act on every second turn, starting with the second. Sharks and octopuses keep their
// remaining dizzy turns in the tag.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "level/rules/BoardState.h"
#include "level/rules/RandomEngine.h"

struct CreatureTurnInput {
    std::vector<ElementType> levelColours;
    std::set<int32_t> skipTurnPieces;   // ids of the pieces stunned or moved during this move
    bool venomHitThisMove = false;
};

namespace creature {

struct DoorTurn {
    int cell = 0;
    int overlay = 0;     // index in the cell's overlays
    int32_t tag = 0;     // the new turn count
    bool swings = false; // toggles closed and open

    bool operator==(const DoorTurn&) const = default;
};

struct ColourChange {
    int cell = 0;
    ElementType from = FishRed;
    ElementType to = FishRed;

    bool operator==(const ColourChange&) const = default;
};

// The butterfly swims from `from` to `to`, the piece there goes down to `from`.
struct Trade {
    int from = 0;
    int to = 0;

    bool operator==(const Trade&) const = default;
};

struct Countdown {
    int cell = 0;
    int32_t tag = 0;   // the new tag
    bool wakes = false;

    bool operator==(const Countdown&) const = default;
};

// A shark or jellyfish leaves `from` for `to`, eating the fish there or walking into the empty cell.
struct Act {
    int from = 0;
    int to = 0;
    bool eats = false;

    bool operator==(const Act&) const = default;
};

struct VenomSpread {
    int source = 0;
    int target = 0;

    bool operator==(const VenomSpread&) const = default;
};

enum class GrassAction { Idle, Grow, Withdraw };

struct GrowerTurn {
    int grower = 0;
    int32_t tag = 0;          // the new turn count
    GrassAction action = GrassAction::Idle;
    std::vector<int> cells;   // grown into, or withdrawn from, nearest first

    bool operator==(const GrowerTurn&) const = default;
};

}  // namespace creature

struct CreatureTurnPlan {
    std::vector<creature::DoorTurn> doors;               // every door on an open cell, cell order
    std::vector<creature::ColourChange> colourChanges;
    std::vector<int32_t> failingButterflies;             // ids of the top-row butterflies
    std::vector<creature::Trade> trades;                 // top rows first
    std::vector<creature::Countdown> countdowns;
    std::vector<creature::Act> sharks;
    std::vector<creature::Act> jellyfish;
    std::optional<creature::VenomSpread> venom;
    std::vector<creature::GrowerTurn> growers;
    bool changed = false;   // the board needs to settle: see CreatureRules::turn
    BoardState board;       // the board after the turn

    bool operator==(const CreatureTurnPlan&) const = default;
};

class CreatureRules {
public:
    // The whole turn. Changed: a door swung, a fish changed colour, a butterfly swam, a shark or
    // jellyfish acted, or seagrass withdrew; venom, growth and waking alone do not settle the board.
    static CreatureTurnPlan turn(const BoardState& board, const CreatureTurnInput& input, RandomEngine& random);

    // Left, right, below, above on the grid; with `diagonals` then above-left, above-right,
    // below-left, below-right.
    static std::vector<int> neighbours(const BoardState& board, int cell, bool diagonals);
    // A creature may walk in: the cell exists, is empty and has no closed door.
    static bool canWalkInto(const BoardCell& cell);
    // A shark, jellyfish or venom may take the cell's fish.
    static bool canEat(const BoardCell& cell);
    // The cells a grower's line passes, from its neighbour to where the line stops.
    static std::vector<int> grassLine(const BoardState& board, int grower);
};
