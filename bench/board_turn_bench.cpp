// The board's own turn after a player's move, as rules over a 9 × 9 board holding sharks,
// jellyfish, venom, an octopus, doors, seagrass growers, a snail way and a conveyor loop: the
// creature turn, the snails' plans, the conveyor moves applied, the pearls and the eels' discharge.
// Reported as turns per second (items/s) on one core; the board plays six turns in a row and starts
// over, so doors and growers take every kind of turn they have.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "level/rules/BoardState.h"
#include "level/rules/ConveyorRules.h"
#include "level/rules/CreatureRules.h"
#include "level/rules/EelArrivalRules.h"
#include "level/rules/PearlRules.h"
#include "level/rules/SnailRules.h"

namespace {

constexpr const char* kBoard = R"(
    R G B Y P R G B Y
    G Shark R+Door:1 Jellyfish B Y R Shark G
    B R Venom G JellyfishColor R+SeaGrass G B R
    Y G Y B R SeaGrassStack:3 B G Y
    SeaGrassStack:1 B G R Y G R Octopus B
    R Y JellyfishPink B G+Door R Y G P:6
    Snail+SnailWayEnds+SnailWay B+SnailWay:1 G+SnailWay:1 R+SnailWay Y+SnailWay B+SnailWay G+SnailWay R+SnailWay P+SnailWayEnds:1+SnailWay
    R+Conveyor:1 G+Conveyor:1 B+Conveyor:1+IceBlock Y+Conveyor:1 R+Conveyor:1 G B ElectricEel:1 R
    G B BlackPearl Y R G B Y R
)";

void BoardTurn(benchmark::State& state) {
    const BoardState start = *BoardText::parse(kBoard);
    const std::vector<std::vector<int>> snailWays{{54, 55, 56, 57, 58, 59, 60, 61, 62}};
    const std::vector<std::vector<int>> conveyorLines{{9, 10, 11, 12, 13}};
    CreatureTurnInput input;
    input.levelColours = {FishRed, FishGreen, FishBlue, FishYellow, FishPurple};
    RandomEngine random(1);
    BoardState board = start;
    int turn = 0;
    for (auto _ : state) {
        CreatureTurnPlan plan = CreatureRules::turn(board, input, random);
        benchmark::DoNotOptimize(SnailRules::plan(plan.board, snailWays));
        const std::vector<ConveyorMove> moves = ConveyorRules::moves(plan.board, conveyorLines);
        BoardState after = ConveyorRules::applied(plan.board, moves);
        benchmark::DoNotOptimize(PearlRules::leaving(after, {2}));
        benchmark::DoNotOptimize(EelArrivalRules::discharge(after, {16}));
        // Back to the start board now and then, so the creatures never run out of fish.
        board = ++turn % 6 == 0 ? start : std::move(after);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BoardTurn);
BENCHMARK_MAIN();
