#include "ui/DevelopmentScreens.h"

#include <functional>
#include <vector>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "ui/HelpLayer.h"
#include "ui/SettingLayer.h"

using namespace engine;

namespace {

struct Screen {
    const char* name;
    std::function<Node*()> build;
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> known = {
        {"settings", [] { return static_cast<Node*>(SettingLayer::create()); }},
        {"help", [] { return static_cast<Node*>(HelpLayer::create()); }},
    };
    return known;
}

}  // namespace

std::vector<std::string> developmentScreenNames() {
    std::vector<std::string> names;
    for (const Screen& screen : screens()) names.push_back(screen.name);
    return names;
}

bool isDevelopmentScreen(const std::string& name) {
    for (const Screen& screen : screens())
        if (name == screen.name) return true;
    return false;
}

bool showDevelopmentScreen(const std::string& name) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return false;
    for (const Screen& screen : screens()) {
        if (name != screen.name) continue;
        Node* built = screen.build();
        if (!built) return false;
        scene->addChild(built);
        return true;
    }
    return false;
}
