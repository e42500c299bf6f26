// The simulated player follows the lessons it is shown, step by step, as a player would: the
// taps, the shown swaps, the prop buttons and their cells.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "level/rules/LessonRules.h"
#include "level/scene/GameScene.h"
#include "model/Course.h"
#include "model/Props.h"
#include "tests/level_lessons/LessonSceneFixture.h"
#include "tools/sim/LevelSimulator.h"

namespace {

class SimulatorLessons : public LessonSceneTest {
protected:
    SimRun follow(const std::string& tmxText, int levelIndex) {
        if (!openLesson(tmxText, levelIndex)) return {};
        LevelSimulator simulator([this] { return game(); },
                                 [](float dt) { engine::Director::getInstance()->mainLoop(dt); });
        return simulator.play();
    }
};

TEST_F(SimulatorLessons, TheSecondLevelsSwapsAndTapsAreFollowedToTheLessonsEnd) {
    const SimRun run = follow(lessonLevel({{37, FishRed}, {38, FishRed}, {40, FishRed}, {48, FishRed}, {57, FishRed},
                                           {28, FishRed}, {29, FishRed}, {30, FishGreen}}),
                              1);
    EXPECT_NE(run.result, "cap");
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->courseStep, 3) << "the bomb was made and fired";
    EXPECT_EQ(game()->shownLessonStep, nullptr);
    EXPECT_GE(run.moves, 2);
}

TEST_F(SimulatorLessons, PropLessonsGoThroughTheirButtonsAndCells) {
    for (const int levelIndex : {4, 46, 61}) {
        SCOPED_TRACE(levelIndex + 1);
        const std::optional<PropLesson> lesson = LessonRules::propLesson(levelIndex);
        ASSERT_TRUE(lesson);
        const SimRun run = follow(lessonLevel({}), levelIndex);
        EXPECT_NE(run.result, "cap");
        ASSERT_NE(game(), nullptr);
        EXPECT_FALSE(Course::isNeedCourse(lesson->course)) << "its button was pressed";
        EXPECT_NE(game()->courseStep, LessonRules::kAbandoned);
        EXPECT_GE(game()->courseStep, 4) << "the explanation came after the prop";
        EXPECT_EQ(Props::numOfProps(lesson->prop), 0) << "the prop given was used";
    }
}

TEST_F(SimulatorLessons, ATaughtBarGoesStraightToTheButton) {
    Course::setCourseOver(Props2Course);
    const SimRun run = follow(lessonLevel({}), 46);
    EXPECT_NE(run.result, "cap");
    EXPECT_FALSE(Course::isNeedCourse(ExchangeCourse));
}

}  // namespace
