#pragma once
// Screens the desktop program can open for development ("--show NAME"): the popups of this folder
// alone over an empty scene, and those the folders above register, some of which open over the
// level that "--level" opens.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

enum class ScreenPlace {
    Alone,       // over an empty scene
    OverLevel,   // over the level opened with --level, once its board has settled
};

// Adds a screen; `open` answers false when it cannot be shown. A name already known keeps its
// first entry.
void registerDevelopmentScreen(const std::string& name, ScreenPlace place, std::function<bool()> open);

// The names showDevelopmentScreen knows, in the order they were added (this folder's first).
std::vector<std::string> developmentScreenNames();

// Whether showDevelopmentScreen knows the name.
bool isDevelopmentScreen(const std::string& name);
// Whether the screen opens over a level, so that it needs one.
bool developmentScreenNeedsLevel(const std::string& name);

// Opens the named screen; false when the name is unknown, no scene runs or the screen cannot be
// built. A screen over a level may show itself only frames later.
bool showDevelopmentScreen(const std::string& name);

// Adds a built screen over the running scene; false when there is no scene or no screen.
bool addToRunningScene(engine::Node* screen);
