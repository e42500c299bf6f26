/*
 * Registers three popups under names, each with a lambda that builds the popup and adds it to the
 * running scene.
 */
#include "map/PrelevelDevelopmentScreens.h"

#include <algorithm>

#include "map/LevelSelectedLayer.h"
#include "map/SectionRewardLayer.h"
#include "model/Passed.h"
#include "screens/RankListLayer.h"
#include "ui/DevelopmentScreens.h"

namespace {

// Level indexes count from zero, so 14 is the fifteenth level; SectionRewardLayer takes a section
// by this last index.
constexpr int kFirstSectionLastLevel = 14;

}  // namespace

void registerPrelevelDevelopmentScreens() {
    registerDevelopmentScreen("prelevel", ScreenPlace::Alone, [] {
        // The next level to play, or the last one once every level is passed.
        const int next = std::min(Passed::getInstance()->getPassedNum(), Passed::getMaxLevel() - 1);
        // With 20 levels passed, index 20 is the twenty-first level.
        return addToRunningScene(LevelSelectedLayer::create(next));
    });
    registerDevelopmentScreen("chest", ScreenPlace::Alone,
                              [] { return addToRunningScene(SectionRewardLayer::create(kFirstSectionLastLevel)); });
    registerDevelopmentScreen("ranking", ScreenPlace::Alone,
                              [] { return addToRunningScene(RankListLayer::create(0)); });
}
