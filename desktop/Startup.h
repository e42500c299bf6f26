#pragma once
// Applies the command line to the platform before anything runs: the asset and writable folders,
// the language, the settings, the device frame.
#include <string>

#include "desktop/Options.h"

// False with `error` set when the program cannot start (a settings file that is named but unusable).
// `programFolder` is where the executable lives (the default asset folder is "assets" next to it).
bool applyOptions(const DesktopOptions& options, const std::string& programFolder, std::string* error);

// Stands in for the game's start until it has one: the view with the game's design size, and an
// empty scene.
void startEmptyGame();
