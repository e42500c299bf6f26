/*
 * Runs the map scene from loading to teardown and lets callers scroll to a level or open its
 * popup. init loads pictures and sounds, has buildSlots fill the chart and levelY, and puts chart
 * and background into one scroll container. onEnter positions the view afterwards, so that a
 * focusLevel set by the opener in between counts. The two exit methods give back what init loaded,
 * in two stages: sound first, then textures.
 */
#include "map/MenuScene.h"

#include "app/MapLoading.h"
#include "common/AdUtils.h"
#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/core/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/timeline/CSLoader.h"
#include "level/scene/GameScene.h"
#include "map/LevelSelectedLayer.h"
#include "map/MapBackground.h"
#include "map/MapSlots.h"
#include "map/MapTimelines.h"
#include "model/Passed.h"
#include "screens/LoginScene.h"

using namespace engine;

namespace {

constexpr const char* kMenuSheet = "texturemenu.plist";
constexpr const char* kWindowPictures[] = {"window-fishery-bg.jpg", "window-activity-pic.jpg"};
constexpr const char* kMusic = "bgm_menu";
constexpr float kMusicVolume = 0.5f;
constexpr const char* kLotteryEffect = "lottery";
constexpr float kContainerMargin = 200;
constexpr float kTallScreenTopInset = 22;

}  // namespace

MenuScene::~MenuScene() = default;

bool MenuScene::init() {
    if (!Scene::init()) return false;
    // The level's and the login's pictures give way to the map's own.
    GameScene::clearCache();
    LoginScene::clearCache();
    TextureCache* textures = TextureCache::getInstance();
    for (const char* picture : kWindowPictures) textures->addImage(picture);
    for (int number = 1; number <= map_background::kPictureCount; ++number)
        textures->addImage(map_background::pictureFile(number));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kMenuSheet);
    AudioEngine::preloadBackgroundMusic(kMusic);
    AudioEngine::preloadEffect(kLotteryEffect);

    // Only screens that designiPhoneX reports get a top inset, and it is 22 less than the margin:
    // a margin of 60 would give 38.
    const float top = CommonUtils::designiPhoneX() ? CommonUtils::designMarginTop() - kTallScreenTopInset : 0;
    const float bottom = CommonUtils::designMarginBottom();
    const Size size = getContentSize();

    Layer* chart = Layer::create();
    const int passedCount = Passed::getInstance()->getPassedNum();
    // This has to run before the container is sized and before focusLevel is worked out, since it
    // returns the chart's height and fills levelY. Without a chart it returns 0 and the container
    // is just 200 high.
    const float maxTop = buildSlots(chart, passedCount);

    Node* parallax = buildBackground();
    Layer* container = Layer::create();
    container->setContentSize(Size(size.width, maxTop + kContainerMargin));
    container->addChild(parallax);
    // Centres the 768-wide chart: a scene 1024 wide puts it at 128, one 640 wide at −64, cutting
    // both sides equally.
    chart->setPosition((size.width - map_slots::kChartWidth) / 2, 0);
    container->addChild(chart);

    mapView = ScrollView::create(size, container);
    mapView->setDelegate(this);
    mapView->setDirection(ScrollView::Direction::VERTICAL);
    mapView->setBounceable(false);
    addChild(mapView);

    // With 800 buttons and 800 levels passed this gives 799, the last button. With no buttons it
    // gives the passed count, which the range check in onEnter then turns away.
    focusLevel = map_slots::focusLevel(passedCount, int(levelY.size()));

    if (TimelineNode* bubbles = map_timelines::looped("map-bubble.csb")) {
        bubbles->setNormalizedPosition(Vec2(0.5f, -0.1f));
        addChild(bubbles);
    }

    buildTopBar(top);
    buildSettingsAndExtension(bottom);
    AdUtils::bannerLoad(true, bottom);

    // Lock states, stars and the role badge are fixed while the chart is built, so a change in
    // passed levels goes through MapLoading instead of updating the buttons here.
    auto* rebuild = EventListenerCustom::create("PassedChange", [](EventCustom*) { MapLoading::open(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(rebuild, this);
    return true;
}

void MenuScene::onEnter() {
    Scene::onEnter();
    if (focusLevel >= 0 && focusLevel < int(levelY.size()))
        mapView->setContentOffset(Vec2(0, map_slots::focusOffsetY(mapView->getViewSize().height, levelY[focusLevel])));
    showCourse();
    autoShowWindow();
    AudioEngine::playBackgroundMusic(kMusic, kMusicVolume);
    if (entryMessage.empty()) return;
    CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString(entryMessage), kEntryMessageSeconds);
    // Cleared after use, so that the message shows once.
    entryMessage.clear();
}

void MenuScene::onExitTransitionDidStart() {
    AudioEngine::stopBackgroundMusic(true);
    AudioEngine::unloadEffect(kLotteryEffect);
    Scene::onExitTransitionDidStart();
}

// Mirrors the loading in init: a picture added to the lists there is released here too, as both
// walk the same constants.
void MenuScene::onExit() {
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kMenuSheet);
    TextureCache* textures = TextureCache::getInstance();
    for (int number = 1; number <= map_background::kPictureCount; ++number)
        textures->removeTextureForKey(map_background::pictureFile(number));
    for (const char* picture : kWindowPictures) textures->removeTextureForKey(picture);
    Scene::onExit();
}

void MenuScene::mapScrollTo(int levelIndex, bool animated) {
    if (levelIndex < 0 || levelIndex >= int(levelY.size())) return;
    mapView->setContentOffset(Vec2(0, map_slots::focusOffsetY(mapView->getViewSize().height, levelY[levelIndex])),
                              animated);
}

// The level at the passed count is the next one to play and opens as well: with 7 passed, indices
// 0 to 7 are allowed. The getMaxLevel check matters once everything is passed, when the passed
// count is no longer a level's index.
void MenuScene::selectLevel(int levelIndex) {
    if (levelIndex < 0 || levelIndex > Passed::getInstance()->getPassedNum() || levelIndex >= Passed::getMaxLevel())
        return;
    LevelSelectedLayer* popup = LevelSelectedLayer::create(levelIndex);
    if (!popup) return;
    if (courseTap) {
        // The finger is hidden only once a popup exists, as its close callback is what brings the
        // finger back. The callback holds the finger of this moment, whatever courseTap points to
        // later.
        popup->closeCallback = [finger = courseTap] { finger->setVisible(true); };
        courseTap->setVisible(false);
    }
    addChild(popup);
}
