#pragma once
// Applies the command line to the platform before anything runs: the asset and writable folders,
// the language, the settings, the device frame, the random device's seed.
#include <string>

#include "desktop/Options.h"

// False with `error` set when the program cannot start: no settings file or an unusable one, or a
// data folder that cannot be created or written. Nothing in the data folder is touched then.
// `programFolder` is where the executable lives (the default asset folder is "assets" next to it).
bool applyOptions(const DesktopOptions& options, const std::string& programFolder, std::string* error);

// Starts the game as the phone's engine does: the start function, the context attributes the game
// asks for, then its launch (which makes the view titled "Marivell" from the device frame).
void startGame();
// Destroys the game's application object; its audio shuts down with it.
void stopGame();
