// The daily tasks popup over the task model: the empty list, the rows and their states, the opening
// scroll, claims through the row button, and the countdown that renews the popup.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>

#include "common/LocalLanguage.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/Props.h"
#include "model/Task.h"
#include "screens/TaskLayer.h"
#include "server/Server.h"
#include "tests/support/FeatureScreenFixture.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

namespace {

// Exercises the popup through the real Task and Props models, with the server clock set by hand. A
// test first sets that clock, so that the model has a list, then completes chosen tasks, and only
// then opens the popup, which reads the list as it stands. It then finds cells by row index and
// their parts by node name, taps buttons, and checks the model and the redrawn row. The Task
// instance, the held counts and the clock are shared state, so cases that loop have to restart or
// change the day between rounds.
class TaskLayerTest : public FeatureScreenFixture {
protected:
    // Exactly 43200 seconds remain until the next day starts, which is what the "12:00:00"
    // countdown check relies on.
    static constexpr int64_t kNoon = kDayStart + kDay / 2;

    // Asks for the current instance on each call, so it stays usable after a test destroys the
    // model or restarts.
    static const std::vector<TaskInfo>& tasks() { return Task::getInstance()->getTasks(); }
    // The list of the day `day` days on (five drawn kinds and the rewards task) with the tasks at
    // `done` completed.
    static void drawList(const std::vector<size_t>& done, int day = 0) {
        // The clock comes before the first look at the list, since without a server time there is
        // none. A failed ASSERT leaves only this helper, not the test that called it.
        Server::setServerTime(kNoon + day * kDay);
        ASSERT_EQ(tasks().size(), 6u);
        // Progress equal to the task's own condition completes it in one call; the amount differs
        // by type, so it is looked up.
        for (size_t i : done) Task::getInstance()->realizeTask(tasks()[i].type, Task::getTaskConditions(tasks()[i].type));
    }
    static Node* row(TaskLayer* popup, ssize_t index) { return popup->table->cellAtIndex(index); }
    static int boostersHeld() {
        int held = 0;
        // Sums the whole enum range from Power3 to Reset, both included, so one drawn item of any
        // of these kinds raises the total by one. It depends on these values staying contiguous in
        // PropsType.
        for (int32_t type = Power3; type <= Reset; ++type) held += Props::numOfProps(static_cast<PropsType>(type));
        return held;
    }
};

TEST_F(TaskLayerTest, AnEmptyListSaysWhyAndCountsDownOnlyWithAServerClock) {
    TaskLayer* offline = open<TaskLayer>();
    EXPECT_EQ(labelText(offline->contentNode, "Empty"), "Can't reach the server. Please check your network and try again.");
    EXPECT_EQ(offline->table, nullptr);
    EXPECT_EQ(offline->contentNode->getChildByName("Countdown"), nullptr);
    offline->removeFromParent();

    // Today's list could not be stored: none until tomorrow, though the clock is known.
    Task::destroyInstance();
    model_test::failStoreWritesAfter("Task", 1);
    Server::setServerTime(kNoon);
    // The list in memory has its six tasks although storing it failed; the loss shows only once
    // the model is loaded again.
    ASSERT_EQ(tasks().size(), 6u);
    // Writes work again before the restart, so the empty list below comes from what was stored
    // earlier and not from a store that still fails.
    model_test::allowStoreWrites();
    restart();
    TaskLayer* online = open<TaskLayer>();
    ASSERT_TRUE(tasks().empty());
    EXPECT_EQ(labelText(online->contentNode, "Empty"), "No tasks today");
    EXPECT_EQ(online->table, nullptr);
    auto* countdown = online->contentNode->getChildByName("Countdown");
    ASSERT_NE(countdown, nullptr);
    // From noon to midnight is 86400 - 43200 = 43200 seconds, or 12 hours.
    EXPECT_EQ(labelText(countdown, "Time"), "12:00:00");
}

TEST_F(TaskLayerTest, RowsShowTheirStatesAndTheFirstClaimableRowComesUp) {
    struct Case {
        const char* name;
        std::vector<size_t> done;
        float offsetY;   // the view shows rows 0-4 at -150, rows 1-5 at 0
    };
    int day = 0;
    // A row is 150 high and five of the six fit. With rows 0 and 3 done, row 0 decides and the
    // list stays at its top. Row 1 reaches the top of the view at offset 0. Row 4 cannot get that
    // far, so the list stops at its end, also 0, even though row 4 was visible at -150.
    for (const Case& c : {Case{"none", {}, -150}, Case{"first", {0, 3}, -150}, Case{"second", {1}, 0},
                          Case{"fifth", {4}, 0}}) {
        SCOPED_TRACE(c.name);
        restart();
        // Each case plays on a later day, so progress made in the case before does not carry over
        // into its list.
        drawList(c.done, day++);
        TaskLayer* popup = open<TaskLayer>();
        ASSERT_NE(popup->table, nullptr);
        EXPECT_EQ(popup->table->getContentOffset().y, c.offsetY);
        // Every completed row must be on show at the opening offset and offer its claim, not just
        // the one that decided the scroll.
        for (size_t i : c.done) {
            Node* cell = row(popup, static_cast<ssize_t>(i));
            ASSERT_NE(cell, nullptr);
            EXPECT_NE(cell->getChildByName("GetReward"), nullptr);
        }
        popup->removeFromParent();
        frames(1);
    }
}

// The lowest row on show keeps its pictures and texts above the panel's round corners, in either
// language.
TEST_F(TaskLayerTest, TheLowestRowStandsClearOfThePanelsCorners) {
    drawList({});
    for (const char* code : {"en", "zh"}) {
        SCOPED_TRACE(code);
        Device::setLanguageCode(code);
        // The texts are loaded again in the new language when the next instance is made, so this
        // has to come before the popup opens.
        LocalLanguage::destroyInstance();
        TaskLayer* popup = open<TaskLayer>();
        const Rect view = popup->table->getViewRect();
        const float panelBottom = worldBox(popup->contentNode).getMinY();
        Node* lowest = nullptr;
        // Runs down the rows until an index has no cell and keeps the last one whose bottom lies
        // inside the view. The one unit of slack absorbs rounding in the world boxes.
        for (ssize_t i = 0; Node* cell = row(popup, i); ++i)
            if (worldBox(cell).getMinY() >= view.getMinY() - 1) lowest = cell;
        ASSERT_NE(lowest, nullptr);
        // An unfinished row carries this marker, so it is among the pieces measured below.
        ASSERT_NE(lowest->getChildByName("UNRealized"), nullptr);
        for (const Node* piece : lowest->getChildren())
            EXPECT_GE(worldBox(piece).getMinY(), panelBottom + 40) << piece->getName();
        popup->removeFromParent();
        frames(1);
    }
}

TEST_F(TaskLayerTest, ARowShowsIntroRewardProgressAndItsState) {
    drawList({0});
    // A single step leaves task 1 short of its condition, so its row shows partial progress and no
    // claim.
    Task::getInstance()->realizeTask(tasks()[1].type, 1);
    TaskLayer* popup = open<TaskLayer>();
    Node* claimable = row(popup, 0);
    const int condition = Task::getTaskConditions(tasks()[0].type);
    EXPECT_EQ(labelText(claimable, "Intro"), Task::getTaskIntro(tasks()[0].type));
    EXPECT_EQ(labelText(claimable, "Progress"), std::to_string(condition) + "/" + std::to_string(condition));
    EXPECT_EQ(frameName(claimable, "Reward0"), "common-rewards-coin.png");
    EXPECT_EQ(claimable->getChildByName("Bar"), nullptr);

    Node* open = row(popup, 1);
    EXPECT_NE(open->getChildByName("Bar"), nullptr);   // odd rows are striped
    EXPECT_NE(open->getChildByName("UNRealized"), nullptr);
    EXPECT_EQ(labelText(open, "Progress"), "1/" + std::to_string(Task::getTaskConditions(tasks()[1].type)));

    // Row 0 is claimable, so the popup opened at the top with row 5 out of view; it has to be
    // scrolled in before its cell is asked for.
    popup->table->setContentOffset(Vec2(0, 0));
    Node* rewards = row(popup, 5);
    EXPECT_EQ(tasks()[5].type, RewardsTask);
    EXPECT_EQ(frameName(rewards, "Reward0"), "common-rewards-props.png");
    // The rewards task shows one general picture, because its item is not drawn until the claim.
    EXPECT_EQ(rewards->getChildByName("Reward1"), nullptr);
}

TEST_F(TaskLayerTest, AClaimTakesTheRewardOnceAndTheRowTurnsTakenInPlace) {
    drawList({0});
    // Starting from zero makes the count after the claim equal to the reward itself.
    hold(Coin, 0);
    TaskLayer* popup = open<TaskLayer>();
    // Kept to show that redrawing the row does not scroll the list.
    const Vec2 offset = popup->table->getContentOffset();
    tapNode(row(popup, 0)->getChildByName("GetReward"));
    EXPECT_EQ(Props::numOfProps(Coin), 300);
    EXPECT_EQ(tasks()[0].rewarded.value(), 1);
    EXPECT_EQ(effectsPlayed("click"), 1u);
    // The model changes with the tap, but the row is redrawn a little later. The cell is then
    // fetched again, as the old one may have been replaced.
    frames(2);
    Node* taken = row(popup, 0);
    EXPECT_NE(taken->getChildByName("Taken"), nullptr);
    EXPECT_NE(taken->getChildByName("Got"), nullptr);
    EXPECT_EQ(taken->getChildByName("GetReward"), nullptr);
    EXPECT_EQ(popup->table->getContentOffset(), offset);
}

TEST_F(TaskLayerTest, AClaimWhoseRewardIsRefusedStaysClaimable) {
    drawList({0});
    // Counts past their range are refused.
    const int full = std::numeric_limits<int32_t>::max() - 10;
    // 2147483637 leaves room for ten more, so the row's 300 coins would overflow and the grant
    // fails.
    hold(Coin, full);
    hold(Diamond, full);
    TaskLayer* popup = open<TaskLayer>();
    tapNode(row(popup, 0)->getChildByName("GetReward"));
    // The task may be marked as rewarded only after the grant succeeded; otherwise the player
    // would lose the reward.
    EXPECT_EQ(tasks()[0].rewarded.value(), 0);
    EXPECT_EQ(Props::numOfProps(Coin), full);
    hold(Coin, 0);
    hold(Diamond, 0);
    // Lets the list settle before the retry, which goes through a freshly fetched button and so
    // also shows that the row still offers its claim.
    frames(2);
    tapNode(row(popup, 0)->getChildByName("GetReward"));
    EXPECT_EQ(tasks()[0].rewarded.value(), 1);
    EXPECT_GT(Props::numOfProps(Coin) + Props::numOfProps(Diamond), 0);
}

TEST_F(TaskLayerTest, ADragThatStartsOnARowButtonTakesNothing) {
    drawList({0});
    hold(Coin, 0);
    TaskLayer* popup = open<TaskLayer>();
    frames(2);   // the reload after today's progress was saved
    // The table may rebuild the row under the drag; the pressed button is kept to look at.
    RefPtr<Node> button = row(popup, 0)->getChildByName("GetReward");
    const Vec2 at = worldCentre(button);
    touchDown(at);
    // Time for the press to grow the button; the scale then proves that the touch really began on
    // it.
    frames(5);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    // Goes 40 away and comes back, so the release lands on the button again. Only the movement in
    // between tells this touch from a tap.
    touchMove(at + Vec2(0, 40));
    touchMove(at);
    touchUp(at);
    // Leaves time for a claim that would arrive late.
    frames(30);
    EXPECT_EQ(Props::numOfProps(Coin), 0);
    EXPECT_EQ(tasks()[0].rewarded.value(), 0);
}

TEST_F(TaskLayerTest, TheRewardsTaskDrawsItsItemWhenClaimed) {
    // Completing the five drawn tasks also completes the rewards task in row 5, which is never
    // advanced directly here.
    drawList({0, 1, 2, 3, 4});
    const int before = boostersHeld();
    TaskLayer* popup = open<TaskLayer>();
    popup->table->setContentOffset(Vec2(0, 0));
    frames(1);
    Node* button = row(popup, 5)->getChildByName("GetReward");
    ASSERT_NE(button, nullptr);
    tapNode(button);
    // The kind of item is drawn at random, so the total is compared and not a single count.
    EXPECT_EQ(boostersHeld(), before + 1);
    EXPECT_EQ(tasks()[5].rewarded.value(), 1);
}

TEST_F(TaskLayerTest, TheCountdownRenewsThePopupWhichKeepsTheCloseCallback) {
    Server::setServerTime(kDayStart + kDay - 2);
    ASSERT_EQ(tasks().size(), 6u);
    int closed = 0;
    TaskLayer* first = open<TaskLayer>();
    first->closeCallback = [&closed] { ++closed; };
    EXPECT_FLOAT_EQ(first->refreshSeconds, 2);
    // The popup is destroyed when it renews itself; the token can still be asked afterwards, while
    // the pointer must not be followed.
    const AliveToken firstAlive = first->aliveToken();
    advance(2.1);
    ASSERT_FALSE(firstAlive.alive());
    TaskLayer* second = shown<TaskLayer>();
    ASSERT_NE(second, nullptr);
    // The model renews the list at midnight; the new popup counts down to the next one.
    advance(1.1);
    TaskLayer* renewed = shown<TaskLayer>();
    ASSERT_NE(renewed, nullptr);
    // The clock is now about 1.2 seconds into the new day, so nearly a full day is left, well
    // above 86395 seconds.
    EXPECT_GT(renewed->refreshSeconds, kDay - 5);
    tapNode(renewed->contentNode->getChildByName("Close"));
    // The callback was set on the first popup alone. One call shows that it was handed on through
    // the renewals and that the renewals did not fire it themselves.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shown<TaskLayer>(), nullptr);
}

}  // namespace
