#pragma once
// What a swap of two colour fish fires at once, before any run is looked for: two bombs, a bomb
// with a line, two lines, two starfish, or a starfish with a fish it sweeps or converts. Pure
// over the board after the exchange; the plan lists the conversions and the calls of the
// marking, in order, and the scene makes them.
#include <cstdint>
#include <vector>

#include "level/rules/BoardState.h"

enum class SwapCombination {
    None,                 // an ordinary swap: it stays only with a run
    BombBomb,             // both bombs blast radius 3
    BombLineH,            // a band of four rows
    BombLineV,            // a band of four columns
    TwoLines,             // each line fires from its new cell
    TwoStarfish,          // every colour fish, none of their specials firing
    StarfishConversion,   // the partner's colour turns into its special, fired after a delay
    StarfishSweep,        // the partner's colour is swept
};

// One call of the marking.
struct ComboFire {
    enum class Op { CheckWillClear, SpecialWillClear, SuperBombWillClear };
    Op op = Op::CheckWillClear;
    int cell = -1;
    int32_t kind = 0;       // SpecialWillClear: LineH, LineV or Starfish
    int radius = 0;         // SuperBombWillClear
    int partnerCell = -1;   // SpecialWillClear: the cell of the partner piece, −1 none

    bool operator==(const ComboFire&) const = default;
};

// A fish the starfish conversion changes before anything fires.
struct ComboConversion {
    int cell = -1;
    ElementType type = Random;
    int32_t status = Normal;
    bool wholePiece = false;   // the starfish itself takes kind and status (setElement)

    bool operator==(const ComboConversion&) const = default;
};

struct SwapPlan {
    SwapCombination combination = SwapCombination::None;
    std::vector<ComboConversion> conversions;
    std::vector<ComboFire> fires;
    bool delayed = false;   // the fires wait for the conversion to show

    bool operator==(const SwapPlan&) const = default;
};

class SwapCombinations {
public:
    static constexpr int kBandWidth = 4;
    static constexpr int kDoubleBombRadius = 3;
    static constexpr float kConversionDelaySeconds = 0.5f;

    // The combination two colour fish statuses make; None for anything else.
    static SwapCombination combination(const PieceRecord& origin, const PieceRecord& target);
    // The rows (with `rows`) or columns a bomb-and-line band covers for a swap of these cells,
    // ascending.
    static std::vector<int> band(const BoardState& board, int origin, int target, bool rows);
    // The plan of a swap on the board after the exchange: origin holds the partner piece, target
    // the selected one.
    static SwapPlan plan(const BoardState& board, int origin, int target);
};
