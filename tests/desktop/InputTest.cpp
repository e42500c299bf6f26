// The keyboard and window side of the desktop input: the lifecycle from minimising and the B key,
// and typing into the edit box being edited.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "desktop/Input.h"
#include "engine/base/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

class RecordingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event typed(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

class InputTest : public HarnessTest {
protected:
    void send(const SDL_Event& event) { EXPECT_TRUE(input.handle(event, nullptr)); }
    RecordingApplication app;
    Input input;
};

TEST_F(InputTest, MinimisingAndTheBKeyMoveTheGameToTheBackgroundAndBackOnce) {
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(input.inBackground());   // the window then shows how to come back
    send(keyDown(SDLK_b));   // the B key brings it back, as restoring does
    EXPECT_FALSE(input.inBackground());
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    send(keyDown(SDLK_b));
    EXPECT_TRUE(input.inBackground());
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(input.inBackground());
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
}

TEST_F(InputTest, TypingGoesToTheEditBoxBeingEditedAndNotToTheLifecycle) {
    EditBox* box = EditBox::create(Size(300, 60), nullptr);
    scene()->addChild(box);
    send(typed("lost"));   // nothing is being edited yet
    box->attachWithIME();

    send(typed("b"));
    send(keyDown(SDLK_b));   // the key of the letter just typed, not the background key
    send(typed("\xC3\xA9t\xC3\xA9"));
    send(keyDown(SDLK_BACKSPACE));
    EXPECT_EQ(box->getText(), "b\xC3\xA9t");
    EXPECT_TRUE(app.calls.empty());

    send(keyDown(SDLK_RETURN));
    EXPECT_FALSE(box->isEditing());
    send(keyDown(SDLK_b));
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background"}));
}

}  // namespace
