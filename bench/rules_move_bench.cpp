// A whole move on the board's rules alone, no scene: on a 9 × 9 board of five colours the move the
// hint would show is swapped, then every run found is cleared and the board falls and refills,
// again and again until no run is left. Reported as moves per second (items/s) on one core, with
// the passes of clear and fall a move took. A board that offers no move starts over from the
// first board, outside the timing.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "level/BoardState.h"
#include "level/FallRules.h"
#include "level/MoveSearch.h"
#include "level/RandomEngine.h"
#include "level/RunRules.h"

namespace {

constexpr int kSide = 9;

// Colours step by one along a row and by two up a column: no run on the board, many moves.
BoardState startBoard() {
    const char colours[] = "RGBYP";
    std::string text;
    for (int row = kSide - 1; row >= 0; --row)
        for (int col = 0; col < kSide; ++col) {
            text += colours[(row * 2 + col + (row * col) % 3) % 5];
            text += col + 1 < kSide ? " " : "\n";
        }
    return *BoardText::parse(text);
}

void clearRuns(BoardState& board, const FoundRuns& runs) {
    for (const auto* kind : {&runs.horizontal, &runs.vertical, &runs.crossed})
        for (const std::vector<int>& run : *kind)
            for (const int cell : run) board.cells[static_cast<size_t>(cell)].mainPiece.reset();
}

void RulesMove(benchmark::State& state) {
    const BoardState start = startBoard();
    FallContext context;
    const std::vector<ElementType> colours{FishRed, FishGreen, FishBlue, FishYellow, FishPurple};
    context.refill = {colours, std::vector<double>(colours.size(), 1.0), colours};
    RandomEngine random(1);
    BoardState board = start;
    RefillState refill;
    int64_t passes = 0;
    for (auto _ : state) {
        MoveHint hint = MoveSearch::find(board, context.swapBarriers, false);
        if (!hint.found()) {
            state.PauseTiming();
            board = start;
            hint = MoveSearch::find(board, context.swapBarriers, false);
            state.ResumeTiming();
        }
        std::swap(board.cells[static_cast<size_t>(hint.from)].mainPiece, board.cells[static_cast<size_t>(hint.to)].mainPiece);
        for (FoundRuns runs = RunRules::findRuns(board); !runs.empty(); runs = RunRules::findRuns(board)) {
            clearRuns(board, runs);
            FallResult fall = FallRules::fall(std::move(board), context, refill, random);
            board = std::move(fall.board);
            refill = fall.refill;
            ++passes;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["passes_per_move"] = static_cast<double>(passes) / static_cast<double>(state.iterations());
}
BENCHMARK(RulesMove);

}  // namespace

BENCHMARK_MAIN();
