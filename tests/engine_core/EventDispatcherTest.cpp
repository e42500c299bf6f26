// Touch routing (claiming, swallowing, priorities, changes during a dispatch, re-dispatched
// synthetic touches) and custom events.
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

// Each test builds nodes and listeners whose handlers append to one shared log, sends touches or
// custom events, and compares the whole log. An exact match proves the order and also that nobody
// else was called.
class EventDispatcherTest : public HarnessTest {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A listener that logs "name:began" etc. and claims touches when `claims` is set.
    EventListenerTouchOneByOne* logger(const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // Logs before it answers, so a listener that refuses the touch still shows that it was
        // asked. The name is captured by value because the handler outlives this call.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) { log.push_back(name + ":began"); return claims; };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        return listener;
    }
    // All these nodes cover the same square at their parent's origin, so only z, parentage and
    // order of arrival can decide who is asked first. With no parent given, the node goes directly
    // on the running scene.
    Node* nodeWith(const std::string& name, int z, bool claims, bool swallows, Node* parent = nullptr) {
        Node* node = buildTree(parent ? parent : scene(), {name, Rect(0, 0, 100, 100), z, {}});
        dispatcher()->addEventListenerWithSceneGraphPriority(logger(name, claims, swallows), node);
        return node;
    }
    Log log;
};

// Negative fixed priorities come first, lowest number leading. Then come the nodes, from the one
// drawn last back to the one drawn first, and positive priorities close the list.
TEST_F(EventDispatcherTest, BeganGoesFromTopDrawnNodeDownBetweenFixedPriorities) {
    dispatcher()->addEventListenerWithFixedPriority(logger("fixed+5", false, false), 5);
    dispatcher()->addEventListenerWithFixedPriority(logger("fixed-1", false, false), -1);
    dispatcher()->addEventListenerWithFixedPriority(logger("fixed-3", false, false), -3);
    nodeWith("back", -1, false, false);
    Node* middle = nodeWith("middle", 0, false, false);
    nodeWith("onMiddle", 0, false, false, middle);
    nodeWith("front", 2, false, false);
    nodeWith("alsoZero", 0, false, false);   // same z as middle, arrived later: drawn above it
    // Nobody claims the touch, so it reaches every listener, and the release at the end of the tap
    // is reported to none of them.
    tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"fixed-3:began", "fixed-1:began", "front:began", "alsoZero:began", "onMiddle:began",
                        "middle:began", "back:began", "fixed+5:began"}));
}

TEST_F(EventDispatcherTest, ClaimedTouchFollowsItsListenerAndSwallowingStopsLowerOnes) {
    struct Case {
        bool topClaims, topSwallows;
        Log expected;
    };
    // The third row shows that swallowing takes effect only together with a claim: the top
    // listener refuses, so the lower one still gets the whole touch.
    const Case cases[] = {
        {true, true, {"top:began", "top:moved", "top:ended"}},
        {true, false, {"top:began", "low:began", "top:moved", "low:moved", "top:ended", "low:ended"}},
        {false, true, {"top:began", "low:began", "low:moved", "low:ended"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // Removing the nodes removes their listeners too; otherwise those of the previous row
        // would also write to the log.
        scene()->removeAllChildren();
        nodeWith("low", 0, true, false);
        nodeWith("top", 1, c.topClaims, c.topSwallows);
        drag(Vec2(10, 10), Vec2(20, 20), 1);
        EXPECT_EQ(log, c.expected) << c.topClaims << c.topSwallows;
    }
}

TEST_F(EventDispatcherTest, ListenersOfNodesOutsideTheRunningSceneOrPausedHearNothing) {
    Node* loose = Node::create();
    // Registering works before the node is in a scene. The listener stays silent until the node
    // joins, and then hears touches without being registered again.
    dispatcher()->addEventListenerWithSceneGraphPriority(logger("loose", true, false), loose);
    Node* paused = nodeWith("paused", 0, true, false);
    paused->pause();
    nodeWith("plain", 0, true, false);
    tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"plain:began", "plain:ended"}));

    log.clear();
    paused->resume();
    scene()->addChild(loose);
    tap(Vec2(10, 10));
    // All three have z 0, so the latest arrival lies on top: loose joined last, plain before it,
    // paused first.
    EXPECT_EQ(log, (Log{"loose:began", "plain:began", "paused:began", "loose:ended", "plain:ended",
                        "paused:ended"}));
}

TEST_F(EventDispatcherTest, DisabledListenerHearsNothing) {
    Node* node = buildTree(scene(), {"n", Rect(0, 0, 10, 10), 0, {}});
    EventListenerTouchOneByOne* listener = logger("n", true, true);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // The listener would claim and swallow the touch if it were asked, so a single log entry is
    // enough to show that the switch failed.
    listener->setEnabled(false);
    tap(Vec2(5, 5));
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, ListenersRemovedOrAddedDuringADispatch) {
    Node* top = nodeWith("top", 2, false, false);
    Node* victim = nodeWith("victim", 1, true, false);
    (void)top;
    bool victimDestroyed = false;
    // A listener above removes the victim's node (and so its listener) and adds a new one.
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("remover:began");
        // The victim lies below and has not been asked yet, so the dispatch under way must pass
        // over a listener that vanished after it began.
        victim->removeFromParent();
        // Added in the middle of the dispatch, this listener must not hear the current touch, only
        // later ones.
        dispatcher()->addEventListenerWithFixedPriority(logger("late", false, false), 1);
        // Refusing the touch lets it travel on, so that "top" is still asked after the changes.
        return false;
    };
    Node* removerNode = buildTree(scene(), {"removerNode", Rect(0, 0, 100, 100), 3, {}});
    dispatcher()->addEventListenerWithSceneGraphPriority(remover, removerNode);
    // A child of the victim: its destruction shows that the removed subtree is really freed and
    // not held on to by the dispatcher.
    ProbeNode* watched = ProbeNode::create("watch", nullptr, &victimDestroyed);
    victim->addChild(watched);

    touchDown(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"remover:began", "top:began"}));
    frames(1);
    EXPECT_TRUE(victimDestroyed);
    log.clear();
    // The handler still holds the plain pointer to the victim, which is destroyed by now, so it
    // must not run for another touch.
    dispatcher()->removeEventListener(remover);
    touchUp(Vec2(10, 10));
    tap(Vec2(10, 10));
    // The release logs nothing, since nobody claimed that touch. The new tap then reaches the node
    // first and the listener at fixed priority 1 after it.
    EXPECT_EQ(log, (Log{"top:began", "late:began"}));
}

// A full-screen overlay that, when touched, removes itself and hands the touch on as a new
// "began" to whatever lies beneath it.
TEST_F(EventDispatcherTest, OverlayRemovedInItsHandlerReDispatchesTheTouchAsANewBegan) {
    nodeWith("button", 0, true, true);
    bool overlayDestroyed = false;
    ProbeNode* overlay = ProbeNode::create("overlay", nullptr, &overlayDestroyed);
    overlay->setContentSize(Size(768, 1366));
    scene()->addChild(overlay, 100);
    // Drains the creation's autorelease, leaving the parent with the only reference. From here the
    // overlay survives its own removal only if the dispatcher holds it during the call.
    frames(1);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        log.push_back("overlay:began");
        // Must come before the touch is sent again: an overlay still in place would be asked first
        // once more and would call itself without end.
        overlay->removeFromParent();
        EventTouch again;
        again.setEventCode(EventTouch::EventCode::BEGAN);
        again.setTouches({touch});
        // This dispatch runs inside the outer one and is complete when it returns, so the button
        // has claimed the touch before the next line logs.
        dispatcher()->dispatchEvent(&again);
        log.push_back(overlayDestroyed ? "overlay gone" : "overlay alive: " + overlay->getName());
        // The overlay claims the touch as well, but its listener is gone; the move and the release
        // go to the button only.
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay);

    touchDown(Vec2(10, 10));
    touchMove(Vec2(12, 12));
    touchUp(Vec2(12, 12));
    EXPECT_EQ(log, (Log{"overlay:began", "button:began", "overlay alive: overlay", "button:moved", "button:ended"}));
    EXPECT_TRUE(overlayDestroyed);
}

// The player message's way: it claims every touch, and when that touch ends it removes itself and
// hands the same touch on as a new "began", so the screen below sees the touch start.
TEST_F(EventDispatcherTest, OverlayRemovedWhenItsTouchEndsHandsTheTouchOnAsANewBegan) {
    nodeWith("button", 0, true, true);
    bool overlayDestroyed = false;
    // It has no size and still gets the touch: the dispatcher asks listeners without checking the
    // node's bounds, which is left to the handlers.
    ProbeNode* overlay = ProbeNode::create("overlay", nullptr, &overlayDestroyed);
    scene()->addChild(overlay, 100);
    frames(1);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&](Touch*, Event*) { log.push_back("overlay:began"); return true; };
    listener->onTouchMoved = [&](Touch*, Event*) { log.push_back("overlay:moved"); };
    listener->onTouchEnded = [&](Touch* touch, Event* event) {
        log.push_back("overlay:ended");
        overlay->removeFromParent();
        EventTouch again;
        again.setEventCode(EventTouch::EventCode::BEGAN);
        // The event passed to a touch listener is an EventTouch, so its touches can be handed on
        // unchanged in the new one.
        again.setTouches(static_cast<EventTouch*>(event)->getTouches());
        dispatcher()->dispatchEvent(&again);
        log.push_back(overlayDestroyed ? "overlay gone" : "overlay alive: " + overlay->getName());
        // The drag ends at (12, 12), so an equal location shows that the nested dispatch did not
        // disturb the touch still in use here.
        log.push_back(touch->getLocation() == Vec2(12, 12) ? "same touch" : "other touch");
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay);

    drag(Vec2(10, 10), Vec2(12, 12), 1);
    // The button gets a "began" but no "ended", because the finger's release is the very event
    // being handled.
    EXPECT_EQ(log, (Log{"overlay:began", "overlay:moved", "overlay:ended", "button:began", "overlay alive: overlay",
                        "same touch"}));
    frames(1);
    EXPECT_TRUE(overlayDestroyed);

    // The overlay's listener went with it: the next tap reaches the button alone.
    log.clear();
    tap(Vec2(20, 20));
    // A full pair of entries: the "began" left without an end above does not keep the button from
    // claiming a new touch.
    EXPECT_EQ(log, (Log{"button:began", "button:ended"}));
}

TEST_F(EventDispatcherTest, DispatchTouchTracksLocationsPerFinger) {
    Node* node = buildTree(scene(), {"n", Rect(0, 0, 100, 100), 0, {}});
    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event* e) {
        // Each move adds three points, previous, current and start. The first move of finger 0
        // gives (1, 1), (2, 3), (1, 1).
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getLocation());
        seen.push_back(t->getStartLocation());
        EXPECT_EQ(e->getCurrentTarget(), node);
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    touchDown(Vec2(1, 1), 0);
    touchDown(Vec2(50, 50), 1);
    touchMove(Vec2(2, 3), 0);
    // Moves finger 1 after finger 0 has moved. Its previous and start points must both still be
    // (50, 50), which would fail if the fingers shared their state.
    touchMove(Vec2(60, 70), 1);
    touchUp(Vec2(2, 3), 0);
    touchMove(Vec2(9, 9), 0);   // finger 0 is up: nothing
    EXPECT_EQ(seen, (std::vector<Vec2>{{1, 1}, {2, 3}, {1, 1}, {50, 50}, {60, 70}, {50, 50}}));
}

TEST_F(EventDispatcherTest, CustomEventsReachRunningNodesAndFixedListenersInOrder) {
    // Builds a handler that logs the given name, so the log reads as the order of the calls.
    auto record = [this](const std::string& name) { return [this, name](EventCustom*) { log.push_back(name); }; };
    dispatcher()->addCustomEventListener("LifeChange", record("fixed"));
    dispatcher()->addEventListenerWithFixedPriority(EventListenerCustom::create("LifeChange", record("first")), -1);
    Node* screen = buildTree(scene(), {"screen", Rect(), 0, {}});
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("LifeChange", record("screen")), screen);
    Node* offstage = Node::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("LifeChange", record("offstage")), offstage);
    dispatcher()->addCustomEventListener("Other", record("other"));

    dispatcher()->dispatchCustomEvent("LifeChange");
    // Custom events keep the order used for touches: negative priority, then nodes, then listeners
    // added without a priority. The offstage node is in no scene and "Other" has another name, so
    // both stay silent.
    EXPECT_EQ(log, (Log{"first", "screen", "fixed"}));
    EXPECT_TRUE(dispatcher()->hasEventListener("Other"));
    dispatcher()->removeCustomEventListeners("Other");
    EXPECT_FALSE(dispatcher()->hasEventListener("Other"));
}

TEST_F(EventDispatcherTest, CustomListenersMayRemoveThemselvesAndAddOthersDuringADispatch) {
    EventListenerCustom* once = nullptr;
    // The variable is captured by reference, because it gets its value only after this call
    // returns; the handler reads it later, at dispatch.
    once = dispatcher()->addCustomEventListener("Tick", [&](EventCustom*) {
        log.push_back("once");
        dispatcher()->removeEventListener(once);
        dispatcher()->addCustomEventListener("Tick", [&](EventCustom*) { log.push_back("added"); });
    });
    dispatcher()->addCustomEventListener("Tick", [&](EventCustom* e) {
        log.push_back("steady:" + std::to_string(*static_cast<int*>(e->getUserData())));
    });
    int payload = 7;
    // The payload is passed by address. The handlers run before the dispatch returns, so a local
    // is enough here.
    dispatcher()->dispatchCustomEvent("Tick", &payload);
    dispatcher()->dispatchCustomEvent("Tick", &payload);
    // The first dispatch gives "once" and "steady:7", leaving out the listener added meanwhile. In
    // the second, "once" is gone and "added" runs after "steady", having been registered later.
    EXPECT_EQ(log, (Log{"once", "steady:7", "steady:7", "added"}));
}

}  // namespace
