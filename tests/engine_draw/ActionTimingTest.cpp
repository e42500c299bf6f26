// Timing of actions on the virtual clock: the board waits on running actions, so the frame in
// which an action ends and the count of running actions are exact.
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine_draw/DrawFixture.h"

using namespace engine;

namespace {

// Every test gets one plain node that is already a child of the scene, so the frames the test runs
// also step the node's actions. The pointer is borrowed: a test that removes the node from the
// scene must hold its own reference for as long as it still uses it.
class ActionTimingTest : public DrawTest {
protected:
    void SetUp() override {
        // The base set-up goes first, because the scene is used right after it.
        DrawTest::SetUp();
        node = Node::create();
        scene()->addChild(node);
    }
    // Runs frames until `done` holds (at most `limit`); the 1-based frame in which it first held.
    template <class Done>
    int frameWhen(Done done, int limit = 600) {
        // The condition is tested only after a frame has run, so one that already holds gives 1,
        // not 0. Counting starts at the call, not at the start of the test: after 30 earlier
        // frames, a result of 30 means the 60th frame overall. A condition that never holds gives
        // -1, which can match no expected frame.
        for (int frame = 1; frame <= limit; ++frame) {
            frames(1);
            if (done()) return frame;
        }
        return -1;
    }
    Node* node = nullptr;
};

TEST_F(ActionTimingTest, DelayThenCallRunsTheCallInTheFrameTheDelayEnds) {
    struct Case {
        float delay;
        int frame;
    };
    // The expected frame is the delay times 60: 0.25 s ends in frame 15, and 1/60 s in frame 1. A
    // delay of zero also gives 1, because an action makes no progress until a frame steps it.
    for (Case c : {Case{0.5f, 30}, Case{0.25f, 15}, Case{1.0f, 60}, Case{1.0f / 60, 1}, Case{0, 1}}) {
        // The callback writes to these locals by reference. The -1 marks a call that has not
        // happened yet, and the loop's bound of 100 frames turns a call that never comes into a
        // failed comparison instead of a hang.
        int calledIn = -1, frame = 0;
        node->runAction(
            Sequence::create(DelayTime::create(c.delay), CallFunc::create([&] { calledIn = frame; }), nullptr));
        while (calledIn < 0 && frame < 100) {
            // The counter goes up before the frame runs, so the callback reads the 1-based number
            // of the frame it runs in.
            ++frame;
            frames(1);
        }
        EXPECT_EQ(calledIn, c.frame) << "delay " << c.delay;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "a finished action is gone before the next frame";
    }
}

TEST_F(ActionTimingTest, SpawnRunsUntilItsLongestMemberEnds) {
    // The move ends in frame 15 and the fade in frame 30. The spawn counts as one action however
    // many members it has, so the count stays 1 after the move has reached its end and drops to 0
    // only with the fade.
    node->runAction(Spawn::create(MoveBy::create(0.25f, Vec2(10, 0)), FadeOut::create(0.5f), nullptr));
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(14);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "frame 29";
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "frame 30";
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTimingTest, ALongFrameHandsTheSpawnsLeftoverTimeToTheNextStep) {
    // A stalled frame of 0.25 s: the short member ends exactly in the first, the long one 0.1 s
    // before the end of the second, and that 0.1 s is the whole of the following delay.
    bool called = false;
    // Traced through: the first frame leaves 0.15 s of the longer delay, the second uses that and
    // has 0.1 s over, which the next delay consumes, so the call runs in the same frame. The whole
    // takes 0.4 + 0.1 = 0.5 s, exactly two frames; if leftover time were dropped at a step's end,
    // the call would slip to a third.
    node->runAction(Sequence::create(Spawn::create(DelayTime::create(0.25f), DelayTime::create(0.4f), nullptr),
                                     DelayTime::create(0.1f), CallFunc::create([&] { called = true; }), nullptr));
    // The main loop is driven directly here because the frame has to last 0.25 s instead of the
    // usual 1/60 s.
    Director::getInstance()->mainLoop(0.25f);
    EXPECT_FALSE(called);
    Director::getInstance()->mainLoop(0.25f);
    EXPECT_TRUE(called);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, EmptySpawnAndEmptySequenceFinishInTheFirstFrame) {
    // Neither action has anything to do, yet both are registered and counted until a frame steps
    // them. Finishing is decided by the step, not by runAction.
    node->runAction(Spawn::create(nullptr));
    node->runAction(Sequence::createWithVector({}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, InstantActionsAfterAStepRunInThatStepsLastFrameInOrder) {
    std::vector<std::string> order;
    int frame = 0;
    // Everything between the move and the delay takes no time, so it all belongs to frame 30, the
    // last frame of the move. The two calls stand on either side of Hide and record the frame
    // number, which shows both the order and that no instant costs a frame of its own.
    node->runAction(Sequence::create(
        MoveTo::create(0.5f, Vec2(30, 0)), CallFunc::create([&] { order.push_back("a" + std::to_string(frame)); }),
        Hide::create(), CallFunc::create([&] { order.push_back("b" + std::to_string(frame)); }),
        DelayTime::create(0.5f), Show::create(), nullptr));
    // The loop runs single frames so that the captured counter holds the current frame number
    // whenever a callback reads it.
    for (frame = 1; frame <= 30; ++frame) frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a30", "b30"}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(30, 0));
    // This count starts afresh after the 30 frames above, so Show runs in frame 60 overall.
    EXPECT_EQ(frameWhen([&] { return node->isVisible(); }), 30) << "the second half also takes 30 frames";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, StoppingMidSequenceRunsNothingMore) {
    bool called = false;
    node->runAction(
        Sequence::create(MoveBy::create(0.5f, Vec2(60, 0)), CallFunc::create([&] { called = true; }), nullptr));
    // Ten of the move's 30 frames have run, so the node is partway. The 60 frames after the stop
    // reach well past the sequence's planned end, so a surviving action would change the position
    // and make the call.
    frames(10);
    node->stopAllActions();
    Vec2 stoppedAt = node->getPosition();
    frames(60);
    EXPECT_FALSE(called);
    EXPECT_EQ(node->getPosition(), stoppedAt);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ACallThatStopsItsOwnSequenceEndsIt) {
    int after = 0;
    // The stop comes from inside the sequence while it is being stepped. The first counter call
    // would follow in the same frame and the second one 0.1 s later, so a result of 0 rules out
    // both an immediate and a delayed continuation. Unstopped, the sequence would take 0.2 s or 12
    // frames, well within the 30.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; }), DelayTime::create(0.1f),
                                     CallFunc::create([&] { ++after; }), nullptr));
    frames(30);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, CleanupStopsEverythingAndRemoveSelfRemovesInItsFrame) {
    bool called = false;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { called = true; }), nullptr));
    // Removal drops the parent's reference, so the test takes its own to be able to ask the node
    // for its action count afterwards. The release further down gives it back, and the node must
    // not be touched after that.
    node->retain();
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    frames(60);
    EXPECT_FALSE(called);
    node->release();

    Node* other = Node::create();
    scene()->addChild(other);
    other->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(), nullptr));
    // The first node has already left the scene, so the new one is the only child and a count of 0
    // can only mean that RemoveSelf has run.
    EXPECT_EQ(frameWhen([&] { return scene()->getChildrenCount() == 0; }), 30);
}

TEST_F(ActionTimingTest, RepeatRunsItsMemberNTimesBackToBack) {
    std::vector<int> calls;
    int frame = 0;
    // One round takes 0.1 s or 6 frames, so the calls fall in frames 6, 12 and 18. The count goes
    // from 1 in frame 17 to 0 in frame 18, so the repeat ends in the same frame as its last call.
    // The loop goes on to frame 30 because a wrong fourth round would call in frame 24.
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { calls.push_back(frame); }), nullptr), 3));
    for (frame = 1; frame <= 30; ++frame) {
        frames(1);
        if (frame == 17) {
            EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        }
        if (frame == 18) {
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        }
    }
    EXPECT_EQ(calls, (std::vector<int>{6, 12, 18}));
}

TEST_F(ActionTimingTest, RepeatForeverKeepsRunningAndHasNoDrift) {
    std::vector<int> calls;
    int frame = 0;
    // One cycle is 0.25 + 0.25 s or 30 frames, so 600 frames hold 20 cycles and the moves add up
    // to 20 × 4 = 80. Any time lost where one cycle passes into the next would build up and push
    // the last call beyond frame 600. The position gets a tolerance because it is a sum of many
    // float steps.
    auto* forever =
        RepeatForever::create(Sequence::create(MoveBy::create(0.25f, Vec2(4, 0)), FadeTo::create(0.25f, 100),
                                               CallFunc::create([&] { calls.push_back(frame); }), nullptr));
    forever->setTag(7);
    node->runAction(forever);
    for (frame = 1; frame <= 600; ++frame) frames(1);
    ASSERT_EQ(calls.size(), 20u);
    EXPECT_EQ(calls.front(), 30);
    EXPECT_EQ(calls.back(), 600) << "ten seconds of 1/60 s frames end the 20th cycle exactly";
    EXPECT_NEAR(node->getPositionX(), 80, 1e-3);
    EXPECT_EQ(node->getActionByTag(7), forever);
    // After the stop the pointer is not compared again; the lookup by tag must give null, as the
    // action may no longer exist.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

TEST_F(ActionTimingTest, RepeatForeverOfAnInstantRunsOnceAFrame) {
    int calls = 0;
    // An instant uses up no time, so there is no remaining time that could end a loop within one
    // frame. One run per frame is the rule that keeps this repeat finite.
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTimingTest, PausedActionsWaitAndResumeWhereTheyStopped) {
    node->runAction(MoveTo::create(0.5f, Vec2(30, 0)));
    // Ten of 30 frames bring the node to x = 10. The 100 paused frames add nothing, so exactly 20
    // remain after the resume; had time gone on during the pause, the move would end at once.
    frames(10);
    node->pause();
    frames(100);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    node->resume();
    EXPECT_EQ(frameWhen([&] { return node->getNumberOfRunningActions() == 0; }), 20);
    EXPECT_EQ(node->getPosition(), Vec2(30, 0));
}

TEST_F(ActionTimingTest, TargetedActionMovesTheOtherNodeAndCountsOnTheRunner) {
    Node* other = Node::create();
    scene()->addChild(other);
    // The node that runs the wrapper owns the running action, while the inner move changes only
    // the other node. That is why the count is 1 on the runner and 0 on the node that moves.
    node->runAction(TargetedAction::create(other, MoveTo::create(0.5f, Vec2(0, 50))));
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    frames(29);
    EXPECT_EQ(other->getPosition(), Vec2(0, 50));
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, IntervalActionsReachTheirValuesHalfwayAndAtTheEnd) {
    // One row per action: how to make it, how to prepare the node, which property to read, and the
    // values expected after 15 and 30 frames. The lambdas capture nothing, so they convert to
    // plain function pointers.
    struct Case {
        const char* name;
        // The factories cast their result to this type because a lambda converts only to a
        // function pointer with exactly its own return type.
        FiniteTimeAction* (*make)();
        void (*start)(Node*);
        float (*read)(Node*);
        float half, end;
    };
    auto none = [](Node*) {};
    // Relative actions build on the start value: MoveBy goes from 10 by -40, so -10 and then -30;
    // ScaleBy multiplies 2 by 3, so 4 and then 6. RotateTo takes the shorter arc: from 10 to 350
    // is 20 degrees backwards, through 0 to -10, and the angle is not wrapped back to 350.
    const std::vector<Case> cases = {
        {"MoveTo", [] { return (FiniteTimeAction*)MoveTo::create(0.5f, Vec2(100, 0)); }, none,
         [](Node* n) { return n->getPositionX(); }, 50, 100},
        {"MoveBy", [] { return (FiniteTimeAction*)MoveBy::create(0.5f, Vec2(0, -40)); },
         [](Node* n) { n->setPosition(0, 10); }, [](Node* n) { return n->getPositionY(); }, -10, -30},
        {"ScaleTo uniform", [] { return (FiniteTimeAction*)ScaleTo::create(0.5f, 3); }, none,
         [](Node* n) { return n->getScaleY(); }, 2, 3},
        {"ScaleTo per axis", [] { return (FiniteTimeAction*)ScaleTo::create(0.5f, 2, 0); }, none,
         [](Node* n) { return n->getScaleY(); }, 0.5f, 0},
        {"ScaleBy", [] { return (FiniteTimeAction*)ScaleBy::create(0.5f, 3, 1); }, [](Node* n) { n->setScale(2); },
         [](Node* n) { return n->getScaleX(); }, 4, 6},
        {"RotateBy clockwise", [] { return (FiniteTimeAction*)RotateBy::create(0.5f, 450); }, none,
         [](Node* n) { return n->getRotation(); }, 225, 450},
        {"RotateTo the short way", [] { return (FiniteTimeAction*)RotateTo::create(0.5f, 350); },
         [](Node* n) { n->setRotation(10); }, [](Node* n) { return n->getRotation(); }, 0, -10},
        {"FadeOut", [] { return (FiniteTimeAction*)FadeOut::create(0.5f); }, none,
         [](Node* n) { return float(n->getOpacity()); }, 128, 0},
        {"FadeIn", [] { return (FiniteTimeAction*)FadeIn::create(0.5f); }, [](Node* n) { n->setOpacity(0); },
         [](Node* n) { return float(n->getOpacity()); }, 128, 255},
        {"FadeTo", [] { return (FiniteTimeAction*)FadeTo::create(0.5f, 55); }, none,
         [](Node* n) { return float(n->getOpacity()); }, 155, 55},
    };
    for (const Case& c : cases) {
        Node* subject = Node::create();
        scene()->addChild(subject);
        // The start value is set before the action is given to the node, so that the action begins
        // from it.
        c.start(subject);
        subject->runAction(c.make());
        frames(15);
        // The wide tolerance is for the opacities, which are whole numbers: half of 255 is 127.5
        // and the table says 128. The end values must match closely.
        EXPECT_NEAR(c.read(subject), c.half, 1.0) << c.name;
        frames(15);
        EXPECT_NEAR(c.read(subject), c.end, 1e-4) << c.name;
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0u) << c.name;
    }
}

TEST_F(ActionTimingTest, InstantActionsDoTheirWorkInTheFirstFrame) {
    Sprite* sprite = Sprite::create();
    scene()->addChild(sprite);
    // All four members are instants, so a single frame passes through the whole chain, while
    // runAction by itself changes nothing.
    sprite->runAction(
        Sequence::create(Place::create(Vec2(5, 6)), FlipX::create(true), FlipY::create(true), Hide::create(), nullptr));
    EXPECT_FALSE(sprite->isFlippedX()) << "nothing happens before a frame";
    frames(1);
    EXPECT_EQ(sprite->getPosition(), Vec2(5, 6));
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_FALSE(sprite->isVisible());
    Node* seen = nullptr;
    // This form of callback is handed the node that runs the action, which the test compares with
    // the sprite.
    sprite->runAction(Sequence::create(Show::create(), CallFuncN::create([&](Node* n) { seen = n; }), nullptr));
    frames(1);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(seen, sprite);
}

TEST_F(ActionTimingTest, EasingsAreExactAtTheEndsAndKeepTheirShape) {
    // The ends are compared exactly, because an eased action lands on its target only if the curve
    // gives precisely 1 there. The position check after the eased move below relies on this.
    for (auto ease : {easing::backIn, easing::backOut, easing::circleInOut}) {
        EXPECT_EQ(ease(0), 0.0f);
        EXPECT_EQ(ease(1), 1.0f);
    }
    EXPECT_LT(easing::backIn(0.2f), 0) << "back in pulls back first";
    EXPECT_GT(easing::backOut(0.8f), 1) << "back out overshoots";
    EXPECT_NEAR(easing::circleInOut(0.5f), 0.5f, 1e-6);
    EXPECT_LT(easing::circleInOut(0.25f), 0.25f);

    node->runAction(EaseBackOut::create(MoveTo::create(0.5f, Vec2(100, 0))));
    // Frame 24 of 30 is a progress of 0.8, the point at which the curve was shown above to exceed
    // 1, so the node is past x = 100 here.
    frames(24);
    EXPECT_GT(node->getPositionX(), 100) << "overshoots before settling";
    frames(6);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    bool called = false;
    // The easing drives a whole sequence with uneven progress. The call in the middle must still
    // be made, and both moves must add up to 10 + 10 = 20.
    node->runAction(EaseCircleActionInOut::create(Sequence::create(MoveBy::create(0.25f, Vec2(0, 10)),
                                                                   CallFunc::create([&] { called = true; }),
                                                                   MoveBy::create(0.25f, Vec2(0, 10)), nullptr)));
    frames(30);
    EXPECT_TRUE(called);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-4);
}

// Keeps every tween value in the order received, so index i holds the value of frame i + 1.
class TweenTarget : public Node, public ActionTweenDelegate {
public:
    static TweenTarget* create() { return createAutoreleased<TweenTarget>(); }
    void updateTweenAction(float value, const std::string& key) override { seen.emplace_back(key, value); }
    std::vector<std::pair<std::string, float>> seen;
};

TEST_F(ActionTimingTest, TweenHandsTheTargetEveryValueByKey) {
    TweenTarget* target = TweenTarget::create();
    scene()->addChild(target);
    // The value rises by 30 / 30 = 1 a frame, so frame 1 gives 11 and frame 15, at index 14, gives
    // 25. The start value 10 is never reported, and the last value must be exactly 40.
    target->runAction(ActionTween::create(0.5f, "SliderX", 10, 40));
    frames(30);
    ASSERT_EQ(target->seen.size(), 30u);
    EXPECT_EQ(target->seen.front().first, "SliderX");
    EXPECT_NEAR(target->seen.front().second, 11, 1e-3);
    EXPECT_NEAR(target->seen[14].second, 25, 1e-3);
    EXPECT_EQ(target->seen.back().second, 40);
}

TEST_F(ActionTimingTest, ClonesRunLikeTheOriginal) {
    auto* original = Sequence::create(MoveBy::create(0.25f, Vec2(8, 0)), DelayTime::create(0.25f), nullptr);
    Node* other = Node::create();
    scene()->addChild(other);
    node->runAction(original);
    // The clone is taken when the original already has a node but before any frame has run. Each
    // copy must keep its own progress and target, so both end in frame 30 with the same offset.
    other->runAction(original->clone());
    EXPECT_EQ(frameWhen([&] { return other->getNumberOfRunningActions() == 0; }), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getPosition(), node->getPosition());
}

}  // namespace
