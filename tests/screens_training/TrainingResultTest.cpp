// The training result over a training game: what its opening books, the share and its return,
// the close to a new map, and level play's end of a training game opening it.
#include <gtest/gtest.h>

#include <string>

#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/platform/JavaBridge.h"
#include "level/scene/GameScene.h"
#include "map/MenuScene.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Task.h"
#include "screens/TrainingOverLayer.h"
#include "server/SyncInfo.h"
#include "tests/screens_training/TrainingFixture.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

namespace {

// Puts a finished training game on the stage without playing it, opens the result over it and
// checks what was booked in the counts, tasks, achievements and the queue of server changes.
// Lights and score are written straight into the game scene before the result is created from it.
// The task, beginner and achievement models are singletons backed by stores, so setup and some
// loops drop them and write the stores anew. The device clock is moved by hand to measure how long
// a share took.
class TrainingResultTest : public TrainingScreensTest {
protected:
    void SetUp() override {
        TrainingScreensTest::SetUp();
        now = kDayStart + 43200;
        Server::setServerTime(now);
        // Both clocks begin at the same noon, and the share test then moves only the device clock.
        deviceNow = now;
        freshTasks();
        // The first beginner task is done and the second one's day has come.
        ASSERT_TRUE(Server::setJoinTime(now - 2 * kDay));
        NewbieTask::getInstance()->getNewbieTasks()[0].realized.setValue(1);
        // A constant source makes whatever the models draw repeatable.
        RandomDevice::setSource([] { return 5u; });
    }
    void TearDown() override {
        // Goes before the base teardown, while the rest of the fixture is still in place.
        model_test::dropEnglish();
        TrainingScreensTest::TearDown();
    }
    // Today's tasks hold the training and the share tasks, neither counted yet.
    void freshTasks() {
        // The old instance has to go first, so that the next getInstance() loads the values
        // written below and does not keep its list in memory.
        Task::destroyInstance();
        // Carries the start of today, which makes the stored list count as today's and keeps the
        // model from drawing another.
        InfoUtils::getInstance()->setStringForKey("Task", "BC198AB4-F9AA-4C5E-BBE0-27AF4D5F2E55", std::to_string(kDayStart));
        InfoUtils::getInstance()->setValueForKey("Task", "BC1EE7C8-FFA4-44DC-A540-D1A5FB77E863",
                                                 Value(model_test::encipheredList({"12|0|0", "14|0|0"})));
    }
    static void dropModels() {
        Task::destroyInstance();
        Achievement::destroyInstance();
        NewbieTask::destroyInstance();
    }

    // A training game of that mode that ended with these lights and score, running.
    GameScene* endedGame(TrainingType mode, int lights, int score) {
        // May be null, and callers have to check. The scene becomes the running one at the frame
        // after replaceScene, hence the frames(1) before it is returned.
        GameScene* training = GameScene::create(mode);
        EXPECT_NE(training, nullptr);
        if (!training) return nullptr;
        training->trainingLights = lights;
        training->currentScore = score;
        Director::getInstance()->replaceScene(training);
        frames(1);
        return training;
    }
    TrainingOverLayer* showResult(GameScene* training) {
        TrainingOverLayer* result = TrainingOverLayer::create(training);
        EXPECT_NE(result, nullptr);
        // The game scene owns the result from here on.
        if (result) training->addChild(result);
        return result;
    }

    static int taskProgress(TaskType type) {
        for (const TaskInfo& info : Task::getInstance()->getTasks())
            if (info.type == type) return info.realized.value();
        // -1 means that the list lacks the task, which a test can tell from a task at 0.
        return -1;
    }
    static int achievementProgress(AchievementType type) {
        for (const AchievementInfo& info : Achievement::getInstance()->getAchievements())
            if (info.type == type) return info.realized.value();
        return -1;
    }

    int64_t now = 0;
};

TEST_F(TrainingResultTest, OpeningBooksTheGameEvenWithoutLight) {
    struct Case {
        TrainingType mode;
        int lights;
        int score;
        const char* reported;
    };
    // A game without any light must still be reported and counted as a training; the second case
    // adds light to the same bookings.
    for (const Case& c : {Case{TimeMode, 0, 1500, "1"}, Case{MoveMode, 12, 900, "0"}}) {
        SCOPED_TRACE(c.reported);
        dropModels();
        freshTasks();
        // The models were just dropped, so the first beginner task is marked done again; the
        // second one is checked below.
        NewbieTask::getInstance()->getNewbieTasks()[0].realized.setValue(1);
        // Achievements carry over from one case to the next, so the checks compare with the values
        // before the game.
        const int trainings = achievementProgress(TrainingAchievement);
        const int light = achievementProgress(LightAchievement);
        // Leaves only changes made by this game in the queue.
        model_test::clearQueue();
        setCount(Light, 3);
        GameScene* training = endedGame(c.mode, c.lights, c.score);
        ASSERT_NE(training, nullptr);
        TrainingOverLayer* result = showResult(training);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(labelText(result, "//Box/Lights"), std::to_string(c.lights));
        // In the second case 3 + 12 = 15 light.
        EXPECT_EQ(Props::numOfProps(Light), 3 + c.lights);
        bool reported = false;
        for (const QueuedChange& change : model_test::queuedChanges())
            if (change.type == TrainingPass) {
                EXPECT_EQ(change.key, c.reported);
                // Cuts the value before its second comma, so "12,900" is compared and whatever
                // follows is ignored. With no second comma find gives npos and the whole value is
                // compared.
                EXPECT_EQ(change.value.substr(0, change.value.find(',', change.value.find(',') + 1)),
                          std::to_string(c.lights) + "," + std::to_string(c.score));
                reported = true;
            }
        EXPECT_TRUE(reported);
        EXPECT_EQ(taskProgress(TrainingTask), 1);
        EXPECT_EQ(NewbieTask::getInstance()->getNewbieTasks()[1].realized.value(), 1);
        frames(70);   // a burst of achievement reports is saved together
        EXPECT_EQ(achievementProgress(TrainingAchievement), trainings + 1);
        EXPECT_EQ(achievementProgress(LightAchievement), light + c.lights);
    }
}

TEST_F(TrainingResultTest, TheShareTextFollowsTheLanguageAndAddsThePlayerId) {
    ASSERT_TRUE(Server::setIDCode(""));
    // Each ends in a space, before the link the platform adds.
    EXPECT_EQ(TrainingOverLayer::shareText(7), "I collected 7 light in training in Marivell! Come and try it. ");
    ASSERT_TRUE(Server::setIDCode("10086"));
    EXPECT_EQ(TrainingOverLayer::shareText(7), "I collected 7 light in training in Marivell! Come and try it. "
                                               "Enter my invite code 10086 to get a welcome gift. ");
    Device::setLanguageCode("zh");
    // The texts are read again for the new language only through a new instance.
    LocalLanguage::destroyInstance();
    const std::string chinese = "我在Marivell的训练中获得了7个光芒！快来试试吧。 ";
    // The player id is still set, so only the beginning is compared; once the id is cleared below,
    // the text must match in full.
    EXPECT_EQ(TrainingOverLayer::shareText(7).substr(0, chinese.size()), chinese);
    EXPECT_GT(TrainingOverLayer::shareText(7).size(), chinese.size());
    ASSERT_TRUE(Server::setIDCode(""));
    EXPECT_EQ(TrainingOverLayer::shareText(7), chinese);
}

TEST_F(TrainingResultTest, AReturnTwoSecondsOrMoreAfterTheShareCountsEachTime) {
    TrainingOverLayer* result = showResult(endedGame(TimeMode, 4, 100));
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->shareBonusPending);
    EXPECT_EQ(labelText(result, "//Share/Title"), LocalLanguage::getInstance()->localizedString("Flaunt"));
    EXPECT_EQ(taskProgress(FlauntTask), 0);
    // The share task is done at its first count; it starts over after each made share here, so
    // that every return shows whether it counted.
    for (const int64_t away : {2, 1, 5}) {
        SCOPED_TRACE(away);
        // Each round shares anew; the time away counts from this press.
        press(result, "//Share");
        // Moves the device clock alone; the short advance after it lets the result notice the
        // return.
        deviceNow += away;
        advance(0.2);
        // Two seconds is just enough and one is not. The short absence sits between two longer
        // ones, so it shows that an earlier success does not help a later return.
        EXPECT_EQ(taskProgress(FlauntTask), away >= 2 ? 1 : 0);
        freshTasks();
    }
}

TEST_F(TrainingResultTest, ClosingLeadsThroughTheLoadingSceneToANewMap) {
    GameScene* training = endedGame(MoveMode, 1, 1);
    TrainingOverLayer* result = showResult(training);
    ASSERT_NE(result, nullptr);
    press(result, "//Close");
    // Only the arrival at the map is checked; the wait covers the loading scene on the way.
    EXPECT_NE(waitForScene<MenuScene>(), nullptr);
}

TEST_F(TrainingResultTest, TheEndOfATrainingGameOpensTheResult) {
    GameScene* training = endedGame(TimeMode, 0, 0);
    ASSERT_NE(training, nullptr);
    training->lessonsOff = true;
    waitForPanel();
    // The opening has to be over and the board at rest before the limit is used up, so that the
    // end comes from the count alone.
    ASSERT_TRUE(waitUntilSettled());
    // Uses up the whole limit in one step instead of waiting out the game's time.
    training->countLimit(static_cast<float>(training->limitValue));
    // Goes frame by frame and stops as soon as the result shows; the budget keeps a failure from
    // looping without end.
    for (int frame = 0; frame < kSettleFrameBudget && !child<TrainingOverLayer>(training); ++frame) frames(1);
    EXPECT_NE(child<TrainingOverLayer>(training), nullptr);
    EXPECT_EQ(training->playEnd, PlayEnd::TrainingResult);
    // The result opened by level play books the training just as one opened by hand does.
    EXPECT_EQ(taskProgress(TrainingTask), 1);
}

}  // namespace
