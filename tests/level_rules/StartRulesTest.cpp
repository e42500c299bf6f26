// The props taken into a level, the cells their effects reach, the role's bonus and the rows of
// the new-piece box.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/rules/BoardState.h"
#include "level/rules/StartRules.h"

namespace {

// The text must be valid notation, because the parse result is dereferenced without a check.
BoardState board(const char* text) { return *BoardText::parse(text); }

TEST(StartRulesTest, EveryStartPropHasItsTimelineAndOthersAreGivenBack) {
    const std::vector<PropsType> started = {Step, Time, Double, Defibrillator, Sonar, Depressant, Torch, Hammer,
                                            Incubator, Shovel, Somnifacient, Spongia, Psychedelic, Sucker, Weeder};
    for (PropsType type : started) {
        const std::optional<StartProp> prop = StartRules::prop(type);
        // ASSERT ends the test on a missing prop, before the lines below dereference it.
        ASSERT_TRUE(prop) << type;
        // Three timelines play on the second panel; the other start props must all name the first.
        const bool second = prop->file == "props-fire.csb" || prop->file == "props-incubator.csb" ||
                            prop->file == "props-pill.csb";
        EXPECT_EQ(prop->panel, second ? "Panel_2" : "Panel_1") << prop->file;
    }
    EXPECT_EQ(StartRules::prop(Weeder)->file, "props-super.csb");
    EXPECT_EQ(StartRules::prop(Double)->sound, "sp_double");
    for (PropsType type : {None, Anchor, Reset, Coin, static_cast<PropsType>(43)}) EXPECT_FALSE(StartRules::prop(type));
}

// A prop's effect falls into two lists, cells that are changed and cells that are hit, and most
// props in the table fill only one of them. Torch fills both: it changes 2 and 7, where ice lies
// over a fish, and hits 14, where the ice block is the piece itself.
struct PropCellsCase {
    PropsType prop;
    std::vector<int> changed;
    std::vector<int> hit;
};

class StartPropCellsTable : public testing::TestWithParam<PropCellsCase> {};

// The board is five wide, so the text's last row is cells 0 to 4 and its first row 15 to 19. Stage
// matters as well as kind: Defibrillator reaches the hedgehogs at 0 and 9 but not the stage 2 one
// at 15. Shovel takes seagrass both over a fish at 2 and over an empty cell at 8.
TEST_P(StartPropCellsTable, ReachesItsKinds) {
    // Index order: the bottom row first.
    const BoardState mixed = board(R"(
        Hedgehog:2 Venom     Jellyfish  JellyfishPink  Snail
        Shark      Octopus:1 HermitCrab TortoiseEgg    IceBlock:4
        R:8        G:5       B+IceBlock:1 _+SeaGrass   Hedgehog:1
        Hedgehog   .         Y+SeaGrass+IceBlock:2  JellyfishColor  P
    )");
    const PropCellsCase& c = GetParam();
    RandomEngine random(1);
    const StartPropCells cells = StartRules::propCells(c.prop, mixed, random);
    EXPECT_EQ(cells.changed, c.changed);
    EXPECT_EQ(cells.hit, c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Props, StartPropCellsTable,
    testing::Values(PropCellsCase{Defibrillator, {0, 9}, {}}, PropCellsCase{Sonar, {5}, {}},
                    PropCellsCase{Depressant, {6}, {}}, PropCellsCase{Torch, {2, 7}, {14}},
                    PropCellsCase{Shovel, {2, 8}, {}}, PropCellsCase{Somnifacient, {10, 11}, {}},
                    PropCellsCase{Weeder, {19}, {}}, PropCellsCase{Hammer, {}, {12}},
                    PropCellsCase{Incubator, {}, {13}}, PropCellsCase{Spongia, {}, {3, 17, 18}},
                    PropCellsCase{Sucker, {}, {16}}, PropCellsCase{Step, {}, {}}));

TEST(StartRulesTest, PsychedelicTakesAtMostTenPlainFish) {
    RandomEngine random(5);
    const StartPropCells few = StartRules::propCells(Psychedelic, board("R:1 G B:5 Y Shark P"), random);
    // The cells come in drawn order, so they are sorted before the comparison. Only the fish at 1,
    // 3 and 5 are plain; the line fish, the sad fish and the shark are left out.
    std::vector<int> sorted = few.changed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(StartRules::propCells(Psychedelic, board("R:1 Shark"), random).changed.empty());
    // Twelve plain fish are offered, so the limit of ten is what decides the size.
    const StartPropCells many = StartRules::propCells(Psychedelic, board("R G B Y P W R G B Y P W"), random);
    EXPECT_EQ(many.changed.size(), 10u);
}

// The two numbers are the bonus for a move limit and for a time limit, in that order; the limit
// type selects one of them.
TEST(StartRulesTest, TheRoleBonusByLimit) {
    EXPECT_EQ(StartRules::roleBonus(LimitMove, 3, 9), 3);
    EXPECT_EQ(StartRules::roleBonus(LimitTime, 3, 9), 9);
    EXPECT_EQ(StartRules::bonusPicture(LimitTime, true), "start-time-cn.png");
    EXPECT_EQ(StartRules::bonusPicture(LimitMove, false), "start-move-en.png");
}

TEST(StartRulesTest, BoxRowsSortedByKindWithTheirDrawnPieces) {
    // The rows go in unsorted and with two ice blocks, so the result shows both the order by kind
    // and that rows of one kind are not merged.
    const std::vector<NewElementRow> rows = StartRules::newElementRows(
        {{Line, 1, 0}, {IceBlock, 4, 0}, {SadFish, 0, 0}, {IceBlock, 1, 0}, {ColorfulFish, 0, 0},
         {BlackPearlCollector, 0, 0}, {Shark, 1, 0}});
    std::vector<std::string> keys;
    for (const NewElementRow& row : rows) keys.push_back(StartRules::rowTextKey(row));
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(keys[0], "Course_Element_7_5");
    EXPECT_EQ(keys[1], "Course_Element_8_6");
    EXPECT_EQ(keys[2], "Course_Element_12_0");
    // Two rows of the same kind have no fixed order between them, so their keys are sorted first.
    // An ice key ends in the status plus one: 1 gives 2 and 4 gives 5. Line and Shark go in with
    // status 1, yet their keys end in 0.
    std::vector<std::string> ice = {keys[3], keys[4]};
    std::sort(ice.begin(), ice.end());
    EXPECT_EQ(ice, (std::vector<std::string>{"Course_Element_13_2", "Course_Element_13_5"}));
    EXPECT_EQ(keys[5], "Course_Element_32_0");
    EXPECT_EQ(keys[6], "Course_Element_42_0");
    // Sad and colourful fish are states of a fish, not pieces of their own, so their rows are
    // drawn with a red fish.
    EXPECT_EQ(rows[0].drawn, FishRed);
    EXPECT_EQ(rows[0].drawnStatus, Sad);
    EXPECT_EQ(rows[1].drawn, FishRed);
    EXPECT_EQ(rows[2].drawnStatus, 0) << "every other kind is drawn at status 0";
    EXPECT_EQ(rows[5].drop, 28);
    EXPECT_FLOAT_EQ(rows[6].scale, 0.8f);
    EXPECT_EQ(rows[6].drop, 13);
}

}  // namespace
