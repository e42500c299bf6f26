#pragma once
// The frame loops of the desktop program: in a window (real time, sound, mouse) or headless (no
// window, no sound, a virtual clock stepping as fast as it goes).
#include "desktop/Options.h"

// The program's exit status: 0 when it ran, 1 when the window, the sound or the screenshot failed.
int runWindowed(const DesktopOptions& options);
int runHeadless(const DesktopOptions& options);
