// Entering and leaving the scene, and the small class operations.
#include "common/AdUtils.h"
#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/VideoAds.h"
#include "level/scene/GameScene.h"

// Ties the scene's video, music, banner and clock work to its entering and leaving, and sorts
// element types. The video delegate is added once the entering transition ends and removed when
// leaving starts; the destructor removes it too, which covers a scene deleted without leaving.
GameScene::~GameScene() { VideoAds::removeDelegate(this); }

// The comparison counts on the fish colours being consecutive in the enum, with FishRed first and
// FishWhite last.
bool GameScene::isFishElement(ElementType type) { return type >= FishRed && type <= FishWhite; }

bool GameScene::isMainElement(ElementType type) {
    switch (type) {
    case Random: case FishRed: case FishGreen: case FishBlue: case FishYellow: case FishPurple: case FishWhite:
    case SadFish: case ColorfulFish: case Hedgehog: case Shark: case HermitCrab: case ElectricEel: case Shell:
    case CoralSeed: case TortoiseEgg: case Numismatics: case Snail: case SeaGrassStack: case Dolphin:
    case FireStack: case Butterfly: case BlackPearl: case Venom: case Octopus: case Jellyfish: case JellyfishPink:
    case JellyfishColor: case Reef:
        return true;
    default:
        return false;
    }
}

// Indices count from zero, so these are levels 5, 17, 32, 47 and 62.
bool GameScene::offersNoVideoProp(int levelIndex) {
    switch (levelIndex) {
    case 4: case 16: case 31: case 46: case 61: return true;
    default: return false;
    }
}

void GameScene::onEnter() {
    Scene::onEnter();
    // Entering resumes every node: the armed lights wait paused until a prop is armed.
    propsSelect(None);
    playMusic();
    AdUtils::bannerLoad(true, CommonUtils::designMarginBottom());
}

void GameScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    VideoAds::addDelegate(this);
    VideoAds::load();
    videoPropOffer = !offersNoVideoProp(levelIndex);
    videoPropType = None;
    freePropType = None;
    // Called directly because a video may already be loaded; the offer flag must be set first, as
    // onReady reads it to decide on a free mark.
    onReady();
}

void GameScene::onExitTransitionDidStart() {
    VideoAds::removeDelegate(this);
    if (limitType == LimitTime) unscheduleUpdate();
    AudioEngine::stopBackgroundMusic(true);
    if (targetType == TargetBoss) releaseBossSheet();
    Scene::onExitTransitionDidStart();
}

