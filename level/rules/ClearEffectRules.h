#pragma once
// What a clear does to the pieces it does not simply remove: the reaction of a hit piece by kind
// and status, the cells the shell, the jellyfish and the eel reach, and what a clear does to a
// cell's overlays. Pure rules over the board; the scene applies them and animates.
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "level/rules/BoardState.h"
#include "level/rules/RandomEngine.h"

enum class HitReaction {
    None,              // no piece, hit already, behind a closed door, or a kind clears leave alone
    RaiseMultiple,     // a plain colour fish: multiple + 1, it joins the raised fish
    Thaw,              // a frozen fish: Normal at once, the thaw plays over it
    Stage,             // the piece takes `status`
    RemoveAsTarget,    // counted with base 20, the cell emptied, its overlays cleared
    SeedLeaves,        // the coral seed leaves uncounted; `growCoral` (and a sound) without coral
    IceThins,          // thick ice loses a layer (`status`); at 3 it becomes the cell's overlay
    EelFlees,          // see ClearEffectRules::eelHit
    ShellOpens,        // see ClearEffectRules::shellTargets
    JellyfishSplits,   // see ClearEffectRules::jellyfishTargets
    QuarterUncovers,   // a shown quarter of a 2 × 2 piece is hidden; see BigPieceRules
};

struct CellHit {
    HitReaction reaction = HitReaction::None;
    int32_t status = 0;            // Stage and IceThins: the new status
    bool animated = false;         // Stage: the change plays the kind's transition
    bool skipTurn = false;         // the piece sits out this move's creature turn
    bool venomHit = false;         // venom and octopuses do not spread this move
    bool growCoral = false;        // SeedLeaves
    bool becomesOverlay = false;   // IceThins from 3 to 2
    std::string_view sound = {};   // empty for none

    bool operator==(const CellHit&) const = default;
};

struct EelHit {
    int houseOverlay = -1;     // the eel house under the eel, counted and taken away; −1 none
    bool discharges = false;   // that cell leaves the charged cells: light off, status 0
    int target = -1;           // the house cell it swims into; −1: the eel is collected

    bool operator==(const EelHit&) const = default;
};

struct OverlayClear {
    int ice = -1;               // the first ice overlay: counted and taken away at status 0 or
    bool iceRemoved = false;    // below, else one layer less
    int lightsWay = -1;         // without ice: the dark snail way that lights; −1 none

    bool operator==(const OverlayClear&) const = default;
};

struct OverlaySweep {
    std::vector<int> counted;   // ice, seagrass and (when asked) eel-house overlays, in order
    std::vector<int> litWays;   // dark snail ways that light
    int eelHouse = -1;          // the eel house among `counted`, −1 none

    bool operator==(const OverlaySweep&) const = default;
};

class ClearEffectRules {
public:
    static constexpr int kShellFishCount = 5;
    static constexpr int kJellyfishSplitCount = 2;
    static constexpr int32_t kBaseScore = 20;

    // The reaction of the cell's piece to a hit. A cell reacts once per affected set: the call
    // adds it. An adjacent hit (direct false) stops at a closed door.
    static CellHit hit(const BoardState& board, int cell, std::unordered_set<int>& affected, bool direct);
    // The same for the board's cell `cell`, given alone: a chain of hits asks one cell at a time.
    static CellHit hit(const BoardCell& target, int cell, std::unordered_set<int>& affected, bool direct);

    // The eel in `cell` is hit.
    static EelHit eelHit(const BoardState& board, int cell, const std::vector<int>& chargedEelCells,
                         const std::vector<int>& eelHouseCells);

    // Plain colour fish in index order, leaving out the cells of charged eels.
    static std::vector<int> shellCandidates(const BoardState& board, const std::vector<int>& chargedEelCells);
    // The cells that get a white fish: the first five candidates, shuffled from two on.
    static std::vector<int> shellTargets(const BoardState& board, const std::vector<int>& chargedEelCells,
                                         RandomEngine& random);

    // Left, right, below and above on the board: empty cells and colour fish that may fall.
    static std::vector<int> jellyfishCandidates(const BoardState& board, int cell);
    // The cells that get a new jellyfish: the first two candidates, shuffled from three on.
    static std::vector<int> jellyfishTargets(const BoardState& board, int cell, RandomEngine& random);

    // A clear on a cell, applied to its overlays.
    static OverlayClear overlayClear(const std::vector<PieceRecord>& overlays);
    // Every ice and seagrass overlay of a cell at once (and its eel house with `withEelHouse`).
    static OverlaySweep sweepOverlays(const std::vector<PieceRecord>& overlays, bool withEelHouse);

    // The cell's piece may be moved by the fall.
    static bool canFall(const BoardCell& cell);
};
