/*
 * Builds the sign-in scene and carries a sign-in from the tap to the map. A WeChat tap hands over
 * to the platform and starts a timed wait under the mask; the platform answers through the
 * delegate methods, which this scene receives only between the end of its enter transition and the
 * start of its exit. A good answer stops the wait and goes to the server, whose callback opens the
 * map once a player id exists. Failures, cancellations and the timeout all end in endWait.
 */
#include "screens/LoginScene.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "map/MenuScene.h"
#include "screens/GuestWarningLayer.h"
#include "server/Server.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "login-bg.jpg";
constexpr const char* kSheet = "texturelogin.plist";
constexpr float kTitleY = 1085;
constexpr float kButtonStep = 158;
constexpr float kWechatFontSize = 36;
constexpr float kGuestFontSize = 30;
const Size kButtonSize(400, 108);
const Color4B kGuestColour(255, 255, 255, 204);
const Color4B kUnderline(255, 255, 255, 153);

// The platform's login kind as a known passport type; false for anything else.
bool passportTypeFrom(const char* decimal, PassportType* type) {
    // On success the whole string must be a number from Guest to Facebook; otherwise `*type` is
    // left as it was. "2x" fails because the parse stops at the x, and a number too long for a
    // long fails through errno, which strtol sets on overflow but does not clear, hence the reset
    // first.
    if (!decimal || !*decimal) return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(decimal, &end, 10);
    if (errno != 0 || *end != '\0' || value < Guest || value > Facebook) return false;
    *type = static_cast<PassportType>(value);
    return true;
}

void showText(const char* key) { CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString(key)); }

}  // namespace

bool LoginScene::init() {
    if (!Scene::init()) return false;
    TextureCache::getInstance()->addImage(kBackground);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    const Size size = getContentSize();
    LocalLanguage* language = LocalLanguage::getInstance();

    Sprite* background = Sprite::create(kBackground);
    const Size picture = background->getContentSize();
    float scale = 1;
    // Scales the picture to cover the scene, never below its own size: 800 by 1200 on a scene of
    // 800 by 1500 gives max(1, 1, 1.25) = 1.25. A picture without a size keeps scale 1, which
    // avoids dividing by zero.
    if (picture.width > 0 && picture.height > 0)
        scale = std::max({1.0f, size.width / picture.width, size.height / picture.height});
    background->setScale(scale);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);

    Sprite* title = Sprite::createWithSpriteFrameName(CommonUtils::languageVariant("login-title.png"));
    title->setPosition(Vec2(size.width / 2, CommonUtils::designMarginBottom() + kTitleY));
    addChild(title);

    // Centre of the upper button; the guest button sits one step lower. On a scene 1334 high this
    // is 667 - 54 - 30 - 158 = 425, and the guest button lands at 267.
    const float firstY = size.height / 2 - kButtonSize.height / 2 - 30 - kButtonStep;
    ControlButton* wechat =
        ControlButton::create(Scale9Sprite::createWithSpriteFrameName("login-wechat-bg.png", Rect(14, 53, 2, 2)));
    wechat->setPreferredSize(kButtonSize);
    wechat->setTag(kWechatButtonTag);
    wechat->setName("Wechat");
    wechat->setPosition(size.width / 2, firstY);
    wechat->addTargetWithActionForControlEvents(this, &LoginScene::loginBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    Sprite* mark = Sprite::createWithSpriteFrameName("login-wechat-fg.png");
    mark->setPosition(110, 54);
    wechat->addChild(mark);
    Label* wechatText = Label::createWithSystemFont(language->localizedString("Wechat"),
                                                    CommonUtils::getSystemFont(false, FontRegular), kWechatFontSize);
    wechatText->setTextColor(Color4B::WHITE);
    wechatText->setPosition(250, 54);
    wechat->addChild(wechatText);
    addChild(wechat);

    ControlButton* guest = ControlButton::create();
    guest->setTag(kGuestButtonTag);
    guest->setName("Guest");
    guest->setPosition(Vec2(size.width / 2, firstY - kButtonStep));
    Label* guestText = Label::createWithSystemFont(language->localizedString("Guest"),
                                                   CommonUtils::getSystemFont(false, FontRegular), kGuestFontSize);
    guestText->setTextColor(kGuestColour);
    const Size text = guestText->getContentSize();
    // The button has no background of its own, so it takes the size of its text; the label and the
    // underline are then placed in that same box.
    guest->setPreferredSize(text);
    guestText->setPosition(text.width / 2, text.height / 2 - 3);
    guest->addChild(guestText);
    guest->addChild(LayerColor::create(kUnderline, text.width, 2));
    guest->addTargetWithActionForControlEvents(this, &LoginScene::loginBtnTouchUpInside,
                                               Control::EventType::TOUCH_UP_INSIDE);
    addChild(guest);

    AdUtils::bannerLoad(true, CommonUtils::designMarginBottom());
    return true;
}

void LoginScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    QVLoginWrapper::setDelegate(this);
}

void LoginScene::onExitTransitionDidStart() {
    Scene::onExitTransitionDidStart();
    // Clears the pointer before the scene can be destroyed, so the wrapper is not left with a
    // dangling delegate.
    QVLoginWrapper::setDelegate(nullptr);
}

void LoginScene::clearCache() {
    // Drops exactly the sheet and the texture that init loaded, under the same two names.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    TextureCache::getInstance()->removeTextureForKey(kBackground);
}

void LoginScene::loginBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    auto* button = dynamic_cast<Node*>(sender);
    // The guest choice comes before the server time check, so the warning opens even while no
    // server time is known.
    if (button && button->getTag() == kGuestButtonTag) {
        if (auto* warning = createAutoreleased<GuestWarningLayer>()) addChild(warning);
        return;
    }
    if (Server::getServerTime() < 1) return showText("NeedServer");
    if (!button || button->getTag() != kWechatButtonTag) return;
    if (!QVLoginWrapper::canLoginByWechat()) return showText("UnLoginByWechat");
    QVLoginWrapper::loginByWechat();
    loginSchedule();
}

void LoginScene::loginSchedule() {
    CommonUtils::showNetworkMask();
    // The key lets loginSucceed and endWait cancel the wait, so an answer after 3 s is not
    // followed by a "LoginCancelled" at 10 s.
    scheduleOnce([this](float) { endWait("LoginCancelled"); }, kLoginWaitSeconds, kLoginWait);
}

void LoginScene::loginSucceed(const char* type, const char* account, const char* nickname, const char* imageUrl) {
    PassportType passport = Guest;
    // An empty account would log the player out, so such an answer counts as a failure.
    if (!passportTypeFrom(type, &passport) || !account || !*account) return loginFailed();
    unschedule(kLoginWait);
    // The wait may have taken the mask down already; it covers the sign-in either way.
    CommonUtils::showNetworkMask();
    Server::changePassport(passport, account, nickname ? nickname : "", imageUrl ? imageUrl : "",
                           [alive = aliveToken()](bool ok) {
                               // Removed before the token is tested, so the mask also goes when
                               // this scene has been replaced in the meantime.
                               CommonUtils::removeNetworkMask();
                               if (!alive.alive()) return;
                               // Success alone is not enough: without a player id the map stays
                               // closed and the player can try again here.
                               if (ok && !Server::getIDCode().empty()) openMapOverLogin();
                               else showText("LoginFailed2");
                           });
    showText("LoginSucceed");
}

void LoginScene::loginFailed() { endWait("LoginFailed"); }

void LoginScene::loginCancelled() { endWait("LoginCancelled"); }

// Shared end of every unsuccessful wait. When the timeout itself calls it the timer has already
// fired, and when the platform answers first the unschedule keeps the timeout from adding a second
// message.
void LoginScene::endWait(const char* message) {
    unschedule(kLoginWait);
    CommonUtils::removeNetworkMask();
    showText(message);
}

void LoginScene::openMapOverLogin() {
    auto* director = Director::getInstance();
    // Being static and called from late callbacks, it looks at the scene that is running now; if
    // another kind of scene has taken over, that one is not replaced.
    if (!dynamic_cast<LoginScene*>(director->getRunningScene())) return;
    if (MenuScene* map = createAutoreleased<MenuScene>()) director->replaceScene(map);
}
