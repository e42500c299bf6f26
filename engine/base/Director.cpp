/*
 * Owns the scheduler, actions, event dispatcher and scenes, and advances them once per mainLoop
 * call. A scene change asked for while a scene runs waits in _nextScene until the timers and
 * actions of a frame are done, so the code that asked is not torn down under itself. Only the
 * queue of posted functions is guarded by a lock; the rest belongs to the thread that runs the
 * loop.
 */
#include "engine/base/Director.h"

#include <mutex>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/base/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
Director* g_director = nullptr;
// True only while the director is being deleted; existingInstance then returns null to destructors
// that ask for it.
bool g_tearingDown = false;
}  // namespace

struct Director::MainThreadQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> functions;

    // Swaps the list out under the lock, so the functions run or die without it. One of them can
    // therefore post again without a deadlock, and the new function waits for the next frame.
    std::vector<std::function<void()>> take() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::function<void()>> out;
        out.swap(functions);
        return out;
    }
};

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()),
      _mainThreadQueue(std::make_unique<MainThreadQueue>()) {}

Director::~Director() = default;

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

Director* Director::existingInstance() { return g_tearingDown ? nullptr : g_director; }

void Director::reset() {
    if (!g_director) return;
    // Runs before the flag is set, so exit hooks can still reach the director through
    // existingInstance.
    g_director->tearDown();
    // Whatever the members still hold dies with them; destructors must not reach back in.
    g_tearingDown = true;
    delete g_director;
    g_director = nullptr;
    g_tearingDown = false;
    GLView::resetDefaults();
}

void Director::tearDown() {
    // The game's exit hooks run as on a scene replacement, while the director still works.
    if (RefPtr<Scene> scene = _runningScene) {
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
    }
    _runningScene = nullptr;
    _nextScene = nullptr;
    // Destroying posted work, timers, actions or listeners may free nodes whose destructors reach
    // back into these; each of them finishes its own bookkeeping before releasing anything.
    _mainThreadQueue->take();
    _scheduler->unscheduleAll();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    _view = nullptr;
    AutoreleasePool::getInstance().drain();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    // The first scene is entered at once; with one already running, the call becomes a deferred
    // replacement.
    if (_runningScene) {
        replaceScene(scene);
        return;
    }
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!_runningScene) {
        runWithScene(scene);
        return;
    }
    // A later request in the same frame overrides this one, and the overridden scene is not
    // entered.
    _nextScene = scene;
}

Scene* Director::getRunningScene() const { return _runningScene.get(); }

void Director::setNextScene() {
    // The request is taken out before the hooks run, so a replaceScene made by a hook is kept for
    // the next frame.
    RefPtr<Scene> next = std::move(_nextScene);
    _nextScene = nullptr;
    // Replacing the running scene with itself runs no exit or enter hooks.
    if (next == _runningScene) return;
    // This reference keeps the old scene alive until the function returns, after the new scene has
    // entered.
    RefPtr<Scene> old = _runningScene;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    // Set before onEnter, so the entering scene already finds itself as the running one.
    _runningScene = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::mainLoop(float dt) {
    // Posted functions stay queued while stopped, and the frame and time totals stand still.
    if (!_animating) return;
    for (auto& function : _mainThreadQueue->take()) function();
    _scheduler->update(dt);
    // Actions follow the scheduler's time scale: at 0.5 a dt of 0.02 advances them by 0.01, while
    // _totalTime still grows by 0.02.
    _actionManager->update(dt * _scheduler->getTimeScale());
    if (_nextScene) setNextScene();
    AutoreleasePool::getInstance().drain();
    drawScene();
    ++_totalFrames;
    _totalTime += dt;
}

void Director::stopAnimation() { _animating = false; }
void Director::startAnimation() { _animating = true; }

void Director::setOpenGLView(GLView* view) { _view = view; }
GLView* Director::getOpenGLView() const { return _view.get(); }

Size Director::getWinSize() const {
    // Without a view the default frame size is used, so layout code can ask for a size before a
    // view is set.
    return _view ? _view->getDesignResolutionSize() : GLView::getDefaultFrameSize();
}

Size Director::getWinSizeInPixels() const { return getWinSize() * _contentScaleFactor; }

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : getWinSize(); }
Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }

void Director::drawScene() {
    if (!_renderer || !_runningScene) return;
    RefPtr<Scene> scene = _runningScene;
    _renderer->beginFrame(Rect(getVisibleOrigin(), getVisibleSize()));
    scene->visit(*_renderer, AffineTransform::identity());
    _renderer->endFrame();
}

void Director::runOnMainThread(std::function<void()> fn) {
    // Empty functions are dropped here, because calling one in mainLoop would throw.
    if (!fn) return;
    std::lock_guard<std::mutex> lock(_mainThreadQueue->mutex);
    _mainThreadQueue->functions.push_back(std::move(fn));
}

namespace {
bool g_pvrPremultiplied = false;
uint32_t g_pvrKey[4] = {0, 0, 0, 0};
}  // namespace

void TextureOptions::setPVRImagesHavePremultipliedAlpha(bool premultiplied) { g_pvrPremultiplied = premultiplied; }
bool TextureOptions::getPVRImagesHavePremultipliedAlpha() { return g_pvrPremultiplied; }

void TextureOptions::setPvrEncryptionKey(uint32_t part1, uint32_t part2, uint32_t part3, uint32_t part4) {
    g_pvrKey[0] = part1;
    g_pvrKey[1] = part2;
    g_pvrKey[2] = part3;
    g_pvrKey[3] = part4;
}

// The caller must provide room for four values; the array parameter is really a plain pointer.
void TextureOptions::getPvrEncryptionKey(uint32_t key[4]) {
    for (int i = 0; i < 4; ++i) key[i] = g_pvrKey[i];
}

}  // namespace engine
