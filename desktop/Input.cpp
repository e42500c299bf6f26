/*
 * Translates SDL events into touches, edit box input and background switches. handle offers typing
 * to the focused edit box first and sends the rest through a switch, where window positions become
 * design points before the director's dispatcher gets them. _pressed pairs each BEGAN with one
 * ENDED or CANCELLED, and _background holds back new presses.
 */
#include "desktop/Input.h"

#include "desktop/ViewMapping.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/ui/EditBox.h"

using engine::Director;
using Code = engine::EventTouch::EventCode;

namespace {

// Mouse positions come in window units, so the mapping takes the window's size and not the
// renderer's output size, which can be larger on a high-density display.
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

// A focused box swallows keys it has no use for as well, so typing a b does not also send the game
// to the background.
bool Input::handleEditing(const SDL_Event& event) {
    engine::EditBox* box = engine::EditBox::getFocused();
    if (!box) return false;
    if (event.type == SDL_TEXTINPUT) {
        box->insertText(event.text.text);
    } else if (event.type == SDL_KEYDOWN) {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_BACKSPACE) box->deleteBackward();
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) box->sendReturn();
    }
    return true;
}

bool Input::handle(const SDL_Event& event, SDL_Window* window) {
    const bool typing = event.type == SDL_TEXTINPUT || event.type == SDL_KEYDOWN;
    // In the background the box is passed over, so B still reaches the switch and can bring the
    // game back.
    if (typing && !_background && handleEditing(event)) return true;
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
            // The release counts in the background too, so a press begun before the switch still
            // gets its ENDED.
            if (event.button.button == SDL_BUTTON_LEFT && _pressed) {
                _pressed = false;
                touch(Code::ENDED, window, event.button.x, event.button.y);
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) setBackground(false);
            // A finger that leaves with the focus is cancelled, as when a phone call takes the screen.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _pressed) {
                _pressed = false;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                touch(Code::CANCELLED, window, x, y);
            }
            break;
        case SDL_KEYDOWN:
            // Key repeats are skipped; holding B down would otherwise flip the state over and
            // over.
            if (event.key.keysym.sym == SDLK_b && !event.key.repeat) setBackground(!_background);
            break;
        default:
            break;
    }
    return true;
}

void Input::setBackground(bool background) {
    // Minimising after B, or restoring a game already in front, must not notify the application a
    // second time.
    if (background == _background) return;
    _background = background;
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
