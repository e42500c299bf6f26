#pragma once
// Turns SDL's mouse and keyboard events into the game's input: the left mouse button is the finger;
// typed text goes to the edit box being edited; minimising the window or the B key sends the game
// to the background, restoring it or the B key again brings it back.
#include <SDL.h>

class Input {
public:
    // Handles one event; false when the program should quit (the window was closed).
    bool handle(const SDL_Event& event, SDL_Window* window);
    bool inBackground() const { return _background; }

private:
    void setBackground(bool background);
    // Typing into the edit box being edited; false when no box is being edited.
    static bool handleEditing(const SDL_Event& event);
    bool _pressed = false;
    bool _background = false;
};
