// The action manager's bookkeeping, with a probe action (the concrete actions are tested elsewhere).
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine_core/Probes.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Gives each test a node that is already in the running scene, so its actions step from the next
// frame. The frame run in SetUp drains the autorelease pool, which leaves the reference counts
// steady for tests that compare them.
class ActionManagerTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        node = Node::create();
        scene()->addChild(node);
        frames(1);
    }
    Node* node = nullptr;
};

TEST_F(ActionManagerTest, RunningActionRetainsActionAndTargetAndIsRemovedInTheFrameItFinishes) {
    // Held in a RefPtr so that the action's counters can still be read after the manager has let
    // go of it.
    RefPtr<ProbeAction> action = ProbeAction::create(0.5f);
    unsigned nodeRefs = node->getReferenceCount();
    node->runAction(action);
    EXPECT_EQ(node->getReferenceCount(), nodeRefs + 1);
    EXPECT_EQ(action->getTarget(), node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // A frame is 1/60 s, so 29 frames give 0.483 s, just short of 0.5 s; the 30th step finishes
    // the action.
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(action->steps, 30);
    EXPECT_EQ(action->stops, 1);
    EXPECT_EQ(node->getReferenceCount(), nodeRefs);
    // Only the RefPtr above is left: both the creation's autorelease and the manager's own
    // reference have been given up.
    EXPECT_EQ(action->getReferenceCount(), 1u);
}

TEST_F(ActionManagerTest, ActionsOfNodesNotRunningOrPausedDoNotStep) {
    // Outside any scene, this node outlives the coming frames only because its waiting action
    // retains it as target.
    Node* loose = Node::create();
    ProbeAction* idle = ProbeAction::create(1);
    loose->runAction(idle);
    ProbeAction* paused = ProbeAction::create(1);
    node->runAction(paused);
    node->pause();
    frames(5);
    EXPECT_EQ(idle->steps, 0);
    EXPECT_EQ(paused->steps, 0);
    scene()->addChild(loose);
    node->resume();
    frames(5);
    // Five steps, not ten: the frames spent off the scene or paused are not made up later.
    EXPECT_EQ(idle->steps, 5);
    EXPECT_EQ(paused->steps, 5);
}

TEST_F(ActionManagerTest, ActionStartedDuringAnUpdateStepsFromTheNextFrame) {
    ProbeAction* second = nullptr;
    // The callback runs as the first action ends, in frame 30, while the manager is in the middle
    // of its update.
    node->runAction(ProbeAction::create(0.5f, [&] {
        second = ProbeAction::create(0.5f);
        node->runAction(second);
    }));
    frames(30);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->steps, 0);
    // The second action has its full 0.5 s ahead of it, so it is still running after 29 more
    // frames and goes in the 30th. A step in its starting frame would end it one frame early.
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, StopByTagAndByActionAndOnCleanup) {
    ProbeAction* tagged = ProbeAction::create(5);
    tagged->setTag(7);
    ProbeAction* other = ProbeAction::create(5);
    ProbeAction* third = ProbeAction::create(5);
    node->runAction(tagged);
    node->runAction(other);
    node->runAction(third);
    EXPECT_EQ(node->getActionByTag(7), tagged);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(tagged->stops, 1);
    node->stopAction(other);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // Removing the node drops the manager's reference, so this one keeps the action readable for
    // the check of its stop count.
    RefPtr<ProbeAction> keep(third);
    node->removeFromParent();
    EXPECT_EQ(third->stops, 1);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionManagerTest, ActionStoppingOtherActionsOfItsTargetDuringTheUpdate) {
    RefPtr<ProbeAction> later = ProbeAction::create(5);
    // A zero-length action ends on its first step, and its callback then stops everything on the
    // node, itself included. The later action has not had its turn in this update, so it must be
    // stopped once without ever stepping.
    node->runAction(ProbeAction::create(0, [&] { node->stopAllActions(); }));
    node->runAction(later);
    frames(1);
    EXPECT_EQ(later->steps, 0);
    EXPECT_EQ(later->stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
