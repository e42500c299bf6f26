#pragma once
// The scene manager and frame loop.
//
// One frame (`mainLoop(dt)`), in order: functions posted to the main thread, the scheduler's timers,
// the actions, a pending scene replacement, the autorelease pool, drawing. While the frame loop is
// stopped (`stopAnimation`) mainLoop does nothing at all.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;

class Director {
public:
    static Director* getInstance();
    // Tears everything down (scenes, timers, actions, listeners, view, posted work, pool) and
    // leaves a fresh director: tests call it between cases.
    static void reset();
    // The director if one exists and is not being torn down; never creates one (destructors use it).
    static Director* existingInstance();

    void runWithScene(Scene* scene);
    // Takes effect at the next frame's scene step (the old scene's exit hooks run then).
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;

    void mainLoop(float dt);
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return _animating; }
    // Asks the front end to quit after this frame.
    void end() { _ended = true; }
    bool isEnded() const { return _ended; }

    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    uint64_t getTotalFrames() const { return _totalFrames; }
    // Seconds of frame time since the start (sum of the dt of every frame that ran).
    double getTotalTime() const { return _totalTime; }

    void setContentScaleFactor(float scale) { _contentScaleFactor = scale; }
    float getContentScaleFactor() const { return _contentScaleFactor; }

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const;
    // The design size in points, and in pixels at the content scale (the view's frame size in
    // pixels is GLView::getFrameSize).
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // Not owned; null draws nothing.
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    // Draws the running scene now through the renderer (mainLoop does this at the end of a frame).
    void drawScene();

    // Thread-safe: runs `fn` on the main thread at the start of the next frame.
    void runOnMainThread(std::function<void()> fn);

    ~Director();

private:
    Director();
    void setNextScene();
    void tearDown();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    struct MainThreadQueue;
    std::unique_ptr<MainThreadQueue> _mainThreadQueue;
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    RefPtr<GLView> _view;
    Renderer* _renderer = nullptr;
    bool _animating = true;
    bool _ended = false;
    double _animationInterval = 1.0 / 60;
    float _contentScaleFactor = 1;
    uint64_t _totalFrames = 0;
    double _totalTime = 0;
};

// Texture options the game sets at launch. Our own assets need no PVR reader, so these only keep
// the values.
struct TextureOptions {
    static void setPVRImagesHavePremultipliedAlpha(bool premultiplied);
    static bool getPVRImagesHavePremultipliedAlpha();
    static void setPvrEncryptionKey(uint32_t part1, uint32_t part2, uint32_t part3, uint32_t part4);
    static void getPvrEncryptionKey(uint32_t key[4]);
};

}  // namespace engine
