#pragma once
// The game's start function and the one application object it holds.
#include "app/AppDelegate.h"

// Writes the start line to the debug log and creates the application object, destroying any
// earlier one first, so a second start in the same process begins from a fresh object.
AppDelegate* startApplication(AppDelegate::ServerLink server = AppDelegate::defaultServerLink());
// Destroys the held application object (the front end quits; tests end).
void destroyApplication();
