#pragma once
// The application object: the game derives from it. The front end (desktop program or test) calls
// the three callbacks; there is one current application at a time.
namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();   // the most recently created, or null

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Called before the view is created, to request context attributes.
    virtual void initGLContextAttrs() {}
};

}  // namespace engine
