/*
 * Keeps one list of named screens, each with a function that opens it, and answers every question
 * about a name by searching that list. The list starts with the screens built in here, and
 * registration appends to it.
 */
#include "ui/DevelopmentScreens.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "ui/HelpLayer.h"
#include "ui/SettingLayer.h"

using namespace engine;

namespace {

struct Screen {
    std::string name;
    ScreenPlace place;
    std::function<bool()> open;
};

// Built on the first call, so the list is ready however early another part of the program
// registers a screen.
std::vector<Screen>& screens() {
    static std::vector<Screen> known = {
        {"settings", ScreenPlace::Alone, [] { return addToRunningScene(SettingLayer::create()); }},
        {"help", ScreenPlace::Alone, [] { return addToRunningScene(HelpLayer::create()); }},
    };
    return known;
}

// The pointer leads into the vector and may dangle once another screen is registered, so use it at
// once and don't keep it.
const Screen* find(const std::string& name) {
    const auto& known = screens();
    const auto it = std::find_if(known.begin(), known.end(), [&](const Screen& screen) { return screen.name == name; });
    return it == known.end() ? nullptr : &*it;
}

}  // namespace

void registerDevelopmentScreen(const std::string& name, ScreenPlace place, std::function<bool()> open) {
    if (find(name) || !open) return;
    screens().push_back({name, place, std::move(open)});
}

std::vector<std::string> developmentScreenNames() {
    std::vector<std::string> names;
    for (const Screen& screen : screens()) names.push_back(screen.name);
    return names;
}

bool isDevelopmentScreen(const std::string& name) { return find(name) != nullptr; }

bool developmentScreenNeedsLevel(const std::string& name) {
    const Screen* screen = find(name);
    return screen && screen->place == ScreenPlace::OverLevel;
}

bool showDevelopmentScreen(const std::string& name) {
    const Screen* screen = find(name);
    // Checked before opening, so no screen is built when there is no scene to hold it.
    if (!screen || !Director::getInstance()->getRunningScene()) return false;
    return screen->open();
}

bool addToRunningScene(Node* screen) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || !screen) return false;
    scene->addChild(screen);
    return true;
}
