#pragma once
// Turns SDL's mouse and keyboard events into the game's input: the left mouse button is the finger,
// the B key sends the game to the background and back (to try the lifecycle by hand).
#include <SDL.h>

class Input {
public:
    // Handles one event; false when the program should quit (the window was closed).
    bool handle(const SDL_Event& event, SDL_Window* window);

private:
    void toggleBackground();
    bool _pressed = false;
    bool _background = false;
};
