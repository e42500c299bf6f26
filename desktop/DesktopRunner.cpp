#include "desktop/DesktopRunner.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/LevelLoading.h"
#include "app/LoadingScene.h"
#include "desktop/BackgroundNotice.h"
#include "desktop/DesktopQVUtils.h"
#include "desktop/Input.h"
#include "desktop/MixerAudio.h"
#include "desktop/Screenshot.h"
#include "desktop/SdlRenderer.h"
#include "desktop/Startup.h"
#include "desktop/ViewMapping.h"
#include "engine/audio/Audio.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "server/Server.h"
#include "ui/DevelopmentScreens.h"

using engine::Director;

namespace {

// Ends the run: transfers still in flight are cut off first, so no worker thread posts its reply to
// a director that is being torn down, and quitting never waits out a time-out.
void shutDown() {
    engine::HttpClient::getInstance()->cancelAll();
    engine::Downloader::getInstance()->cancelAll();
    Director::reset();
    stopGame();
}

bool frameLimitReached(const DesktopOptions& options, long framesRun) {
    return options.frames > 0 && framesRun >= options.frames;
}

// Draws the running scene once more into an off-screen picture of `pixels` and saves it.
bool screenshotOffscreen(const engine::Size& pixels, const std::string& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width),
                                                          static_cast<int>(pixels.height), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::string error = SDL_GetError();
    bool ok = false;
    if (renderer) {
        {
            SdlRenderer drawing(renderer);
            Director::getInstance()->setRenderer(&drawing);
            Director::getInstance()->drawScene();
            Director::getInstance()->setRenderer(nullptr);
            ok = saveScreenshot(renderer, file, &error);
        }
        SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
    if (!ok) std::cerr << "screenshot failed: " << error << std::endl;
    return ok;
}

engine::Size screenSize() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {1280, 800};
    return {usable.w * 0.95f, usable.h * 0.95f};
}

// The game's launch; for --level, the level then opens through the loading scene in place of the
// first scene (the map or the login, no life taken), with the --show screen over it; otherwise
// for --show, the named screen stands alone over an empty scene once the handshake is answered.
void startGameOrScreen(const DesktopOptions& options) {
    startGame();
    auto* director = Director::getInstance();
    if (options.level > 0) {
        director->replaceScene(LevelLoading::create(options.level - 1, false, false, false));
        // A screen over the level waits for its board to settle.
        if (!options.show.empty()) showDevelopmentScreen(options.show);
        return;
    }
    if (options.show.empty()) return;
    // Screens that follow the server clock are shown as a player sees them: after the launch's
    // handshake has been answered (or has failed).
    engine::HttpClient::getInstance()->waitForAll();
    director->replaceScene(engine::Scene::create());
    director->mainLoop(0);   // the empty scene takes over before the game's first scene can move on
    showDevelopmentScreen(options.show);
}

}  // namespace

int runHeadless(const DesktopOptions& options) {
    DesktopQVUtils javaHelper;
    startGameOrScreen(options);
    auto* director = Director::getInstance();
    const float dt = static_cast<float>(director->getAnimationInterval());
    for (long n = 0; !frameLimitReached(options, n) && !director->isEnded(); ++n) director->mainLoop(dt);
    // The virtual clock outruns the network: the replies already asked for arrive before the run
    // ends, so a short run still ends with its handshake answered.
    engine::HttpClient::getInstance()->waitForAll();
    director->mainLoop(0);
    std::cerr << (Server::getServerTime() > 0 ? "server clock set" : "no server clock") << std::endl;
    int status = 0;
    if (!options.screenshot.empty()) {
        const auto* view = director->getOpenGLView();
        const engine::Size frame = view ? view->getFrameSize() : options.device;
        status = screenshotOffscreen(frame, options.screenshot) ? 0 : 1;
    }
    shutDown();
    return status;
}

int runWindowed(const DesktopOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "cannot open a window: " << SDL_GetError() << std::endl;
        return 1;
    }
    const engine::Size window = fitWindow(options.device, screenSize());
    SDL_Window* sdlWindow = SDL_CreateWindow("Marivell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             static_cast<int>(window.width), static_cast<int>(window.height),
                                             SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* sdlRenderer = nullptr;
    if (sdlWindow) {
        sdlRenderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer) {
        std::cerr << "cannot open a window: " << SDL_GetError() << std::endl;
        if (sdlWindow) SDL_DestroyWindow(sdlWindow);
        SDL_Quit();
        return 1;
    }

    int status = 0;
    {
        engine::Audio::set(std::make_unique<MixerAudio>());
        DesktopQVUtils javaHelper;
        SdlRenderer drawing(sdlRenderer);
        auto* director = Director::getInstance();
        director->setRenderer(&drawing);
        startGameOrScreen(options);

        Input input;
        const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        bool running = true;
        for (long n = 0; running && !frameLimitReached(options, n) && !director->isEnded(); ++n) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) running = input.handle(event, sdlWindow) && running;
            if (!running) break;

            const Uint64 now = SDL_GetPerformanceCounter();
            const float elapsed = static_cast<float>(now - last) / static_cast<float>(ticksPerSecond);
            last = now;
            const bool animating = director->isAnimating();
            director->mainLoop(std::min(elapsed, 0.1f));   // a long stall is not a leap in game time
            if (input.inBackground()) {
                drawBackgroundNotice(drawing);
                SDL_RenderPresent(sdlRenderer);
            } else if (animating) {
                SDL_RenderPresent(sdlRenderer);
            }

            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            const double wait = director->getAnimationInterval() - spent;
            if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
        if (!options.screenshot.empty()) {
            // The last frame drawn again, read back before it is presented.
            director->drawScene();
            std::string error;
            if (!saveScreenshot(sdlRenderer, options.screenshot, &error)) {
                std::cerr << "screenshot failed: " << error << std::endl;
                status = 1;
            }
        }
        director->setRenderer(nullptr);
        shutDown();
        engine::Audio::set(nullptr);
    }
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(sdlWindow);
    SDL_Quit();
    return status;
}
