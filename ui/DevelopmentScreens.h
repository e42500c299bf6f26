#pragma once
// Screens the desktop program can open over an empty scene for development ("--show NAME").
#include <string>
#include <vector>

// The names showDevelopmentScreen knows, in a fixed order.
std::vector<std::string> developmentScreenNames();

// Whether showDevelopmentScreen knows the name.
bool isDevelopmentScreen(const std::string& name);

// Opens the named screen on the running scene; false when the name is unknown, no scene runs or
// the screen cannot be built.
bool showDevelopmentScreen(const std::string& name);
