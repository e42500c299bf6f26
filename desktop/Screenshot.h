#pragma once
// Writes what a renderer has drawn (before it is presented) as a PNG file.
#include <SDL.h>

#include <string>

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string* error);
