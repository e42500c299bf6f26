// What a hit does to each kind and status, and the cells the shell, the jellyfish and the eel reach.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "level/rules/BoardState.h"
#include "tests/level_rules/TextBoard.h"
#include "level/rules/ClearEffectRules.h"

namespace {

using R = HitReaction;

// One row of the reaction table. The token is parsed into a one-cell board, cell 0 is hit with an
// empty affected set, and the returned CellHit is compared as a whole, so a flag or sound that a
// row does not name must keep its default value.
struct ReactionCase {
    const char* name;
    const char* cell;   // the hit cell's token
    // Matters for doors: a fish behind a closed door ignores an adjacent hit (false) but raises
    // the multiple on a direct one (true).
    bool direct;
    CellHit expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReactionCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ReactionCase& c, std::ostream* out) { *out << c.name; }

class ReactionTable : public testing::TestWithParam<ReactionCase> {};

// The second check holds for rows that expect kNone too: hit() enters the cell in the affected set
// even when the piece, or the empty cell, does not react.
TEST_P(ReactionTable, Reacts) {
    const ReactionCase& c = GetParam();
    std::unordered_set<int> affected;
    EXPECT_EQ(ClearEffectRules::hit(textBoard(c.cell), 0, affected, c.direct), c.expected) << c.cell;
    EXPECT_TRUE(affected.count(0));
}

// Builds the expectation for a piece that moves to another stage. Fields left out keep their
// defaults, so skipTurn and venomHit are expected to be unset. Designated initialisers must follow
// the order in which CellHit declares its fields.
CellHit stage(int32_t status, bool animated, std::string_view sound = {}) {
    return {.reaction = R::Stage, .status = status, .animated = animated, .sound = sound};
}
// With every field at its default, a row that expects this also rules out a sound, a skipped turn
// and a venom hit.
const CellHit kNone{};
const CellHit kRaise{.reaction = R::RaiseMultiple};
const CellHit kThaw{.reaction = R::Thaw};
const CellHit kRemove{.reaction = R::RemoveAsTarget};

// The number after the colon is the status before the hit, and most staged pieces answer with that
// number plus one until their last stage: HermitCrab goes 0 to 1 and 2 to 3, and at 3 nothing more
// happens. Ice counts down instead: 5 to 4, 4 to 3, and the step from 3 to 2 also turns the block
// into an overlay. The name generator at the end makes each row's name part of the test name, so
// names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    ClearEffects, ReactionTable,
    testing::Values(
        ReactionCase{"FishNormalAdjacent", "R", false, kRaise},
        ReactionCase{"FishNormalDirect", "G", true, kRaise},
        ReactionCase{"FishNormalAdjacentClosedDoor", "R+Door", false, kNone},
        ReactionCase{"FishNormalDirectClosedDoor", "R+Door", true, kRaise},
        ReactionCase{"FishNormalAdjacentOpenDoor", "R+Door:1", false, kRaise},
        ReactionCase{"FishFrozen", "B:7", false, kThaw},
        ReactionCase{"FishLineH", "B:1", false, kNone},
        ReactionCase{"FishSad", "B:5", false, kNone},
        ReactionCase{"FishParalysis", "B:8", false, kNone},
        ReactionCase{"Numismatics", "Numismatics", true, kRemove},
        ReactionCase{"Reef", "Reef", false, kRemove},
        ReactionCase{"Jellyfish", "Jellyfish", false, kRemove},
        ReactionCase{"SharkAwake", "Shark", false, {.reaction = R::Stage, .status = 1, .skipTurn = true}},
        ReactionCase{"SharkDizzy", "Shark:1", false, kRemove},
        ReactionCase{"SharkAwakeAdjacentClosedDoor", "Shark+Door", false, kNone},
        ReactionCase{"HermitCrab0", "HermitCrab", false, stage(1, true)},
        ReactionCase{"HermitCrab2", "HermitCrab:2", false, stage(3, true)},
        ReactionCase{"HermitCrab3", "HermitCrab:3", false, kNone},
        ReactionCase{"TortoiseEgg0", "TortoiseEgg", false, stage(1, true, "breakegg_1")},
        ReactionCase{"TortoiseEgg1", "TortoiseEgg:1", false, stage(2, true, "breakegg_2")},
        ReactionCase{"TortoiseEgg2", "TortoiseEgg:2", false, kNone},
        ReactionCase{"Shell0", "Shell", false, stage(1, true)},
        ReactionCase{"Shell2", "Shell:2", false, stage(3, true)},
        ReactionCase{"Shell3", "Shell:3", false, {.reaction = R::ShellOpens}},
        ReactionCase{"Shell4", "Shell:4", false, kNone},
        ReactionCase{"CoralSeedWithoutCoral", "CoralSeed", false,
                     {.reaction = R::SeedLeaves, .growCoral = true, .sound = "coralnew"}},
        ReactionCase{"CoralSeedOnCoral", "CoralSeed+Coral", false, {.reaction = R::SeedLeaves}},
        ReactionCase{"ElectricEel0", "ElectricEel", false, {.reaction = R::EelFlees}},
        ReactionCase{"ElectricEel1", "ElectricEel:1", true, {.reaction = R::EelFlees}},
        ReactionCase{"JellyfishPink0", "JellyfishPink", false, stage(1, true)},
        ReactionCase{"JellyfishPink1", "JellyfishPink:1", false, {.reaction = R::JellyfishSplits}},
        ReactionCase{"JellyfishColor0", "JellyfishColor", false, stage(1, true)},
        ReactionCase{"JellyfishColor2", "JellyfishColor:2", false, stage(3, true)},
        ReactionCase{"JellyfishColor3", "JellyfishColor:3", false, kRemove},
        ReactionCase{"JellyfishColor4", "JellyfishColor:4", false, kRemove},
        ReactionCase{"IceBlock5", "IceBlock:5", true, {.reaction = R::IceThins, .status = 4, .sound = "breakice_1"}},
        ReactionCase{"IceBlock4", "IceBlock:4", false, {.reaction = R::IceThins, .status = 3, .sound = "breakice_1"}},
        ReactionCase{"IceBlock3", "IceBlock:3", true,
                     {.reaction = R::IceThins, .status = 2, .becomesOverlay = true, .sound = "breakice_1"}},
        ReactionCase{"DolphinQuarter1", "Dolphin:1", false, {.reaction = R::QuarterUncovers}},
        ReactionCase{"FireStackQuarter4", "FireStack:4", true, {.reaction = R::QuarterUncovers}},
        ReactionCase{"DolphinQuarterHidden", "Dolphin:2~", true, kNone},
        ReactionCase{"Venom", "Venom", false, {.reaction = R::RemoveAsTarget, .venomHit = true}},
        ReactionCase{"OctopusAwake", "Octopus", false,
                     {.reaction = R::Stage, .status = 1, .skipTurn = true, .venomHit = true}},
        ReactionCase{"OctopusDizzy", "Octopus:1", true, {.skipTurn = true, .venomHit = true}},
        ReactionCase{"Hedgehog", "Hedgehog", true, kNone},
        ReactionCase{"Snail", "Snail", true, kNone},
        ReactionCase{"SeaGrassStack", "SeaGrassStack", true, kNone},
        ReactionCase{"Butterfly", "Butterfly", true, kNone},
        ReactionCase{"BlackPearl", "BlackPearl", true, kNone},
        ReactionCase{"EmptyCell", "_+IceBlock:1", true, kNone}),
    [](const testing::TestParamInfo<ReactionCase>& info) { return std::string(info.param.name); });

TEST(ClearEffectsHit, ACellReactsOncePerAffectedSetAndMissingCellsNever) {
    // Cell 0 is missing from the board and cell 1 holds the fish.
    const BoardState grid = textBoard(". R");
    std::unordered_set<int> affected;
    EXPECT_EQ(ClearEffectRules::hit(grid, 1, affected, false).reaction, R::RaiseMultiple);
    // The first hit left cell 1 in the set, so the same set now blocks a second reaction. This
    // keeps a cell reached by several effects of one pass from reacting to each of them.
    EXPECT_EQ(ClearEffectRules::hit(grid, 1, affected, false).reaction, R::None);
    EXPECT_EQ(ClearEffectRules::hit(grid, 0, affected, true).reaction, R::None);
    // A fresh set stands for the next pass, in which the same cell may react again.
    std::unordered_set<int> nextPass;
    EXPECT_EQ(ClearEffectRules::hit(grid, 1, nextPass, false).reaction, R::RaiseMultiple);
}

// The last argument offers cell 1 as the next house, and it comes back as the target with or
// without a charge. The charged list decides only whether the eel discharges. houseOverlay is an
// index into the overlays of the eel's cell, here 0 because the house is the only overlay.
TEST(ClearEffectsEel, HouseUnderTheEelChargedOrNotAndTheNextHouse) {
    const BoardState grid = textBoard("ElectricEel:1+ElectricEelHouse _+ElectricEelHouse ElectricEel");
    EXPECT_EQ(ClearEffectRules::eelHit(grid, 0, {0}, {1}), (EelHit{.houseOverlay = 0, .discharges = true, .target = 1}));
    EXPECT_EQ(ClearEffectRules::eelHit(grid, 0, {}, {1}), (EelHit{.houseOverlay = 0, .target = 1}));
    // The charged list names the cell, but without a house under it nothing is taken.
    EXPECT_EQ(ClearEffectRules::eelHit(grid, 2, {2}, {}), (EelHit{}));
}

// The second argument lists cells to leave out. The shell itself (7) and the eel (3) are no
// candidates even when that list is empty.
TEST(ClearEffectsShell, CandidatesArePlainFishOutsideChargedEelCells) {
    const BoardState grid = textBoard(R"(
        R   G:1 B:7 Shell:3
        Y   P   W   ElectricEel:1
    )");
    // Index order, bottom row first: Y P W (0-2), then R (4); G is a line fish, B frozen.
    EXPECT_EQ(ClearEffectRules::shellCandidates(grid, {}), (std::vector<int>{0, 1, 2, 4}));
    // Naming cell 1 removes it from the result; naming cell 3 changes nothing, since the eel there
    // was no candidate before.
    EXPECT_EQ(ClearEffectRules::shellCandidates(grid, {1, 3}), (std::vector<int>{0, 2, 4}));
    RandomEngine random(3);
    // With a sad fish and an empty cell beside the shell there is no candidate, and the answer is
    // an empty list.
    EXPECT_TRUE(ClearEffectRules::shellTargets(textBoard("Shell:3 Y:5 _"), {}, random).empty());
}

// Checks the limit of five targets with more candidates than places. The seeds are fixed, so the
// test gives the same result on every run.
TEST(ClearEffectsShell, SevenPlainFishGiveFiveDistinctCellsThatDifferOverSeeds) {
    // The fish fill cells 0 to 6 and the shell stands on 7, so the bound of 6 below also shows
    // that the shell never picks itself.
    const BoardState grid = textBoard("R G B Y P W R Shell:3");
    std::set<std::vector<int>> draws;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        RandomEngine random(seed);
        const std::vector<int> cells = ClearEffectRules::shellTargets(grid, {}, random);
        ASSERT_EQ(cells.size(), 5u);
        // A set drops duplicates, so five entries prove that the five cells differ.
        EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 5u);
        for (int cell : cells) EXPECT_LE(cell, 6);
        draws.insert(cells);
        // This draw continues with the same generator and has six candidates left, still more than
        // five, so cell 2 could appear if the exclusion were ignored.
        for (int cell : ClearEffectRules::shellTargets(grid, {2}, random)) EXPECT_NE(cell, 2);
    }
    // Vectors compare by order as well, so the same five cells in another order count as another
    // draw. One differing seed out of six is enough.
    EXPECT_GT(draws.size(), 1u);
}

// Where there is nothing to choose, the generator must stay untouched. One extra draw would shift
// each later random result that comes from the same generator.
TEST(ClearEffectsShell, OneCandidateDrawsNothingFromTheGenerator) {
    RandomEngine random(9);
    const uint32_t before = random.state();
    EXPECT_EQ(ClearEffectRules::shellTargets(textBoard("R Shell:3"), {}, random), (std::vector<int>{0}));
    EXPECT_EQ(random.state(), before);
}

// The expected lists keep the order left, right, below, above, so a change in the order of asking
// fails here even if the same cells are found.
TEST(ClearEffectsJellyfish, CandidatesByEdgeDoorSeagrassAndParalysis) {
    // Left, right, below, above of the middle cell 4: 3, 5, 1, 7.
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> expected;
    };
    // Empty cells and fish that may fall are accepted. In the second row the hedgehog above (7) is
    // refused, although canFall accepts a hedgehog, so being able to fall is not enough. In the
    // third row each side fails for its own reason: seagrass on 3, paralysis on 5, no cell at 1
    // and a closed door on 7.
    const Case cases[] = {
        {"all free", "_ _ _\n_ JellyfishPink:1 _\n_ _ _", {3, 5, 1, 7}},
        {"fish that may fall", "R Hedgehog R\nR JellyfishPink:1 B\nR G R", {3, 5, 1}},
        {"closed door, seagrass, paralysed", "R R+Door R\nR+SeaGrass JellyfishPink:1 B:8\nR . R", {}},
        {"open door", "R R+Door:1 R\nShark JellyfishPink:1 Snail\nR . R", {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClearEffectRules::jellyfishCandidates(textBoard(c.text), 4), c.expected);
    }
    // At the board's corner only the cells on the board are asked.
    EXPECT_EQ(ClearEffectRules::jellyfishCandidates(textBoard("_ R\nJellyfishPink:1 _"), 0), (std::vector<int>{1, 2}));
}

// A jellyfish takes two cells at most. With two candidates the list comes back in the order of
// asking and the generator state stays as it was; with four free neighbours the two are drawn.
TEST(ClearEffectsJellyfish, TwoOfThreeOrMoreAreShuffledTwoOrFewerKeepTheirOrder) {
    RandomEngine random(5);
    const uint32_t before = random.state();
    EXPECT_EQ(ClearEffectRules::jellyfishTargets(textBoard("_ JellyfishPink:1 R"), 1, random), (std::vector<int>{0, 2}));
    EXPECT_EQ(random.state(), before);
    std::set<std::vector<int>> draws;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        RandomEngine seeded(seed);
        const std::vector<int> cells =
            ClearEffectRules::jellyfishTargets(textBoard("_ _ _\n_ JellyfishPink:1 _\n_ _ _"), 4, seeded);
        ASSERT_EQ(cells.size(), 2u);
        // Two equal cells would waste one of the two targets.
        EXPECT_NE(cells[0], cells[1]);
        draws.insert(cells);
    }
    EXPECT_GT(draws.size(), 1u);
}

// One clear does one thing to the overlays of a cell: ice takes it first, and a dark snail way
// lights only where no ice lies.
TEST(ClearEffectsOverlays, IceTakesTheClearElseTheDarkWayLights) {
    struct Case {
        const char* cell;
        OverlayClear expected;
    };
    // The numbers are overlay indices, not statuses. In the first row the ice is at index 1 with
    // status 1, so it is hit but stays. In the second it is at index 0 with status 0, so this hit
    // removes it, and the way beneath remains dark. A way with status 1 is lit already and gives
    // an empty result.
    const Case cases[] = {
        {"_+SnailWay+IceBlock:1", {.ice = 1}},
        {"_+IceBlock+SnailWay", {.ice = 0, .iceRemoved = true}},
        {"_+SnailWay", {.lightsWay = 0}},
        {"_+SnailWay:1", {}},
        {"_+Coral+Door+SeaGrass", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(ClearEffectRules::overlayClear(textBoard(c.cell).cells[0].overlays), c.expected);
    }
}

// Overlay indices here are ice 0, eel house 1, seagrass 2, snail way 3 and coral 4. Ice is counted
// once although its status is 2, and the coral appears in no list.
TEST(ClearEffectsOverlays, SweepTakesIceAndSeagrassWholeAndTheEelHouseOnlyWhenAsked) {
    const std::vector<PieceRecord> overlays =
        textBoard("_+IceBlock:2+ElectricEelHouse+SeaGrass+SnailWay+Coral").cells[0].overlays;
    EXPECT_EQ(ClearEffectRules::sweepOverlays(overlays, false), (OverlaySweep{.counted = {0, 2}, .litWays = {3}}));
    // With the flag set, the house joins the counted overlays in index order and is also reported
    // on its own.
    EXPECT_EQ(ClearEffectRules::sweepOverlays(overlays, true),
              (OverlaySweep{.counted = {0, 1, 2}, .litWays = {3}, .eelHouse = 1}));
}

// A piece needs both a kind that may fall and nothing that holds it. Paralysis, a closed door and
// seagrass hold a fish, while an open door or status 4 does not. Sharks, snails and ice blocks
// stay put, and an empty or missing cell has nothing to fall.
TEST(ClearEffectsFall, WhichPiecesMayFall) {
    const BoardState grid = textBoard(R"(
        R     R:8   Hedgehog CoralSeed Numismatics Butterfly BlackPearl Shark
        R+Door R+Door:1 R+SeaGrass _ . IceBlock:4 Snail R:4
    )");
    // Bottom row 0-7, top row 8-15.
    const std::vector<bool> expected = {false, true, false, false, false, false, false, true,
                                        true, false, true, true, true, true, true, false};
    for (int cell = 0; cell < 16; ++cell) EXPECT_EQ(ClearEffectRules::canFall(grid.cells[cell]), expected[cell]) << cell;
}

}  // namespace
