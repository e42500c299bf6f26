#include "screens/LoginScene.h"

#include <cerrno>
#include <cstdlib>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "map/MenuScene.h"
#include "server/Server.h"

using namespace engine;

namespace {

const Color4B kBackground(33, 62, 153, 255);
constexpr float kTitleY = 1085;
constexpr float kGuestFontSize = 30;

// The platform's login kind as a known passport type; false for anything else.
bool passportTypeFrom(const char* decimal, PassportType* type) {
    if (!decimal || !*decimal) return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(decimal, &end, 10);
    if (errno != 0 || *end != '\0' || value < Guest || value > Facebook) return false;
    *type = static_cast<PassportType>(value);
    return true;
}

}  // namespace

bool LoginScene::init() {
    if (!Scene::init()) return false;
    const Size size = getContentSize();
    addChild(LayerColor::create(kBackground, size.width, size.height));

    Sprite* title = Sprite::createWithSpriteFrameName(CommonUtils::languageVariant("login-title.png"));
    title->setPosition(Vec2(size.width / 2, CommonUtils::designMarginBottom() + kTitleY));
    addChild(title);

    ControlButton* guest = ControlButton::create(LocalLanguage::getInstance()->localizedString("Guest"),
                                                 CommonUtils::getSystemFont(false, FontRegular), kGuestFontSize);
    guest->setTag(kGuestButtonTag);
    guest->setName("Guest");
    guest->setPosition(Vec2(size.width / 2, size.height / 2 - 54 - 30 - 2 * 158));
    guest->addTargetWithActionForControlEvents(this, &LoginScene::loginBtnTouchUpInside,
                                               Control::EventType::TOUCH_UP_INSIDE);
    addChild(guest);
    return true;
}

void LoginScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    QVLoginWrapper::setDelegate(this);
}

void LoginScene::onExitTransitionDidStart() {
    Scene::onExitTransitionDidStart();
    QVLoginWrapper::setDelegate(nullptr);
}

void LoginScene::loginBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    CommonUtils::showNetworkMask();
    // A guest sign-in whose login fails still opens the map: the handshake retries the login later.
    // One refused outright (no device id, so no identity was stored) stays here.
    Server::changeToGuestPassport([alive = aliveToken(), this](bool) {
        CommonUtils::removeNetworkMask();
        if (!alive.alive()) return;
        if (Server::isPassportChose()) openMap();
        else CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("LoginFailed2"));
    });
}

void LoginScene::loginSucceed(const char* type, const char* account, const char* nickname, const char* imageUrl) {
    PassportType passport = Guest;
    if (!passportTypeFrom(type, &passport) || !account || !*account) {
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("LoginFailed2"));
        return;
    }
    CommonUtils::showNetworkMask();
    Server::changePassport(passport, account, nickname ? nickname : "", imageUrl ? imageUrl : "",
                           [alive = aliveToken(), this](bool ok) {
                               CommonUtils::removeNetworkMask();
                               if (!alive.alive()) return;
                               if (ok && !Server::getIDCode().empty()) openMap();
                               else CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("LoginFailed2"));
                           });
    CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("LoginSucceed"));
}

void LoginScene::loginFailed() {
    CommonUtils::removeNetworkMask();
    CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("LoginFailed"));
}

void LoginScene::loginCancelled() {
    CommonUtils::removeNetworkMask();
    CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("LoginCancelled"));
}

void LoginScene::openMap() {
    auto* director = Director::getInstance();
    if (director->getRunningScene() != this) return;
    if (MenuScene* map = createAutoreleased<MenuScene>()) director->replaceScene(map);
}
