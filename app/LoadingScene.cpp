/*
 * Draws a splash, waits briefly, then runs the opener's loader and switches to the scene it
 * stored.
 */
#include "app/LoadingScene.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kShortDesignHeight = 1366;
constexpr float kTitleY = 750;
constexpr float kLoadingPictureY = 170;
const Color4B kBackground(33, 62, 153, 255);

}  // namespace

bool LoadingScene::init() {
    if (!Scene::init()) return false;
    // Clears both fields, so an opener must set loader after init; one set earlier would be lost.
    loader = nullptr;
    nextScene = nullptr;

    const Size size = getContentSize();
    // The art is laid out for the short design; a tall screen stretches it to its height.
    const float c = CommonUtils::designiPhoneX() ? size.height / kShortDesignHeight : 1.0f;

    addChild(LayerColor::create(kBackground, size.width, size.height));

    Sprite* title = Sprite::createWithSpriteFrameName(CommonUtils::languageVariant("login-title.png"));
    title->setScale(c);
    // A tall scene 2049 units high gives c = 1.5 and puts the title at 1125; with c = 1 it stays
    // at 750.
    title->setPosition(Vec2(size.width / 2, kTitleY * c));
    title->setName("Title");
    addChild(title);

    Sprite* loading = Sprite::createWithSpriteFrameName(CommonUtils::languageVariant("loading.png"));
    loading->setPosition(Vec2(size.width / 2, CommonUtils::designMarginBottom() + kLoadingPictureY * c));
    loading->setName("Loading");
    addChild(loading);
    return true;
}

void LoadingScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    // The loader builds its scene in one blocking call, so the delay gives the splash time to be
    // drawn first.
    scheduleOnce([this](float dt) { doLoading(dt); }, kLoadingDelay, "LoadingScene");
}

void LoadingScene::doLoading(float) {
    // Calling an empty std::function would throw, hence the test.
    if (loader) loader();
    if (!nextScene) {
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("LoadFailed"));
        return;
    }
    Director::getInstance()->replaceScene(nextScene.get());
}
