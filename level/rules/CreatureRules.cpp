/*
 * Plays one creature turn on the plan's own copy of the board and records each step for the scene.
 * A survey first sorts the creatures into lists of cells; the later phases work through those
 * lists in a fixed order, each seeing the board as the phases before it left it. The lists are not
 * rebuilt, so a piece that appears or moves during the turn is not surveyed again. Random draws
 * come from the caller's engine in that same order, so reordering phases changes the outcome for a
 * given engine state.
 */
#include "level/rules/CreatureRules.h"

#include <algorithm>

#include "level/rules/CellRules.h"
#include "level/rules/ClearEffectRules.h"
#include "level/rules/PieceKinds.h"

namespace {

using namespace creature;

// The status that marks both a shark and an octopus as dizzy; waking sets it back to 0.
constexpr int32_t kDizzy = 1;

// Doors and growers act on every second turn they see, from the second on.
bool actsOnTurn(int32_t turnCount) { return turnCount % 2 == 0; }

bool isJellyfish(ElementType kind) { return kind == Jellyfish || kind == JellyfishPink || kind == JellyfishColor; }

bool hasSeaGrass(const BoardCell& cell) {
    return std::any_of(cell.overlays.begin(), cell.overlays.end(),
                       [](const PieceRecord& overlay) { return overlay.kind == SeaGrass; });
}

// The lists of the survey, each in cell index order.
struct Survey {
    std::vector<int> sharks;   // awake ones
    std::vector<int> butterflies;
    std::vector<int> jellyfish;
    std::vector<int> growers;
    std::vector<int> venoms;
    std::vector<int> dizzy;
};

// The working state of a single turn. `board_` refers to the board inside the plan, so every edit
// lands directly in the result, and the input, engine and plan must outlive this object.
class Turn {
public:
    Turn(const CreatureTurnInput& input, RandomEngine& random, CreatureTurnPlan& plan)
        : input_(input), random_(random), plan_(plan), board_(plan.board) {}

    // Sharks go before jellyfish, venom and growers, so a fish they eat is no longer there for the
    // others, and a cell they empty also cuts a grower's line short.
    void run() {
        survey();
        butterflies();
        countdowns();
        for (int cell : survey_.sharks) act(cell, false, plan_.sharks);
        for (int cell : survey_.jellyfish)
            act(cell, board_.cells[cell].mainPiece->kind == JellyfishColor, plan_.jellyfish);
        venom();
        for (int cell : survey_.growers) grower(cell);
    }

private:
    bool skips(const PieceRecord& piece) const { return input_.skipTurnPieces.count(piece.id) != 0; }

    void survey() {
        for (BoardCell& cell : board_.cells) {
            if (!cell.exists) continue;
            bool closed = false;
            for (size_t i = 0; i < cell.overlays.size(); ++i) {
                PieceRecord& door = cell.overlays[i];
                if (door.kind != Door) continue;
                // Taken before the swing: a piece behind a door that opens this turn still sits
                // the turn out, while one behind a door that closes now is still surveyed.
                closed = door.status == 0;
                door.tag += 1;
                // A new door goes from tag 0 to 1 and rests, then to 2 and swings. The tag
                // advances and the door is recorded either way.
                const bool swings = actsOnTurn(door.tag);
                if (swings) door.status = closed ? 1 : 0;
                plan_.changed |= swings;
                plan_.doors.push_back({cell.index, static_cast<int>(i), door.tag, swings});
            }
            if (closed || !cell.mainPiece) continue;
            classify(cell);
        }
        std::sort(survey_.dizzy.begin(), survey_.dizzy.end());
    }

    void classify(BoardCell& cell) {
        PieceRecord& piece = *cell.mainPiece;
        if (PieceKinds::isFish(piece.kind)) {
            // The check for an empty list keeps the draw from getting the range 0 to -1. The
            // status stays Colorful, so the fish draws again next turn; drawing the colour it
            // already has still counts as a change.
            if (piece.status == Colorful && !input_.levelColours.empty()) {
                const int drawn = random_.uniformInt(0, static_cast<int>(input_.levelColours.size()) - 1);
                plan_.colourChanges.push_back({cell.index, piece.kind, input_.levelColours[drawn]});
                piece.kind = input_.levelColours[drawn];
                plan_.changed = true;
            }
            return;
        }
        switch (piece.kind) {
        case Shark:
            // A shark that wakes this turn does nothing else in it.
            (piece.status == kDizzy ? survey_.dizzy : survey_.sharks).push_back(cell.index);
            break;
        case Butterfly: survey_.butterflies.push_back(cell.index); break;
        case SeaGrassStack: survey_.growers.push_back(cell.index); break;
        // An awake octopus is a source of venom just like a Venom piece; a hit on venom during
        // this move silences both. A dizzy octopus goes on counting down regardless.
        case Octopus:
            if (piece.status == kDizzy) survey_.dizzy.push_back(cell.index);
            else if (!input_.venomHitThisMove) survey_.venoms.push_back(cell.index);
            break;
        case Venom:
            if (!input_.venomHitThisMove) survey_.venoms.push_back(cell.index);
            break;
        default:
            if (isJellyfish(piece.kind)) survey_.jellyfish.push_back(cell.index);
            break;
        }
    }

    // Top rows first, so a butterfly below one that rose still finds a piece to trade with.
    void butterflies() {
        for (auto it = survey_.butterflies.rbegin(); it != survey_.butterflies.rend(); ++it) {
            BoardCell& cell = board_.cells[*it];
            // Tested before the top row, so a butterfly that was stunned or moved during this move
            // is not reported as failing there.
            if (skips(*cell.mainPiece)) continue;
            if (cell.row >= board_.rows - 1) {
                plan_.failingButterflies.push_back(cell.mainPiece->id);
                continue;
            }
            const int above = board_.neighbour(cell.index, OrientationUp);
            const BoardCell& target = board_.cells[above];
            // `canFall` has to come first: the kind is read through `mainPiece`, which must hold a
            // piece. A butterfly directly above blocks the trade.
            if (!ClearEffectRules::canFall(target) || target.mainPiece->kind == Butterfly) continue;
            std::swap(cell.mainPiece, board_.cells[above].mainPiece);
            plan_.trades.push_back({cell.index, above});
            plan_.changed = true;
        }
    }

    void countdowns() {
        for (int cell : survey_.dizzy) {
            PieceRecord& piece = *board_.cells[cell].mainPiece;
            // A tag already below 1 wakes without another step down. This happens when waking was
            // put off: tag 1 drops to 0 on a turn the piece must skip, it stays dizzy, and the
            // next turn wakes it with the tag still 0.
            bool wakes = piece.tag < 1;
            if (!wakes) {
                piece.tag -= 1;
                wakes = piece.tag < 1;
            }
            wakes = wakes && !skips(piece);
            if (wakes) piece.status = 0;
            plan_.countdowns.push_back({cell, piece.tag, wakes});
        }
    }

    // One shuffle serves both searches, so the first fit is a random choice among equals, yet any
    // fish in reach is preferred to an empty cell. Targets hold a colour fish or nothing, so an
    // act never overwrites another creature.
    void act(int from, bool diagonals, std::vector<Act>& acts) {
        std::vector<int> around = CreatureRules::neighbours(board_, from, diagonals);
        random_.shuffle(around);
        const auto pick = [&](auto&& fits) {
            const auto found = std::find_if(around.begin(), around.end(),
                                            [&](int cell) { return fits(board_.cells[cell]); });
            return found == around.end() ? -1 : *found;
        };
        bool eats = true;
        int to = pick(CreatureRules::canEat);
        if (to < 0) {
            eats = false;
            to = pick(CreatureRules::canWalkInto);
        }
        // A creature with nowhere to go stays put and leaves no entry in the plan.
        if (to < 0) return;
        // Only the piece travels; the overlays of both cells stay where they are.
        board_.cells[to].mainPiece = board_.cells[from].mainPiece;
        board_.cells[from].mainPiece.reset();
        acts.push_back({from, to, eats});
        plan_.changed = true;
    }

    // Exactly one fish turns per turn, wherever the venom sits.
    void venom() {
        // The sources are shuffled too, so a low cell index gives no advantage. A source without a
        // fish beside it passes the chance to the next.
        random_.shuffle(survey_.venoms);
        for (int source : survey_.venoms) {
            std::vector<int> around = CreatureRules::neighbours(board_, source, false);
            random_.shuffle(around);
            const auto found = std::find_if(around.begin(), around.end(),
                                            [&](int cell) { return CreatureRules::canEat(board_.cells[cell]); });
            if (found == around.end()) continue;
            // The fish is replaced by a fresh piece and the cell stays filled, so no gap opens and
            // `changed` is left alone.
            board_.cells[*found].mainPiece = PieceRecord{.kind = Venom};
            plan_.venom = VenomSpread{source, *found};
            return;
        }
    }

    // Counts the turn and records it even when idle, so the scene gets the new tag. From tag 0 the
    // first turn gives 1 and rests; the second gives 2 and walks the line.
    void grower(int cell) {
        PieceRecord& piece = *board_.cells[cell].mainPiece;
        piece.tag += 1;
        GrowerTurn turn{cell, piece.tag, GrassAction::Idle, {}};
        if (actsOnTurn(piece.tag)) walkLine(turn);
        plan_.growers.push_back(std::move(turn));
    }

    // Grows while the line has a free cell and withdraws only when none is left. A line of five
    // bare cells, undisturbed, gains 2, 2 and 1 on three acting turns, and the fourth strips all
    // five.
    void walkLine(GrowerTurn& turn) {
        std::vector<int> free;
        std::vector<int> covered;
        for (int cell : CreatureRules::grassLine(board_, turn.grower)) {
            const bool grass = hasSeaGrass(board_.cells[cell]);
            // Where the lines of two growers cross, grass grown earlier this turn is not withdrawn
            // again, and a cell bared earlier this turn is not grown over again.
            if (grass && !grown_.count(cell)) covered.push_back(cell);
            if (!grass && !withdrawn_.count(cell)) free.push_back(cell);
        }
        if (!free.empty()) {
            // The line runs outward from the grower, so these are the nearest free cells. With the
            // first cell already covered, the second and third are taken.
            free.resize(std::min<size_t>(free.size(), 2));
            for (int cell : free) {
                board_.cells[cell].overlays.push_back(PieceRecord{.kind = SeaGrass});
                grown_.insert(cell);
            }
            turn.action = GrassAction::Grow;
            turn.cells = free;
        } else if (!covered.empty()) {
            for (int cell : covered) {
                std::erase_if(board_.cells[cell].overlays,
                              [](const PieceRecord& overlay) { return overlay.kind == SeaGrass; });
                withdrawn_.insert(cell);
            }
            turn.action = GrassAction::Withdraw;
            turn.cells = covered;
            // Set for withdrawal but not for growth, which only adds an overlay.
            plan_.changed = true;
        }
    }

    const CreatureTurnInput& input_;
    RandomEngine& random_;
    CreatureTurnPlan& plan_;
    BoardState& board_;
    Survey survey_;
    std::set<int> grown_;
    std::set<int> withdrawn_;
};

}  // namespace

CreatureTurnPlan CreatureRules::turn(const BoardState& board, const CreatureTurnInput& input, RandomEngine& random) {
    CreatureTurnPlan plan;
    plan.board = board;
    Turn(input, random, plan).run();
    return plan;
}

std::vector<int> CreatureRules::neighbours(const BoardState& board, int cell, bool diagonals) {
    std::vector<int> around;
    const int row = cell / board.columns;
    const int col = cell % board.columns;
    static constexpr int kSides[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    static constexpr int kCorners[4][2] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
    const auto add = [&](const int (&steps)[4][2]) {
        for (const auto& [dRow, dCol] : steps) {
            // Row and column are stepped separately, so a step past the side edge does not wrap
            // into another row. Cells that do not exist on the board may still be returned;
            // callers test for that.
            const int next = board.indexOf(row + dRow, col + dCol);
            if (next >= 0) around.push_back(next);
        }
    };
    add(kSides);
    if (diagonals) add(kCorners);
    return around;
}

bool CreatureRules::canWalkInto(const BoardCell& cell) {
    return cell.exists && !cell.mainPiece && !CellRules::hasClosedDoor(cell);
}

bool CreatureRules::canEat(const BoardCell& cell) {
    // Relies on `canFall` to turn away a cell without a piece before the kind is read.
    return ClearEffectRules::canFall(cell) && PieceKinds::isFish(cell.mainPiece->kind);
}

std::vector<int> CreatureRules::grassLine(const BoardState& board, int grower) {
    std::vector<int> line;
    // The mask keeps the two lowest bits, so the direction is always one of the four, 0 to 3.
    const auto direction = static_cast<GEOrientation>(board.cells[grower].mainPiece->status & 3);
    for (int next = board.neighbour(grower, direction); next >= 0; next = board.neighbour(next, direction)) {
        const BoardCell& cell = board.cells[next];
        // The line needs an unbroken row of colour fish: a gap or another kind of piece ends it,
        // and fish beyond that point are out of reach.
        if (!cell.exists || !cell.mainPiece || !PieceKinds::isFish(cell.mainPiece->kind)) break;
        const int32_t status = cell.mainPiece->status;
        if (status == Frozen || status == Paralysis || CellRules::hasClosedDoor(cell)) break;
        line.push_back(next);
    }
    return line;
}
