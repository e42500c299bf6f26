// The move search alone on a full 9 × 9 board: five colours, line and bomb fish that are no two
// neighbours, a frozen fish, snow, seagrass, two closed doors, walls and ice, so every pair is
// visited; and the same board with a starfish beside a fish, where the search stops early.
#include <benchmark/benchmark.h>

#include <string>

#include "level/rules/BoardState.h"
#include "level/rules/MoveSearch.h"

namespace {

constexpr int kSide = 9;
const char kColours[] = "RGBYP";

// Colours step by one along a row and by two up a column, so no line of three lies on the board.
BoardState fullBoard(bool withStarfish) {
    std::string text;
    for (int row = kSide - 1; row >= 0; --row) {
        for (int col = 0; col < kSide; ++col) {
            std::string token(1, kColours[(row * 2 + col) % 5]);
            const int cell = row * kSide + col;
            if (cell == 10 || cell == 34 || cell == 56) token += ":1";   // line fish
            if (cell == 22 || cell == 60) token += ":4";                 // bombs
            if (cell == 40) token += ":7";                               // frozen
            if (withStarfish && cell == 1) token += ":3";
            if (cell == 25) token += "+SnowBlock";
            if (cell == 47) token += "+SeaGrass";
            if (cell == 8 || cell == 72) token += "+Door";
            if (cell % 7 == 3) token += "+IceBlock";
            text += token + (col + 1 < kSide ? " " : "\n");
        }
    }
    return *BoardText::parse(text);
}

const std::map<int, std::vector<int>> kWalls = {{12, {13}}, {30, {39}}, {50, {51}}, {64, {65}}};

void BM_SearchWholeBoard(benchmark::State& state) {
    const BoardState board = fullBoard(false);
    for (auto _ : state) benchmark::DoNotOptimize(MoveSearch::find(board, kWalls, false));
}
BENCHMARK(BM_SearchWholeBoard);

void BM_SearchStopsAtStarfish(benchmark::State& state) {
    const BoardState board = fullBoard(true);
    for (auto _ : state) benchmark::DoNotOptimize(MoveSearch::find(board, kWalls, false));
}
BENCHMARK(BM_SearchStopsAtStarfish);

}  // namespace

BENCHMARK_MAIN();
