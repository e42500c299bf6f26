#include "map/PrelevelDevelopmentScreens.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "map/LevelSelectedLayer.h"
#include "map/SectionRewardLayer.h"
#include "model/Passed.h"
#include "screens/RankListLayer.h"
#include "ui/DevelopmentScreens.h"

namespace {

constexpr int kFirstSectionLastLevel = 14;

bool showAlone(engine::Node* screen) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!screen || !scene) return false;
    scene->addChild(screen);
    return true;
}

}  // namespace

void registerPrelevelDevelopmentScreens() {
    registerDevelopmentScreen("prelevel", ScreenPlace::Alone, [] {
        // The next level to play, or the last one once every level is passed.
        const int next = std::min(Passed::getInstance()->getPassedNum(), Passed::getMaxLevel() - 1);
        return showAlone(LevelSelectedLayer::create(next));
    });
    registerDevelopmentScreen("chest", ScreenPlace::Alone,
                              [] { return showAlone(SectionRewardLayer::create(kFirstSectionLastLevel)); });
    registerDevelopmentScreen("ranking", ScreenPlace::Alone, [] { return showAlone(RankListLayer::create(0)); });
}
