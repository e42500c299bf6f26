// The lessons played on the scene: the overlays of the steps, the touches they let through, the
// taps that go on, the prop lessons with their buttons and the end-of-level steps.
#include <gtest/gtest.h>

#include "engine/scene/RenderTexture.h"
#include "engine/ui/ControlButton.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "common/LocalLanguage.h"
#include "level/rules/LessonRules.h"
#include "model/Course.h"
#include "model/Props.h"
#include "tests/level_lessons/LessonSceneFixture.h"
#include "tests/support/RecordingAudio.h"

namespace {

using engine::Rect;
using engine::Vec2;

class LessonScene : public LessonSceneTest {
protected:
    Rect rectOf(int a, int b) const { return LessonRules::touchRect(cellCentre(a), cellCentre(b), GameScene::kCellSide); }
    testing_support::RecordingAudio audio;

    Vec2 buttonCentre(PropsType prop) const {
        engine::Node* button = game()->propButtons.at(prop);
        return button->getParent()->convertToWorldSpace(button->getPosition());
    }
};

// The second level's lesson: a bomb made and fired.
std::map<int, ElementType> secondLevelFish() {
    return {{37, FishRed}, {38, FishRed}, {40, FishRed}, {48, FishRed}, {57, FishRed},
            {28, FishRed}, {29, FishRed}, {30, FishGreen}};
}

TEST_F(LessonScene, TheSecondLevelMakesABombAndFiresIt) {
    GameScene* scene = openLesson(lessonLevel(secondLevelFish()), 1);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->courseLayer, nullptr);
    EXPECT_EQ(scene->courseStep, 1);
    EXPECT_EQ(guideText(), text("Course_11"));
    EXPECT_EQ(holes().size(), 6u);
    EXPECT_NE(inLesson("CourseDragClip"), nullptr);
    EXPECT_EQ(scene->courseTouchRect, rectOf(39, 40));

    // A dimmed cell takes nothing, and a drag off the shown pair is not made.
    const std::string before = boardText();
    tapCell(0);
    EXPECT_EQ(scene->selectedCell, -1);
    dragCell(40, 49);
    frames(30);
    EXPECT_EQ(boardText(), before);
    EXPECT_NE(scene->courseLayer, nullptr);

    tapCell(40);   // drops the selection the refused drag left
    dragCell(40, 39);
    waitUntilSettled(kLongSettle);
    EXPECT_EQ(scene->blocks[39].mainElement->getElementStatus(), Bomb);
    EXPECT_EQ(scene->courseStep, 2);
    EXPECT_EQ(guideText(), text("Course_12"));
    EXPECT_EQ(holes().size(), 1u);
    EXPECT_EQ(scene->courseTouchRect, Rect::ZERO);

    tapCell(70);
    EXPECT_EQ(guideText(), text("Course_13"));
    EXPECT_EQ(holes().size(), 4u);
    EXPECT_EQ(scene->courseTouchRect, rectOf(30, 39));

    dragCell(39, 30);
    waitUntilSettled(kLongSettle);
    EXPECT_EQ(scene->courseStep, 3);
    EXPECT_EQ(guideText(), text("Course_14"));

    tapCell(70);
    EXPECT_EQ(scene->courseLayer, nullptr);
    EXPECT_FALSE(scene->busy);
    // Past its lesson the level offers its hints.
    EXPECT_TRUE(scene->isScheduled(GameScene::kAutoTips));
}

// The guide never covers the cells it talks about: the bubble and the figure stand clear of every
// hole, on the second level's board of nine rows.
TEST_F(LessonScene, TheGuideStandsClearOfTheCellsOfTheBombLesson) {
    GameScene* scene = openLesson(lessonLevel(secondLevelFish(), kColumns, 9), 1);
    ASSERT_NE(scene, nullptr);
    const auto expectGuideClear = [this](const std::vector<int>& cells) {
        engine::Node* guide = inLesson("CourseBubble")->getParent();
        for (engine::Node* piece : guide->getChildren()) {
            const Rect box = worldBox(piece);
            for (int cell : cells) {
                const Vec2 centre = cellCentre(cell);
                const float half = GameScene::kCellSide / 2;
                const Rect square(centre.x - half, centre.y - half, GameScene::kCellSide, GameScene::kCellSide);
                EXPECT_FALSE(box.intersectsRect(square)) << guideText() << ": " << piece->getName() << " over " << cell;
            }
        }
    };
    EXPECT_EQ(guideText(), text("Course_11"));
    expectGuideClear({40, 39, 37, 38, 48, 57});
    dragCell(40, 39);
    waitUntilSettled(kLongSettle);
    ASSERT_EQ(guideText(), text("Course_12"));
    expectGuideClear({39});
    tapCell(80);
    ASSERT_EQ(guideText(), text("Course_13"));
    expectGuideClear({39, 30, 28, 29});
}

TEST_F(LessonScene, TheFirstLevelShowsRingsThenItsFirstSwap) {
    GameScene* scene = openLesson(lessonLevel({{55, FishRed}, {47, FishRed}, {38, FishRed}}), 0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(guideText(), text("Course_0"));
    EXPECT_NE(inLesson("CourseHint"), nullptr) << "the continue hint";
    bool rings = false;
    for (engine::Node* child : scene->courseLayer->getChildren())
        rings = rings || dynamic_cast<engine::RenderTexture*>(child);
    EXPECT_TRUE(rings);

    tapCell(0);
    EXPECT_EQ(guideText(), text("Course_1"));
    EXPECT_EQ(holes().size(), 4u);
    EXPECT_EQ(scene->courseTouchRect, rectOf(55, 56));
    EXPECT_EQ(scene->courseStep, 1);
}

// A first level of 7 × 7 cells, as the file shipped now: the first swap is not there, so the
// lesson ends and the board is free.
TEST_F(LessonScene, ABoardWithoutTheLessonsSwapEndsTheLesson) {
    GameScene* scene = openLesson(lessonLevel({}, 7, 7), 0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(guideText(), text("Course_0"));
    tapCell(0);
    EXPECT_EQ(scene->courseLayer, nullptr);
    EXPECT_EQ(scene->courseStep, LessonRules::kAbandoned);
    EXPECT_FALSE(scene->busy);
    EXPECT_EQ(scene->courseTouchRect, Rect::ZERO);
    // No hints on the first level after its lesson.
    scene->autoTipsCheck();
    EXPECT_FALSE(scene->isScheduled(GameScene::kAutoTips));
    EXPECT_EQ(scene->courseLayer, nullptr);
    EXPECT_FALSE(scene->busy);
}

// The second level's first swap would slide back on this board: the lesson ends at once, this
// offer still gives its hints, and so do the later ones.
TEST_F(LessonScene, AShownSwapThatWouldSlideBackEndsTheLessonWithHints) {
    GameScene* scene = openLesson(lessonLevel({}), 1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->courseLayer, nullptr);
    EXPECT_EQ(scene->courseStep, LessonRules::kAbandoned);
    EXPECT_TRUE(scene->isScheduled(GameScene::kAutoTips));
    EXPECT_FALSE(scene->busy);
}

TEST_F(LessonScene, TheSwitchKeepsEveryLessonAway) {
    withLessons = false;
    GameScene* scene = openLesson(lessonLevel(secondLevelFish()), 1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->courseLayer, nullptr);
    EXPECT_EQ(scene->courseStep, 0);
    scene->courseStep = 5;
    EXPECT_FALSE(scene->endOfLevelCourse());
}

TEST_F(LessonScene, TheNetLessonIntroducesTheBarGivesANetAndLetsItFall) {
    GameScene* scene = openLesson(lessonLevel({}), 4);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(guideText(), text("Course_Props2"));
    EXPECT_EQ(holes().size(), 1u);
    EXPECT_EQ(Props::numOfProps(Net), 0);

    tapCell(0);
    EXPECT_FALSE(Course::isNeedCourse(Props2Course));
    EXPECT_EQ(scene->courseStep, 2);
    EXPECT_EQ(Props::numOfProps(Net), 1);
    EXPECT_NE(inLesson("CourseFinger"), nullptr);

    // Away from the button nothing happens; on it the lesson goes on and the button arms the Net.
    tapCell(40);
    EXPECT_TRUE(Course::isNeedCourse(NetCourse));
    tap(buttonCentre(Net));
    EXPECT_FALSE(Course::isNeedCourse(NetCourse));
    EXPECT_TRUE(scene->armedProps[1]);
    EXPECT_EQ(scene->courseStep, 3);
    EXPECT_EQ(holes().size(), 1u);
    EXPECT_EQ(guideText(), LocalLanguage::getInstance()->localizedFormat("Course_Props2_2", {Props::getName(Net)}));

    tapCell(38);
    EXPECT_NE(scene->courseLayer, nullptr);
    tapCell(39);
    waitUntilSettled(kLongSettle);
    EXPECT_EQ(Props::numOfProps(Net), 0);
    EXPECT_EQ(scene->courseStep, 4);
    EXPECT_EQ(guideText(), LocalLanguage::getInstance()->localizedFormat(
                               "Course_Props2_3", {Props::getName(Net), Props::getIntro(Net)}));
    tapCell(0);
    EXPECT_EQ(scene->courseLayer, nullptr);
}

TEST_F(LessonScene, ATaughtBarGoesStraightToTheNetsButton) {
    Course::setCourseOver(Props2Course);
    GameScene* scene = openLesson(lessonLevel({}), 4);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->courseStep, 2);
    EXPECT_EQ(guideText(), LocalLanguage::getInstance()->localizedFormat("Course_Props2_1", {Props::getName(Net)}));
    EXPECT_EQ(Props::numOfProps(Net), 1);
}

// A combo before the bar's step that is already taught: the button step shows in the same offer,
// which praises the move once.
TEST_F(LessonScene, ATaughtBarShowsTheButtonInTheSameOfferPraisedOnce) {
    Course::setCourseOver(Props2Course);
    // Swapping 62 up lines up 69, 70 and 71.
    GameScene* scene = openLevel(lessonLevel({{69, FishRed}, {70, FishRed}, {62, FishRed}}), 4);
    ASSERT_NE(scene, nullptr);
    withoutStart();
    scene->busy = true;
    scene->comboCount = 4;
    scene->autoTipsCheck();
    EXPECT_EQ(scene->courseStep, 2);
    EXPECT_EQ(guideText(), LocalLanguage::getInstance()->localizedFormat("Course_Props2_1", {Props::getName(Net)}));
    EXPECT_EQ(audio.effectsPlayed(), std::vector<std::string>{"v_good.mp3"});
    EXPECT_FALSE(scene->isScheduled(GameScene::kAutoTips));
    EXPECT_FALSE(scene->busy);
}

TEST_F(LessonScene, ADoneAnchorLessonShowsNothingAndGivesNoAnchor) {
    Course::setCourseOver(AnchorCourse);
    GameScene* scene = openLesson(lessonLevel({}), 16);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->courseLayer, nullptr);
    EXPECT_EQ(scene->courseStep, 1);
    EXPECT_EQ(Props::numOfProps(Anchor), 0);
    EXPECT_TRUE(scene->isScheduled(GameScene::kAutoTips));
}

TEST_F(LessonScene, TheResetButtonEndsItsStepAndTheShuffleLeadsToTheExplanation) {
    GameScene* scene = openLesson(lessonLevel({}), 61);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->courseStep, 2);
    tap(buttonCentre(Reset));
    EXPECT_FALSE(Course::isNeedCourse(ResetCourse));
    EXPECT_EQ(scene->courseStep, 3);
    waitUntilSettled(kLongSettle);
    EXPECT_EQ(scene->courseStep, 4);
    EXPECT_EQ(guideText(), LocalLanguage::getInstance()->localizedFormat(
                               "Course_Props2_3", {Props::getName(Reset), Props::getIntro(Reset)}));
}

TEST_F(LessonScene, TheExchangeLessonsSwapStays) {
    GameScene* scene = openLesson(lessonLevel({}), 46);
    ASSERT_NE(scene, nullptr);
    tap(buttonCentre(Exchange));
    ASSERT_TRUE(scene->exchangeArmed());
    EXPECT_EQ(guideText(), text("Course_Props2_4"));
    EXPECT_EQ(scene->courseTouchRect, rectOf(47, 48));
    const ElementType moved = scene->blocks[47].mainElement->getElementType();
    dragCell(47, 48);
    waitUntilSettled(kLongSettle);
    EXPECT_EQ(scene->blocks[48].mainElement->getElementType(), moved);
    EXPECT_EQ(scene->courseStep, 4);
    EXPECT_EQ(guideText(), LocalLanguage::getInstance()->localizedFormat(
                               "Course_Props2_3", {Props::getName(Exchange), Props::getIntro(Exchange)}));
}

TEST_F(LessonScene, TheFirstLevelWonAtItsLastStepShowsItsClosingWordBeforeBonusTime) {
    GameScene* scene = openLesson(lessonLevel({}), 0);
    ASSERT_NE(scene, nullptr);
    tapCell(0);   // the first swap is not on this board: the lesson ends
    scene->courseStep = 5;
    ASSERT_TRUE(scene->endOfLevelCourse());
    EXPECT_EQ(scene->courseStep, 6);
    EXPECT_EQ(guideText(), text("Course_10"));
    EXPECT_FALSE(scene->endOfLevelCourse());
    tapCell(0);
    EXPECT_EQ(scene->courseLayer, nullptr);
    EXPECT_TRUE(scene->isScheduled(GameScene::kWaitClearing)) << "bonus time goes on with a settle";
}

TEST_F(LessonScene, TheFirstLevelWonEarlierOrAbandonedShowsNone) {
    GameScene* scene = openLesson(lessonLevel({}), 0);
    ASSERT_NE(scene, nullptr);
    tapCell(0);
    for (int step : {4, 127}) {
        scene->courseStep = step;
        EXPECT_FALSE(scene->endOfLevelCourse()) << step;
        EXPECT_EQ(scene->courseLayer, nullptr);
    }
}

TEST_F(LessonScene, TheThirdLevelWonShowsItsClosingWord) {
    GameScene* scene = openLesson(lessonLevel({}), 2);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->courseStep, LessonRules::kAbandoned) << "its first swap is not on this board";
    scene->courseStep = 3;
    ASSERT_TRUE(scene->endOfLevelCourse());
    EXPECT_EQ(guideText(), text("Course_18"));
}

TEST_F(LessonScene, ASecondPlayOfTheFirstLevelStartsItsLessonAgain) {
    ASSERT_NE(openLesson(lessonLevel({}), 0), nullptr);
    tapCell(0);
    GameScene* again = openLesson(lessonLevel({}), 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->courseStep, 1);
    EXPECT_EQ(guideText(), text("Course_0"));
}

}  // namespace
