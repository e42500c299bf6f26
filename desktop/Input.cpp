#include "desktop/Input.h"

#include "desktop/ViewMapping.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"

using engine::Director;
using Code = engine::EventTouch::EventCode;

namespace {

engine::Vec2 designPoint(SDL_Window* window, int x, int y) {
    auto* director = Director::getInstance();
    ViewMapping mapping;
    mapping.visible = engine::Rect(director->getVisibleOrigin(), director->getVisibleSize());
    SDL_GetWindowSize(window, &mapping.pixelWidth, &mapping.pixelHeight);
    return mapping.toDesign(static_cast<float>(x), static_cast<float>(y));
}

void touch(Code code, SDL_Window* window, int x, int y) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(code, 0, designPoint(window, x, y));
}

}  // namespace

bool Input::handle(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !_pressed && !_background) {
                _pressed = true;
                touch(Code::BEGAN, window, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (_pressed) touch(Code::MOVED, window, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && _pressed) {
                _pressed = false;
                touch(Code::ENDED, window, event.button.x, event.button.y);
            }
            break;
        case SDL_WINDOWEVENT:
            // A finger that leaves with the focus is cancelled, as when a phone call takes the screen.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _pressed) {
                _pressed = false;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                touch(Code::CANCELLED, window, x, y);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_b && !event.key.repeat) toggleBackground();
            break;
        default:
            break;
    }
    return true;
}

void Input::toggleBackground() {
    _background = !_background;
    auto* app = engine::Application::getInstance();
    auto* director = Director::getInstance();
    if (_background) {
        if (app) app->applicationDidEnterBackground();
        else director->stopAnimation();
    } else {
        if (app) app->applicationWillEnterForeground();
        else director->startAnimation();
    }
}
