// The start of play: the props taken into the level, the role's bonus, the new-piece box, the
// first settle and the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/timeline/CSLoader.h"
#include "engine/ui/ScrollView.h"
#include "model/Props.h"
#include "tests/level_boss/BossSceneFixture.h"

using namespace engine;

namespace {

const std::vector<std::string> kRandomBoard = {"Random Random Random", "Random Random Random", "Random Random Random"};

BossSceneTest::Properties goal(const std::string& limitType = "") {
    BossSceneTest::Properties properties = {{"Limit", "10"}, {"Element", "FishRed,FishGreen,FishBlue"},
                                            {"Score", "100,200,300"}, {"Target", "FishRed:5"}};
    if (!limitType.empty()) properties.push_back({"Type", limitType});
    return properties;
}

class StartSequenceTest : public BossSceneTest {
protected:
    // Runs frames until the target panel has handed over (the start sets `busy`).
    void untilStart() {
        // Ends on the first frame that has `busy` set, so the frame counts in the tests start at
        // the beginning of the start sequence. A failed ASSERT below leaves only this helper; the
        // calling test goes on.
        for (int n = 0; n < kPanelFrames && !game()->busy; ++n) frames(1);
        ASSERT_TRUE(game()->busy) << "the start sequence did not begin";
    }
    // Every node below `node` whose type is T, depth first.
    template <typename T>
    static void collect(Node* node, std::vector<T*>& found) {
        for (Node* child : node->getChildren()) {
            // A match is added before the search goes below it, so `found` keeps the order of the
            // children and callers can rely on its indices. Derived types match as well, and
            // entries already in `found` stay.
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
            collect(child, found);
        }
    }
};

TEST_F(StartSequenceTest, WithNothingToStartTheBoardSettlesAsThePanelEnds) {
    for (const char* type : {"", "Time"}) {
        GameScene* level = open(levelText(goal(type), kRandomBoard));
        ASSERT_TRUE(level);
        untilStart();
        EXPECT_EQ(level->courseLayer, nullptr) << "no box";
        // The budget is only 30 frames: with no prop, bonus or box to play, nothing may hold up
        // the first settle.
        ASSERT_TRUE(waitUntilSettled(30)) << type;
        advance(2.0);
        if (level->limitType == LimitTime) {
            EXPECT_GT(level->elapsedTime, 1.9f) << "the clock runs from the first settle";
        }
        EXPECT_EQ(level->movesUsed, 0);
    }
}

TEST_F(StartSequenceTest, StepDoubleAndTheBonusLandEachWhenItsAnimationEnds) {
    // The stock must be in place before the start, which spends one of each chosen prop: Step goes
    // from 1 to 0 and Double from 2 to 1.
    Props::setNum(Step, 1);
    Props::setNum(Double, 2);
    GameScene* level = openWithProps(levelText(goal(), kRandomBoard), true, true, false);
    ASSERT_TRUE(level);
    // Set once the level is open but before the target panel ends, since the start sequence is
    // what pays the bonus out.
    level->bonusMoves = 3;
    untilStart();
    EXPECT_EQ(Props::numOfProps(Step), 0) << "spent before anything plays";
    EXPECT_EQ(Props::numOfProps(Double), 1);

    // The checks straddle the end of each animation, counted from the start. At frame 55 the limit
    // is still 10, at 65 the step has landed, at 125 the double, at 165 the bonus is showing, and
    // at 220 it has landed: 10 + 5 + 3 = 18.
    frames(55);
    EXPECT_EQ(level->limitValue, 10);
    frames(10);
    EXPECT_EQ(level->limitValue, 15) << "5 moves when the step's 60 frames end";
    EXPECT_EQ(level->limitLabel->getString(), "15");
    EXPECT_FLOAT_EQ(level->doubleMultiple, 1.0f);
    frames(60);
    EXPECT_FLOAT_EQ(level->doubleMultiple, 1.5f);
    EXPECT_EQ(effectCount("sp_addstep"), 1);
    EXPECT_EQ(effectCount("sp_double"), 1);

    frames(40);
    auto* digits = dynamic_cast<TextAtlas*>(seekNodeByName(level, "AtlasLabel_1"));
    ASSERT_NE(digits, nullptr) << "the bonus shows";
    EXPECT_EQ(digits->getString(), "/3");
    // The bonus is on the screen but not yet in the limit, which still holds 10 + 5.
    EXPECT_EQ(level->limitValue, 15);
    frames(55);
    EXPECT_EQ(level->limitValue, 18) << "the bonus lands last";
    EXPECT_EQ(level->limitLabel->getString(), "18");
    EXPECT_TRUE(waitUntilSettled(60));
    // The bonus plays the same sound as the step prop, hence the second one.
    EXPECT_EQ(effectCount("sp_addstep"), 2);
}

TEST_F(StartSequenceTest, APropNoLongerHeldIsSkippedAndOneWithoutAStartIsGivenBack) {
    Props::setNum(Anchor, 2);
    // The first flag asks for the Step prop, of which this test puts none in stock.
    GameScene* level = openWithProps(levelText(goal(), kRandomBoard), true, false, false);
    ASSERT_TRUE(level);
    // Anchor has no start animation. It is added by hand to the props chosen for the level, and
    // its stock must still be 2 once the start has dealt with it.
    level->preLevelProps.push_back(Anchor);
    untilStart();
    EXPECT_EQ(Props::numOfProps(Step), 0);
    EXPECT_EQ(Props::numOfProps(Anchor), 2);
    EXPECT_EQ(seekNodeByName(level, "Panel_1"), nullptr) << "nothing plays";
    EXPECT_TRUE(waitUntilSettled(30));
    // The skipped Step adds no moves, so the limit keeps the 10 of the level's properties.
    EXPECT_EQ(level->limitValue, 10);
}

// `rows` is in the notation of levelText and `after` in that of boardText, with a line break
// between rows. The two differ: "Hedgehog_0" goes in and "Hedgehog" comes out.
struct PropBoardCase {
    const char* name;
    PropsType prop;
    std::vector<std::string> rows;
    const char* after;
};

class StartPropBoardTest : public StartSequenceTest, public testing::WithParamInterface<PropBoardCase> {};

TEST_P(StartPropBoardTest, TheEffectLandsOnTheBoard) {
    const PropBoardCase& c = GetParam();
    Props::setNum(c.prop, 1);
    GameScene* level = open(BossSceneTest::levelText(goal(), c.rows));
    ASSERT_TRUE(level);
    // Replaces the whole list, so exactly one prop plays. It has to happen before untilStart,
    // because the start spends the props.
    level->preLevelProps = {c.prop};
    untilStart();
    // Most of these boards have no fish left to swap, so the play may reach an end instead of
    // settling; the prop's effect is on the board in both cases.
    ASSERT_TRUE(untilHandedOver(200));
    EXPECT_EQ(boardText(), c.after);
    // The prop is spent even where it finds nothing to change, as in the case without fish.
    EXPECT_EQ(Props::numOfProps(c.prop), 0);
}

// Each board also holds pieces that the prop must leave alone, such as the shark between the two
// hedgehogs for Defibrillator or the hedgehog for Somnifacient and Weeder. The case without fish
// consists of nothing else.
INSTANTIATE_TEST_SUITE_P(
    Props, StartPropBoardTest,
    testing::Values(
        PropBoardCase{"PsychedelicWithFewFish", Psychedelic,
                      {"FishRed Shark FishGreen", "Shark FishBlue Shark", "FishYellow Shark FishRed"},
                      "W Shark W\nShark W Shark\nW Shark W"},
        PropBoardCase{"PsychedelicWithNone", Psychedelic, {"Shark Hedgehog_0 Shark"}, "Shark Hedgehog Shark"},
        PropBoardCase{"Defibrillator", Defibrillator, {"Hedgehog_0 Shark Hedgehog_0"},
                      "Hedgehog:1 Shark Hedgehog:1"},
        PropBoardCase{"Somnifacient", Somnifacient, {"Shark Octopus Hedgehog_0"}, "Shark:1#4 Octopus:1#4 Hedgehog"},
        PropBoardCase{"Weeder", Weeder, {"Snail Hedgehog_0 Snail"}, "Snail:1 Hedgehog Snail:1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartSequenceTest, TheBoxListsTheNewKindsAndTheFirstSettleWaitsForATap) {
    showNewKinds = true;
    GameScene* level = openLevel(BossSceneTest::levelText(goal("Time"), {"Random Random Line_Right Random Random",
                                                      "IceBlock_1 Shark Random Random Random",
                                                      "IceBlock_4 Random Random Random Random",
                                                      "Random Random Random Random Random"}));
    ASSERT_TRUE(level);
    untilStart();
    frames(2);
    ASSERT_NE(level->courseLayer, nullptr);
    EXPECT_EQ(level->courseLayer->getParent(), level);
    EXPECT_EQ(level->courseLayer->getLocalZOrder(), 999);

    std::vector<GameElement*> drawn;
    std::vector<Label*> texts;
    collect(level->courseLayer, drawn);
    collect(level->courseLayer, texts);
    ASSERT_EQ(drawn.size(), 4u);
    std::vector<ElementType> kinds;
    for (GameElement* piece : drawn) kinds.push_back(piece->getElementType());
    // The order follows the element type and not the place on the board: the wall stands in the
    // top row but comes last. IceBlock appears twice because IceBlock_1 and IceBlock_4 are entries
    // of their own, with separate texts; the random fish are not listed.
    EXPECT_EQ(kinds, (std::vector<ElementType>{Shark, IceBlock, IceBlock, Line}));
    // Looks for the text that the language table gives for the key, so the check does not depend
    // on the wording.
    const auto shows = [&texts](const std::string& key) {
        const std::string text = LocalLanguage::getInstance()->localizedString(key);
        return std::any_of(texts.begin(), texts.end(), [&](Label* label) { return label->getString() == text; });
    };
    for (const char* key : {"Course_Element_12_0", "Course_Element_13_2", "Course_Element_13_5", "Course_Element_42_0"})
        EXPECT_TRUE(shows(key)) << key;
    // The scale that makes a piece as wide as a cell: a piece 100 wide on cells of 80 would get
    // 0.8. A wall gets 0.8 of its own fit, which would be 0.64 for the same sizes.
    const float fit = level->cellSide / drawn[0]->getContentSize().width;
    EXPECT_FLOAT_EQ(drawn[0]->getScale(), fit);
    EXPECT_FLOAT_EQ(drawn[3]->getScale(), level->cellSide / drawn[3]->getContentSize().width * 0.8f);
    EXPECT_FLOAT_EQ(drawn[0]->getPositionX(), drawn[3]->getPositionX());
    const std::string wallText = LocalLanguage::getInstance()->localizedString("Course_Element_42_0");
    const auto wall = std::find_if(texts.begin(), texts.end(), [&](Label* label) { return label->getString() == wallText; });
    ASSERT_NE(wall, texts.end());
    EXPECT_FLOAT_EQ(drawn[3]->getPositionY(), (*wall)->getPositionY() - 13) << "a wall stands 13 points lower";

    // Three seconds are far more than the 30 frames a start without a box may take, so a board
    // still busy here is held by the box.
    advance(3.0);
    EXPECT_TRUE(level->busy) << "the first settle waits for the tap";
    EXPECT_FLOAT_EQ(level->elapsedTime, 0) << "and so does the clock";
    tap(Vec2(5, 5));
    EXPECT_EQ(level->courseLayer, nullptr);
    ASSERT_TRUE(untilHandedOver());
    // untilHandedOver also returns true for a play that has ended, so this is checked before the
    // clock is expected to run.
    ASSERT_EQ(level->playEnd, PlayEnd::None) << "the board offers a move";
    advance(1.0);
    EXPECT_GT(level->elapsedTime, 0.9f);
}

TEST_F(StartSequenceTest, ABoxOfSixKindsShowsEveryRow) {
    showNewKinds = true;
    GameScene* level = openLevel(BossSceneTest::levelText(goal(), {"Random Random Line_Right Random Random",
                                                                   "IceBlock_1 Shark Random Venom Random",
                                                                   "IceBlock_4 Random SnowBlock Random Random",
                                                                   "Random Random Random Shell Random"}));
    ASSERT_TRUE(level);
    untilStart();
    frames(2);
    ASSERT_NE(level->courseLayer, nullptr);
    std::vector<GameElement*> drawn;
    collect(level->courseLayer, drawn);
    // Six kinds but seven pieces: Line, Shark, Venom, SnowBlock and Shell give one each, and
    // IceBlock gives two for its two variants.
    ASSERT_EQ(drawn.size(), 7u);
    Node* bubble = level->courseLayer->getChildByName("CourseBubble");
    // The bubble may be a child of the layer or lie one level deeper, so the second level is
    // searched only when the first has none.
    for (Node* child : level->courseLayer->getChildren())
        if (!bubble) bubble = child->getChildByName("CourseBubble");
    ASSERT_NE(bubble, nullptr);
    // The box and the centres of the pieces are both converted to world space, so they can be
    // compared whatever nodes they hang from.
    const Rect box(bubble->convertToWorldSpace(Vec2::ZERO), bubble->getContentSize());
    for (GameElement* piece : drawn) {
        // The centre is taken in the piece's own space, so a piece of 80 by 80 gives (40, 40)
        // before the conversion applies its scale and position.
        const Vec2 centre = piece->convertToWorldSpace(Vec2(piece->getContentSize().width / 2, piece->getContentSize().height / 2));
        EXPECT_TRUE(box.containsPoint(centre)) << piece->getElementType() << " at " << centre.y;
    }
    // Nothing hides a row: a row outside the view of a scrolling box would not be drawn.
    std::vector<ScrollView*> scrolls;
    collect(level->courseLayer, scrolls);
    EXPECT_TRUE(scrolls.empty());
}

}  // namespace
