// The frame loop: the order of one frame's work, the stopped loop, posting from other threads.
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine_core/Probes.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Logs one "draw" at the start of each drawn frame; the other drawing calls keep the base
// behaviour.
class LoggingRenderer : public Renderer {
public:
    explicit LoggingRenderer(Log* log) : _log(log) {}
    void beginFrame(const Rect&) override { _log->push_back("draw"); }
private:
    Log* _log;
};

// Logs "scene" when it enters, which marks the moment in the frame at which a requested scene
// change takes effect.
class EnteringScene : public Scene {
public:
    static EnteringScene* create(Log* log) {
        auto* scene = createAutoreleased<EnteringScene>();
        scene->_log = log;
        return scene;
    }
    void onEnter() override { Scene::onEnter(); _log->push_back("scene"); }
private:
    Log* _log = nullptr;
};

// Logs from its destructor. Autoreleased and kept by nobody, it dies when the pool is drained and
// so marks that point of the frame.
class Pooled : public Ref {
public:
    explicit Pooled(Log* log) : _log(log) {}
    ~Pooled() override { _log->push_back("pool"); }
private:
    Log* _log;
};

class DirectorTest : public HarnessTest {
protected:
    Director* director() { return Director::getInstance(); }
    Log log;
};

// The pieces of work are registered in a different order (action, timer, posted) from the one
// expected, so the log can only match if the loop itself sets the order.
TEST_F(DirectorTest, OneFrameRunsPostedWorkTimersActionsSceneChangePoolAndDrawingInOrder) {
    LoggingRenderer renderer(&log);
    director()->setRenderer(&renderer);
    Node* node = Node::create();
    scene()->addChild(node);
    frames(1);
    // Drops the "draw" left by the settling frame above, so that the log covers a single frame.
    log.clear();

    node->runAction(ProbeAction::create(0, [&] { log.push_back("action"); }));
    node->scheduleOnce([&](float) { log.push_back("timer"); }, 0, "t");
    director()->runOnMainThread([&] { log.push_back("posted"); });
    // This only requests the change. The old scene stays until timers and actions have run, which
    // is why the node on it still gets both in this frame.
    director()->replaceScene(EnteringScene::create(&log));
    (new Pooled(&log))->autorelease();
    frames(1);
    EXPECT_EQ(log, (Log{"posted", "timer", "action", "scene", "pool", "draw"}));
    // The renderer is a local, so the director must let go of its pointer before the test returns.
    director()->setRenderer(nullptr);
}

TEST_F(DirectorTest, NothingRunsWhileTheFrameLoopIsStopped) {
    int timer = 0, posted = 0;
    scene()->schedule([&](float) { ++timer; }, "t");
    director()->stopAnimation();
    // Work posted while the loop is stopped is kept, not dropped: it runs once when the loop
    // starts again.
    director()->runOnMainThread([&] { ++posted; });
    uint64_t framesBefore = director()->getTotalFrames();
    frames(10);
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(director()->getTotalFrames(), framesBefore);
    director()->startAnimation();
    // The timer has no interval and so fires once a frame, giving 2. The posted work runs only in
    // the first of these frames.
    frames(2);
    EXPECT_EQ(timer, 2);
    EXPECT_EQ(posted, 1);
    // The ten stopped frames add no time, so the total is 2/60 s, about 0.0333.
    EXPECT_NEAR(director()->getTotalTime(), 2.0 / 60, 1e-6);
}

TEST_F(DirectorTest, WorkPostedFromOtherThreadsRunsOnTheNextFrameInOrder) {
    std::vector<int> order;
    std::thread worker([&] {
        // i is captured by value, since the loop variable is long gone when the work runs on the
        // main thread.
        for (int i = 0; i < 100; ++i) director()->runOnMainThread([&order, i] { order.push_back(i); });
    });
    // Joined before any frame runs, so all 100 items are queued. The worker only posts; the vector
    // itself is touched by the main thread alone.
    worker.join();
    EXPECT_TRUE(order.empty());
    // Work posted by posted work waits for the frame after.
    director()->runOnMainThread([&] { director()->runOnMainThread([&] { order.push_back(-1); }); });
    // Runs 101 items, the 100 numbers and the outer lambda. The lambda's own post lands in the
    // queue for the next frame, so the size is 100 and not 101.
    frames(1);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    frames(1);
    EXPECT_EQ(order.back(), -1);
}

TEST_F(DirectorTest, DrawsTheVisibleRectAndTheTreeInDrawingOrderSkippingHiddenNodes) {
    RecordingRenderer renderer;
    director()->setRenderer(&renderer);
    // The red channel serves as a label that tells which layer made a fill.
    auto colour = [](uint8_t r) { return Color4B(r, 0, 0, 255); };
    LayerColor* parent = LayerColor::create(colour(1), 10, 10);
    parent->addChild(LayerColor::create(colour(2), 10, 10), 1);
    parent->addChild(LayerColor::create(colour(3), 10, 10), -1);
    parent->addChild(LayerColor::create(colour(4), 10, 10), 0);
    LayerColor* hidden = LayerColor::create(colour(5), 10, 10);
    hidden->addChild(LayerColor::create(colour(6), 10, 10));
    // Hiding the layer must leave out its child as well, so neither 5 nor 6 may appear among the
    // fills.
    hidden->setVisible(false);
    parent->addChild(hidden);
    scene()->addChild(parent);
    frames(1);
    // Children with negative z come before their parent and the others after it by rising z: 3 (z
    // -1), 1 (the parent), 4 (z 0), 2 (z 1).
    EXPECT_EQ(renderer.fills, (std::vector<Color4B>{colour(3), colour(1), colour(4), colour(2)}));
    // The frame is 1080 x 1920, so the scale is 1920 / 1366 and the visible width 1080 / 1.40556 =
    // 768.375. That is 0.375 wider than the design, half of it on each side, hence the origin of
    // -0.1875.
    EXPECT_NEAR(renderer.visible.origin.x, -0.1875f, 1e-3);
    EXPECT_NEAR(renderer.visible.size.width, 768.375f, 1e-3);
    EXPECT_FLOAT_EQ(renderer.visible.size.height, 1366);
    director()->setRenderer(nullptr);
}

TEST_F(DirectorTest, ColourLayersDrawAtDisplayedOpacityAndGradientsTopToBottom) {
    RecordingRenderer renderer;
    director()->setRenderer(&renderer);
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 204));
    // Without the cascade the inner layer would keep its own alpha of 255 and ignore the opacity
    // set on its parent.
    dim->setCascadeOpacityEnabled(true);
    dim->setOpacity(102);
    LayerColor* inner = LayerColor::create(Color4B(10, 20, 30, 255), 50, 60);
    inner->setPosition(5, 6);
    dim->addChild(inner);
    scene()->addChild(dim);
    frames(1);
    ASSERT_EQ(renderer.fills.size(), 2u);
    // setOpacity replaces the 204 given at creation and does not multiply with it. The inner layer
    // then shows 255 x 102 / 255 = 102.
    EXPECT_EQ(renderer.fills[0], Color4B(0, 0, 0, 102));
    EXPECT_EQ(renderer.fills[1], Color4B(10, 20, 30, 102));
    // A layer created without a size covers the whole design area. The inner one is reported in
    // the same space, moved by its position.
    EXPECT_EQ(renderer.fillRects[0], Rect(0, 0, 768, 1366));
    EXPECT_EQ(renderer.fillRects[1], Rect(5, 6, 50, 60));
    director()->setRenderer(nullptr);

    // Keeps just the two colours of the last gradient drawn, which is all the checks below read.
    struct GradientProbe : Renderer {
        void fillGradient(const AffineTransform&, const Rect&, const Color4B& t, const Color4B& b) override {
            top = t;
            bottom = b;
        }
        Color4B top, bottom;
    } gradientRenderer;
    LayerGradient* gradient = LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 128));
    gradient->setOpacity(128);
    gradientRenderer.beginFrame(Rect());
    // Visited directly with the identity transform, so neither the scene nor the frame loop plays
    // a part in the result.
    gradient->visit(gradientRenderer, AffineTransform::identity());
    // Opacity scales the alpha of each end: 255 x 128 / 255 = 128 at the top and 128 x 128 / 255 =
    // 64.25, cut to 64, at the bottom.
    EXPECT_EQ(gradientRenderer.top, Color4B(255, 0, 0, 128));
    EXPECT_EQ(gradientRenderer.bottom, Color4B(0, 0, 255, 64));
}

}  // namespace
