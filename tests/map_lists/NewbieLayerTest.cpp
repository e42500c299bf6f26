// The beginner-task list: where it opens, collecting, the rebuild and the reminder date.
#include <gtest/gtest.h>

#include "common/CommonUtils.h"
#include "engine/ui/ScrollView.h"
#include "map/NewbieLayer.h"
#include "model/NewbieTask.h"
#include "model/Props.h"
#include "server/Server.h"
#include "tests/support/MapSceneFixture.h"

using namespace engine;

namespace {

class NewbieLayerTest : public MapSceneFixture {
protected:
    // Task i (from 0) is done; `collected` also marks its reward taken.
    static void reach(int i, bool collected = false) {
        NewbieTaskInfo& task = NewbieTask::getInstance()->getNewbieTasks()[size_t(i)];
        task.realized.setValue(1);
        if (collected) task.rewarded.setValue(1);
    }
    static Node* collectButton(NewbieLayer* list, int row) {
        return findNodeByPath(list, "//Row" + std::to_string(row) + "/Collect");
    }
};

}  // namespace

TEST_F(NewbieLayerTest, ItOpensOnTheFirstTaskReadyToCollect) {
    auto* top = open<NewbieLayer>();
    EXPECT_EQ(top->scrollView->getContentOffset().y, top->scrollView->minContainerOffset().y);
    top->removeFromParent();
    reach(0, true);
    reach(1, true);
    reach(2, true);
    reach(3);
    auto* list = open<NewbieLayer>();
    // Row 3's top edge (750 in a list 1320 high) at the top of the 560-point view.
    EXPECT_FLOAT_EQ(list->scrollView->getContentOffset().y, 560 - 750);
    EXPECT_NE(findNodeByPath(list, "//Row0/Got"), nullptr);
    EXPECT_NE(findNodeByPath(list, "//Row4/UNRealized"), nullptr);
    list->removeFromParent();
    for (int i = 3; i < 7; ++i) reach(i, i < 6);
    auto* last = open<NewbieLayer>();
    EXPECT_FLOAT_EQ(last->scrollView->getContentOffset().y, last->scrollView->maxContainerOffset().y);
}

TEST_F(NewbieLayerTest, CollectingPaysOnceAndTheRebuildKeepsTheScrollButNotTheCloseCallback) {
    reach(0);
    auto* list = open<NewbieLayer>();
    int closed = 0;
    list->closeCallback = [&closed] { ++closed; };
    Node* button = collectButton(list, 0);
    ASSERT_NE(button, nullptr);
    const int food = Props::numOfProps(Food);
    // A drag of the list released over the button collects nothing.
    const Vec2 centre = worldCentre(button);
    drag(centre + Vec2(0, -60), centre);
    frames(1);
    EXPECT_EQ(Props::numOfProps(Food), food);
    list->scrollView->setContentOffset(Vec2(0, list->scrollView->minContainerOffset().y + 30), false);
    const float offset = list->scrollView->getContentOffset().y;
    tapNode(button);
    tapNode(button);   // before the rebuild: the model refuses a second collection
    EXPECT_EQ(Props::numOfProps(Food), food + 20);
    frames(2);
    auto* fresh = shown<NewbieLayer>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, list);
    EXPECT_EQ(fresh->scrollView->getContentOffset().y, offset);
    EXPECT_NE(findNodeByPath(fresh, "//Row0/Got"), nullptr);
    fresh->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    frames(1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(shown<NewbieLayer>(), nullptr);
}

TEST_F(NewbieLayerTest, OpeningClearsTheReminderOncePerServerDay) {
    ASSERT_TRUE(Server::setNewbieRemindDate(0));
    open<NewbieLayer>()->removeFromParent();
    EXPECT_EQ(Server::getNewbieRemindDate(), 0);   // no server clock
    Server::setServerTime(kDayStart + 3600);
    open<NewbieLayer>()->removeFromParent();
    EXPECT_EQ(Server::getNewbieRemindDate(), CommonUtils::formatDay(long(kDayStart + 3600)));
    // A later write the same day would show here.
    ASSERT_TRUE(Server::setNewbieRemindDate(kDayStart - 10));
    Server::setServerTime(kDayStart + 7200);
    open<NewbieLayer>()->removeFromParent();
    EXPECT_EQ(Server::getNewbieRemindDate(), kDayStart - 10);
    Server::setServerTime(kDayStart + kDay + 1);
    open<NewbieLayer>()->removeFromParent();
    EXPECT_EQ(Server::getNewbieRemindDate(), CommonUtils::formatDay(long(kDayStart + kDay + 1)));
}
