// Timers on the virtual clock: every case steps exactly 1/60 s frames.
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Scene.h"
#include "tests/engine_core/Probes.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Schedules callbacks that count or log their runs, steps whole frames and compares the result
// with the frame in which each run is due. The shared node hangs under the running scene, because
// a node's timers advance only there. Checks often come in pairs, one frame before the due time
// and on it, to catch a timer that is early as well as one that is late. The last test drives a
// Scheduler of its own by hand.
class SchedulerTest : public HarnessTest {
protected:
    void SetUp() override {
        // The base goes first, as scene() is used right below. Adding the node to the scene keeps
        // it alive across frames.
        HarnessTest::SetUp();
        node = ProbeNode::create("timers");
        scene()->addChild(node);
    }
    Node* node = nullptr;
};

TEST_F(SchedulerTest, ZeroDelayOneShotRunsOnTheNextFrameNeverSynchronously) {
    int runs = 0;
    node->scheduleOnce([&](float) { ++runs; }, 0, "once");
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(node->isScheduled("once"));

    // Armed from inside a timer: still the next frame, not later in the same update.
    int inner = 0;
    node->scheduleOnce([&](float) { node->scheduleOnce([&](float) { ++inner; }, 0, "inner"); }, 0, "outer");
    frames(1);
    // The first frame ran "outer", which merely armed "inner".
    EXPECT_EQ(inner, 0);
    frames(1);
    EXPECT_EQ(inner, 1);
    frames(5);
    EXPECT_EQ(inner, 1);
}

struct RepeatCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    int expectedRuns;
};

class SchedulerRepeatTest : public SchedulerTest, public ::testing::WithParamInterface<RepeatCase> {};

// Time left over after a run counts towards the next, and one frame may hold several runs. With an
// interval of 0.005 s, 30 frames are 0.5 s and give 100 runs, more than three per frame.
TEST_P(SchedulerRepeatTest, RunsAtFixedRateWithCarriedOverTime) {
    const RepeatCase& c = GetParam();
    int runs = 0;
    node->schedule([&](float) { ++runs; }, c.interval, c.repeat, c.delay, "t");
    frames(c.frames);
    EXPECT_EQ(runs, c.expectedRuns) << c.name;
}

constexpr unsigned kForever = Scheduler::REPEAT_FOREVER;

// The frame counts sit on the edges. Twelve repeats of 0.5 s are 13 runs, the last due at 6.5 s or
// frame 390, so frame 389 still shows 12 and frame 900 still 13. An interval of 0 runs once per
// frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerRepeatTest,
    ::testing::Values(RepeatCase{"half second not yet", 0.5f, kForever, 0, 29, 0},
                      RepeatCase{"half second at 30 frames", 0.5f, kForever, 0, 30, 1},
                      RepeatCase{"two half seconds", 0.5f, kForever, 0, 60, 2},
                      RepeatCase{"12 repeats, last one not yet", 0.5f, 12, 0, 389, 12},
                      RepeatCase{"12 repeats are 13 runs", 0.5f, 12, 0, 390, 13},
                      RepeatCase{"12 repeats then stop", 0.5f, 12, 0, 900, 13},
                      RepeatCase{"delay before the first run", 1.0f, 2, 0.5f, 30, 1},
                      RepeatCase{"after the delay, the interval", 1.0f, 2, 0.5f, 89, 1},
                      RepeatCase{"second run one interval after the delay", 1.0f, 2, 0.5f, 90, 2},
                      RepeatCase{"delay then three runs in all", 1.0f, 2, 0.5f, 600, 3},
                      RepeatCase{"interval shorter than a frame", 0.005f, kForever, 0, 30, 100},
                      RepeatCase{"interval of a third of a frame", 1.0f / 180, kForever, 0, 60, 180},
                      RepeatCase{"one-shot with delay, not yet", 0, 0, 0.5f, 29, 0},
                      RepeatCase{"one-shot with delay", 0, 0, 0.5f, 120, 1},
                      RepeatCase{"every frame", 0, kForever, 0, 10, 10},
                      RepeatCase{"every frame, three repeats", 0, 3, 0, 10, 4}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so everything else becomes an
        // underscore. The case names must still differ after that.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(SchedulerTest, SchedulingAnExistingKeyReplacesItAndRestartsItsTime) {
    std::vector<std::string> log;
    node->schedule([&](float) { log.push_back("first"); }, 0.5f, "key");
    frames(20);
    node->schedule([&](float) { log.push_back("second"); }, 0.5f, "key");
    // The first timer had 20 of its 30 frames behind it. Had the new one inherited them, it would
    // run after 10 more; it needs the full 30.
    frames(29);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"second"});
}

TEST_F(SchedulerTest, DueTimersRunInSchedulingOrder) {
    std::vector<std::string> log;
    // `key` is captured by value because the loop variable changes. All these timers fall due in
    // the same frame, so the log shows nothing but their order.
    for (const char* key : {"c", "a", "b"}) node->schedule([&log, key](float) { log.push_back(key); }, 0.5f, key);
    // Re-scheduling "c" makes it the newest.
    node->schedule([&](float) { log.push_back("c"); }, 0.5f, "c");
    Node* other = Node::create();
    scene()->addChild(other);
    // The same key on another node is a timer of its own and does not replace the "a" above.
    other->schedule([&](float) { log.push_back("other"); }, 0.5f, "a");
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "other"}));
}

TEST_F(SchedulerTest, CallbackMayCancelOrReArmItsOwnKey) {
    int cancelled = 0;
    node->schedule([&](float) { ++cancelled; node->unschedule("self"); }, 0, "self");
    frames(5);
    EXPECT_EQ(cancelled, 1);

    // Re-arming as a zero-delay one-shot runs once per frame, never twice in one update.
    int rearmed = 0;
    // Has to be a std::function so that the lambda can name itself. It is captured by reference
    // and must stay in scope while frames run.
    std::function<void(float)> again = [&](float) {
        ++rearmed;
        node->scheduleOnce(again, 0, "again");
    };
    node->scheduleOnce(again, 0, "again");
    frames(4);
    EXPECT_EQ(rearmed, 4);
    EXPECT_TRUE(node->isScheduled("again"));
}

TEST_F(SchedulerTest, PausedTargetDoesNotAdvance) {
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0.5f, "t");
    frames(15);
    node->pause();
    frames(120);
    EXPECT_EQ(runs, 0);
    node->resume();
    // The 15 frames before the pause still count: 15 + 14 = 29 is one short of 0.5 s, and one more
    // makes 30. The 120 paused frames add nothing.
    frames(14);
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, NodeTimersRunOnlyWhileInTheRunningSceneAndEndOnCleanup) {
    int runs = 0;
    Node* loose = Node::create();
    // Holds the node while it has no parent, both before it is added and between removals.
    RefPtr<Node> keep(loose);
    // With no interval given the timer runs every frame. It can be scheduled outside the scene but
    // waits until the node enters it.
    loose->schedule([&](float) { ++runs; }, "tick");
    frames(3);
    EXPECT_EQ(runs, 0);

    scene()->addChild(loose);
    frames(3);
    EXPECT_EQ(runs, 3);

    // Removed without clean-up: paused, and resumed when it comes back.
    loose->removeFromParentAndCleanup(false);
    frames(3);
    EXPECT_EQ(runs, 3);
    scene()->addChild(loose);
    frames(2);
    EXPECT_EQ(runs, 5);

    // Removal with clean-up deletes the timers, so adding the node again brings nothing back.
    loose->removeFromParent();
    EXPECT_FALSE(loose->isScheduled("tick"));
    scene()->addChild(loose);
    frames(3);
    EXPECT_EQ(runs, 5);
}

// Targets are identified by address, so two local integers will do. The fourth argument of the
// short form and the sixth of the long one start the timer paused.
TEST(SchedulerTargets, NonNodeTargetsAndPausedSchedulingWork) {
    Scheduler scheduler;
    int service = 0, model = 0;
    int serviceTarget = 0, modelTarget = 0;
    scheduler.schedule([&](float) { ++service; }, &serviceTarget, 0.25f, false, "poll");
    scheduler.schedule([&](float) { ++model; }, &modelTarget, 0.25f, Scheduler::REPEAT_FOREVER, 0, true, "save");
    for (int i = 0; i < 60; ++i) scheduler.update(1.0f / 60);
    EXPECT_EQ(service, 4);
    EXPECT_EQ(model, 0);
    EXPECT_TRUE(scheduler.isTargetPaused(&modelTarget));
    scheduler.resumeTarget(&modelTarget);
    // The paused second left no time behind: the timer needs its full 0.25 s, or 15 frames, after
    // resuming.
    for (int i = 0; i < 15; ++i) scheduler.update(1.0f / 60);
    EXPECT_EQ(model, 1);
    scheduler.unscheduleAllForTarget(&serviceTarget);
    EXPECT_FALSE(scheduler.isScheduled("poll", &serviceTarget));
    EXPECT_TRUE(scheduler.isScheduled("save", &modelTarget));
}

}  // namespace
