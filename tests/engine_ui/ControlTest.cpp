#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Harness.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

using namespace engine;
using ET = Control::EventType;

namespace {

// Records the events it is sent.
class Recorder : public Ref {
public:
    void onEvent(Ref* sender, ET event) {
        senders.push_back(sender);
        events.push_back(event);
    }
    void onOther(Ref*, ET event) { others.push_back(event); }
    std::vector<Ref*> senders;
    std::vector<ET> events, others;
};

// A control that claims touches on itself, so the base's own gate can be observed.
class ProbeControl : public Control {
public:
    static ProbeControl* create() { return createAutoreleased<ProbeControl>(); }
    bool onTouchBegan(Touch* touch, Event*) override {
        ++began;
        return isTouchInside(touch);
    }
    void onTouchEnded(Touch*, Event*) override { ++ended; }
    int began = 0, ended = 0;
};

// Counts calls in a static, so a call into a deleted one would still be seen.
struct Counting : Ref {
    static inline int calls = 0;
    void onEvent(Ref*, ET) { ++calls; }
};

class ControlTest : public HarnessTest {};

TEST_F(ControlTest, EventValuesAreTheBitFlagsHandlersCompareWith) {
    EXPECT_EQ(static_cast<unsigned>(ET::TOUCH_UP_INSIDE), 32u);
    EXPECT_EQ(static_cast<unsigned>(ET::TOUCH_UP_OUTSIDE), 64u);
    EXPECT_TRUE(hasControlEvent(ET::TOUCH_DOWN | ET::VALUE_CHANGED, ET::VALUE_CHANGED));
    EXPECT_FALSE(hasControlEvent(ET::TOUCH_DOWN | ET::VALUE_CHANGED, ET::TOUCH_UP_INSIDE));
}

TEST_F(ControlTest, TargetsHearOnlyTheEventsTheyListenTo) {
    struct Case {
        ET registered;
        ET sent;
        std::vector<ET> heard;
    };
    const std::vector<Case> cases = {
        {ET::TOUCH_UP_INSIDE, ET::TOUCH_UP_INSIDE, {ET::TOUCH_UP_INSIDE}},
        {ET::TOUCH_UP_INSIDE, ET::TOUCH_UP_OUTSIDE, {}},
        {ET::TOUCH_UP_INSIDE | ET::TOUCH_UP_OUTSIDE, ET::TOUCH_UP_OUTSIDE, {ET::TOUCH_UP_OUTSIDE}},
        // Several events sent at once reach the target once each, lowest bit first.
        {ET::TOUCH_DOWN | ET::VALUE_CHANGED, ET::VALUE_CHANGED | ET::TOUCH_DOWN, {ET::TOUCH_DOWN, ET::VALUE_CHANGED}},
    };
    for (const Case& c : cases) {
        RefPtr<Recorder> recorder(new Recorder);
        recorder->release();
        Control* control = Control::create();
        control->addTargetWithActionForControlEvents(recorder.get(), &Recorder::onEvent, c.registered);
        control->sendActionsForControlEvents(c.sent);
        EXPECT_EQ(recorder->events, c.heard);
        for (Ref* sender : recorder->senders) EXPECT_EQ(sender, control);
    }
}

TEST_F(ControlTest, RemovingATargetLeavesItsOtherActionsAndEvents) {
    RefPtr<Recorder> recorder(new Recorder);
    recorder->release();
    Control* control = Control::create();
    control->addTargetWithActionForControlEvents(recorder.get(), &Recorder::onEvent,
                                                 ET::TOUCH_UP_INSIDE | ET::TOUCH_UP_OUTSIDE);
    control->addTargetWithActionForControlEvents(recorder.get(), &Recorder::onOther, ET::TOUCH_UP_INSIDE);
    control->removeTargetWithActionForControlEvents(recorder.get(), &Recorder::onEvent, ET::TOUCH_UP_INSIDE);

    control->sendActionsForControlEvents(ET::TOUCH_UP_INSIDE | ET::TOUCH_UP_OUTSIDE);
    EXPECT_EQ(recorder->events, std::vector<ET>{ET::TOUCH_UP_OUTSIDE});
    EXPECT_EQ(recorder->others, std::vector<ET>{ET::TOUCH_UP_INSIDE});
}

TEST_F(ControlTest, ATargetThatIsGoneIsNotCalled) {
    auto* target = new Counting;
    Control* control = Control::create();
    control->addTargetWithActionForControlEvents(target, &Counting::onEvent, ET::VALUE_CHANGED);
    control->sendActionsForControlEvents(ET::VALUE_CHANGED);
    target->release();
    control->sendActionsForControlEvents(ET::VALUE_CHANGED);
    EXPECT_EQ(Counting::calls, 1);
}

TEST_F(ControlTest, AHandlerMayRemoveTheControlAndAddTargets) {
    Control* control = Control::create();
    scene()->addChild(control);
    AutoreleasePool::getInstance().drain();   // the scene holds the only reference now
    int calls = 0;
    control->addCallbackForControlEvents(
        [&](Ref* sender, ET) {
            ++calls;
            auto* self = static_cast<Control*>(sender);
            self->addCallbackForControlEvents([&](Ref*, ET) { ++calls; }, ET::TOUCH_UP_INSIDE);
            self->removeFromParent();
        },
        ET::TOUCH_UP_INSIDE);
    // A later target still gets a live sender.
    bool senderEnabled = false;
    control->addCallbackForControlEvents(
        [&](Ref* sender, ET) { senderEnabled = static_cast<Control*>(sender)->isEnabled(); }, ET::TOUCH_UP_INSIDE);
    control->sendActionsForControlEvents(ET::TOUCH_UP_INSIDE);
    EXPECT_EQ(calls, 1);   // the handler added during the send first hears the next one
    EXPECT_TRUE(senderEnabled);
}

TEST_F(ControlTest, StateFollowsEnabledHighlightedAndSelected) {
    Control* control = Control::create();
    EXPECT_EQ(control->getState(), Control::State::NORMAL);
    control->setSelected(true);
    EXPECT_EQ(control->getState(), Control::State::SELECTED);
    control->setHighlighted(true);
    EXPECT_EQ(control->getState(), Control::State::HIGHLIGHTED);
    control->setEnabled(false);
    EXPECT_EQ(control->getState(), Control::State::DISABLED);
}

TEST_F(ControlTest, TouchesReachTheControlOnlyWhileEnabledAndShown) {
    struct Case {
        const char* what;
        bool enabled, visible, parentVisible;
        bool claimed;
    };
    const Case cases[] = {
        {"enabled and shown", true, true, true, true},
        {"disabled", false, true, true, false},
        {"hidden", true, false, true, false},
        {"parent hidden", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = Node::create();
        scene()->addChild(parent);
        ProbeControl* control = ProbeControl::create();
        control->setContentSize(Size(100, 50));
        control->setPosition(Vec2(200, 300));   // anchored at its middle: covers (150…250, 275…325)
        parent->addChild(control);
        control->setEnabled(c.enabled);
        control->setVisible(c.visible);
        parent->setVisible(c.parentVisible);

        // A listener below the control sees the touches the control does not swallow.
        int below = 0;
        auto* under = EventListenerTouchOneByOne::create();
        under->onTouchBegan = [&](Touch*, Event*) { ++below; return true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(under, 10);

        tap(Vec2(210, 310));
        EXPECT_EQ(control->ended, c.claimed ? 1 : 0);
        EXPECT_EQ(below, c.claimed ? 0 : 1);
        EXPECT_EQ(control->began, c.claimed ? 1 : 0);

        Director::getInstance()->getEventDispatcher()->removeEventListener(under);
        parent->removeFromParent();
    }
}

TEST_F(ControlTest, TouchLocationIsInTheControlsOwnSpace) {
    ProbeControl* control = ProbeControl::create();
    control->setContentSize(Size(100, 50));
    control->setPosition(Vec2(200, 300));
    control->setScale(2);   // covers (100…300, 250…350)
    scene()->addChild(control);
    tap(Vec2(110, 260));
    EXPECT_EQ(control->ended, 1);
    tap(Vec2(90, 260));
    EXPECT_EQ(control->ended, 1);
}

}  // namespace
