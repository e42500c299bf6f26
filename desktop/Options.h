#pragma once
// The desktop program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct DesktopOptions {
    bool help = false;              // print the usage and quit
    bool headless = false;          // no window, no sound, virtual clock, as fast as it goes
    long frames = 0;                // quit after this many frames; 0 runs until the window closes
    std::string screenshot;         // PNG of the last frame
    std::string assets;             // the runtime asset folder
    std::string settings;           // the settings file ("" = the usual lookup)
    std::string data;               // the writable folder
    std::string language;           // "en", "zh" or "" for the device's
    std::string show;               // a known screen to open instead of the game
    engine::Size device{1080, 1920};   // the device frame in pixels
    int level = 0;                  // a level number (1 … 800) opened straight after start-up; 0 = none
    std::optional<uint32_t> seed;   // what the random device answers for the whole run
};

// Parses the arguments after the program name. On failure returns nullopt and sets `error`.
std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& args, std::string* error);

// The usage text printed for --help and after a bad argument: every option and the screens --show takes.
std::string usageText();

// Where the writable folder goes without --data: $XDG_DATA_HOME/marivell, else
// $HOME/.local/share/marivell.
std::string defaultDataFolder();
