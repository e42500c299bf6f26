// Hook order on scene replacement and on children joining or leaving a running parent, and the
// lifetime of nodes removed inside their own callbacks.
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "tests/engine_core/Probes.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

class NodeLifecycleTest : public HarnessTest {
protected:
    Log log;
};

// Logs its entry hooks before calling the base and its exit after it. As the base passes the call
// on to the children, the scene's entry lands ahead of the child's and its exit behind it. The
// child writes to the same log, which makes this order visible.
class ProbeScene : public Scene {
public:
    static ProbeScene* create(Log* log) {
        auto* scene = createAutoreleased<ProbeScene>();
        scene->_log = log;
        scene->setName("scene");
        scene->addChild(ProbeNode::create("child", log));
        return scene;
    }
    void onEnter() override { _log->push_back(getName() + ":enter"); Scene::onEnter(); }
    void onEnterTransitionDidFinish() override { _log->push_back(getName() + ":finish"); Scene::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { _log->push_back(getName() + ":exitStart"); Scene::onExitTransitionDidStart(); }
    void onExit() override { Scene::onExit(); _log->push_back(getName() + ":exit"); }
private:
    Log* _log = nullptr;
};

TEST_F(NodeLifecycleTest, SceneReplacementRunsExitHooksThenEntryHooksAtTheNextFrame) {
    ProbeScene* first = ProbeScene::create(&log);
    first->setName("old");
    Director::getInstance()->replaceScene(first);
    frames(1);
    // Drops the hooks logged while the first scene came in, leaving only the replacement to be
    // compared.
    log.clear();

    ProbeScene* second = ProbeScene::create(&log);
    second->setName("new");
    Director::getInstance()->replaceScene(second);
    // The request alone changes nothing: until the next frame no hook has run and the first scene
    // is still the running one.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene(), first);
    frames(1);
    // The old scene is taken down completely before the new one gets its first hook, so the two
    // never run at the same time.
    EXPECT_EQ(log, (Log{"old:exitStart", "child:exitStart", "child:exit", "old:exit", "new:enter", "child:enter",
                        "new:finish", "child:finish"}));
    EXPECT_EQ(scene(), second);
}

TEST_F(NodeLifecycleTest, RunWithSceneWhenNoneRunsEntersAtOnce) {
    // The harness already has a scene running, so the director is reset to reach the state in
    // which none is. No frame is run afterwards: the hooks must come from the call itself.
    Director::reset();
    Director::getInstance()->runWithScene(ProbeScene::create(&log));
    EXPECT_EQ(log, (Log{"scene:enter", "child:enter", "scene:finish", "child:finish"}));
}

TEST_F(NodeLifecycleTest, ChildJoiningAndLeavingARunningParentGetsTheSameOrder) {
    ProbeNode* parent = ProbeNode::create("parent", &log);
    parent->addChild(ProbeNode::create("grandchild", &log));
    bool destroyed = false;
    ProbeNode* detached = ProbeNode::create("detached", &log, &destroyed);
    detached->addChild(parent);
    EXPECT_TRUE(log.empty()) << "nothing runs off the running scene";

    // Moves the subtree without cleaning it up. No frame lies between the two calls, so the
    // creation's autorelease still keeps the parent alive while nobody owns it.
    parent->removeFromParentAndCleanup(false);
    scene()->addChild(parent);
    EXPECT_EQ(log, (Log{"parent:enter", "grandchild:enter", "parent:finish", "grandchild:finish"}));
    log.clear();
    parent->removeFromParent();
    // Leaving mirrors entering: the exit starts from the top, but the child has left before its
    // parent has.
    EXPECT_EQ(log, (Log{"parent:exitStart", "grandchild:exitStart", "grandchild:exit", "parent:exit"}));
    // Nobody owns the detached node, so it goes when this frame drains the pool.
    frames(1);
    EXPECT_TRUE(destroyed);
}

// A child added from its parent's onEnter (after the engine's part) gets each hook once.
class AddsChildOnEnter : public Node {
public:
    static AddsChildOnEnter* create(Log* log) {
        auto* node = createAutoreleased<AddsChildOnEnter>();
        node->_log = log;
        return node;
    }
    void onEnter() override {
        // The base goes through the children that exist at this point. The one added next is
        // missed by that pass, so addChild has to give it its entry.
        Node::onEnter();
        addChild(ProbeNode::create("late", _log));
    }
private:
    Log* _log = nullptr;
};

TEST_F(NodeLifecycleTest, ChildAddedDuringParentsEntryGetsEachHookOnce) {
    scene()->addChild(AddsChildOnEnter::create(&log));
    // Both addChild and the parent's own finishing pass could deliver "finish"; the exact match
    // fails if both do, or if neither does.
    EXPECT_EQ(log, (Log{"late:enter", "late:finish"}));
}

// Each way a node can be called back, removing the node from inside the call.
struct SelfRemovalCase {
    const char* name;
    // Arms `node` so that `fire` runs inside the engine's callback, which `trigger` then causes.
    std::function<void(Node* node, std::function<void()> fire)> arm;
    std::function<void()> trigger;
};

// Runs the one test below for each way of being called back, every time with a fresh harness.
class SelfRemovalTest : public NodeLifecycleTest, public ::testing::WithParamInterface<SelfRemovalCase> {};

TEST_P(SelfRemovalTest, NodeRemovedInItsOwnCallbackLivesUntilTheCallbackReturns) {
    bool destroyed = false;
    ProbeNode* node = ProbeNode::create("self", nullptr, &destroyed);
    node->setContentSize(Size(100, 100));
    scene()->addChild(node);
    frames(1);   // the creation's autorelease is drained: the parent holds the only reference

    bool fired = false;
    bool aliveAfterRemoval = false;
    // The captured locals live until the test ends, and the trigger runs before that, so capturing
    // by reference is enough.
    GetParam().arm(node, [&] {
        // Kept apart from the check of the node's life, so that a trigger which never causes the
        // callback is told from a node freed too early.
        fired = true;
        node->removeFromParent();
        // Touching the node after its removal: ASan reports it if the node is already gone.
        aliveAfterRemoval = !destroyed && node->getName() == "self" && node->getParent() == nullptr;
    });
    GetParam().trigger();
    EXPECT_TRUE(fired) << GetParam().name;
    EXPECT_TRUE(aliveAfterRemoval) << GetParam().name;
    // By the end of this frame whatever kept the node alive during the call must have let go;
    // otherwise it would leak.
    frames(1);
    EXPECT_TRUE(destroyed) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, SelfRemovalTest,
    ::testing::Values(
        SelfRemovalCase{"timer",
                        [](Node* node, std::function<void()> fire) {
                            // arm() returns before the trigger runs, so fire is copied into the
                            // callback. With a delay of 0 the timer is due in the next pass of the
                            // main loop.
                            node->scheduleOnce([fire](float) { fire(); }, 0, "remove");
                        },
                        [] { Director::getInstance()->mainLoop(1.0f / 60); }},
        SelfRemovalCase{"touch",
                        [](Node* node, std::function<void()> fire) {
                            auto* listener = EventListenerTouchOneByOne::create();
                            listener->onTouchBegan = [fire](Touch*, Event*) { fire(); return true; };
                            node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
                        },
                        [] {
                            Director::getInstance()->getEventDispatcher()->dispatchTouch(
                                EventTouch::EventCode::BEGAN, 0, Vec2(50, 50));
                        }},
        SelfRemovalCase{"custom event",
                        [](Node* node, std::function<void()> fire) {
                            auto* listener = EventListenerCustom::create("Poke", [fire](EventCustom*) { fire(); });
                            node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
                        },
                        [] { Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Poke"); }},
        SelfRemovalCase{"action end",
                        [](Node* node, std::function<void()> fire) {
                            // A zero-length action finishes on its first step, so a single frame
                            // is enough to bring its end callback.
                            node->runAction(ProbeAction::create(0, fire));
                        },
                        [] { Director::getInstance()->mainLoop(1.0f / 60); }}),
    [](const auto& info) {
        // Test names may not contain spaces, so "custom event" becomes "custom_event".
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(NodeLifecycleTest, AutoreleasedNodeNobodyKeepsIsFreedAtTheEndOfTheFrame) {
    bool kept = false, dropped = false;
    Node* keptNode = ProbeNode::create("kept", nullptr, &kept);
    scene()->addChild(keptNode);
    ProbeNode::create("dropped", nullptr, &dropped);
    EXPECT_FALSE(dropped);
    frames(1);
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(kept);
    // The one reference left is the parent's, which is why the removal below destroys the node at
    // once, without waiting for a frame.
    EXPECT_EQ(keptNode->getReferenceCount(), 1u);
    keptNode->removeFromParent();
    EXPECT_TRUE(kept);
}

TEST_F(NodeLifecycleTest, CleanupStopsTimersActionsAndListenersRecursively) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene()->addChild(parent);
    int ticks = 0, heard = 0;
    // Timer, action and listener all sit on the child while the parent is the one removed, so the
    // cleanup has to work its way down the tree.
    child->schedule([&](float) { ++ticks; }, "tick");
    child->runAction(ProbeAction::create(10));
    child->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("Ping", [&](EventCustom*) { ++heard; }), child);
    // Compared by difference, so that listeners registered elsewhere don't matter.
    size_t listenersBefore = Director::getInstance()->getEventDispatcher()->listenerCount();

    // Without this reference the child could be freed along with its parent, and the queries below
    // would read a dead node.
    RefPtr<Node> keep(child);
    parent->removeFromParent();
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->listenerCount(), listenersBefore - 1);
    // Sends the event and then runs frames, so anything still registered would show up in the
    // counters. No frame ran before the removal, hence the expected 0 ticks.
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Ping");
    frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(heard, 0);
}

TEST_F(NodeLifecycleTest, ResetTearsDownTheSceneAndEverythingOnIt) {
    bool destroyed = false;
    ProbeNode* node = ProbeNode::create("node", &log, &destroyed);
    scene()->addChild(node);
    node->schedule([](float) {}, "tick");
    // A running action retains its target, so the node can only be destroyed if the reset lets go
    // of the actions too.
    node->runAction(ProbeAction::create(10));
    Director::reset();
    EXPECT_TRUE(destroyed);
    // The scene is not just freed: its nodes get their exit hooks first, in the usual order.
    EXPECT_EQ(log, (Log{"node:enter", "node:finish", "node:exitStart", "node:exit"}));
    // getInstance() works again after the reset and gives a director with no scene and no
    // listeners.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->listenerCount(), 0u);
}

}  // namespace
