#include "screens/GuestWarningLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "screens/LoginScene.h"
#include "server/Server.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {
constexpr float kIntroSize = 40;
constexpr float kIntroWidth = 644;
constexpr float kIntroY = 292;
constexpr float kButtonY = 77;
constexpr float kButtonSpread = 170;
const Color4B kIntroColour(51, 51, 51, 255);
}  // namespace

bool GuestWarningLayer::init() {
    LocalLanguage* language = LocalLanguage::getInstance();
    if (!PopupLayer::init(language->localizedString("GuestSigninTitle"), kHeight, false)) return false;
    Label* intro = Label::createWithSystemFont(language->localizedString("GuestSigninIntro"),
                                               CommonUtils::getSystemFont(false, FontRegular), kIntroSize);
    intro->setTextColor(kIntroColour);
    intro->setDimensions(kIntroWidth, 0);
    intro->setPosition(kContentWidth / 2, kIntroY);
    contentNode->addChild(intro);

    ControlButton* confirm = makeTitledButton("btn-g-l.png", language->localizedString("Confirm"));
    confirm->setName("Confirm");
    confirm->setPosition(kContentWidth / 2 - kButtonSpread, kButtonY);
    confirm->addTargetWithActionForControlEvents(this, &GuestWarningLayer::confirmBtnTouchUpInside,
                                                 Control::EventType::TOUCH_UP_INSIDE);
    contentNode->addChild(confirm);
    ControlButton* cancel = makeTitledButton("btn-r-l.png", language->localizedString("Cancel"));
    cancel->setName("Cancel");
    cancel->setPosition(kContentWidth / 2 + kButtonSpread, kButtonY);
    cancel->addTargetWithActionForControlEvents(this, &PopupLayer::closeBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    contentNode->addChild(cancel);
    return true;
}

void GuestWarningLayer::confirmBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    CommonUtils::showNetworkMask();
    // A guest sign-in whose login fails still opens the map: the handshake retries the login later.
    // One refused outright (no device id, so no identity was stored) stays on the login scene.
    Server::changeToGuestPassport([](bool) {
        CommonUtils::removeNetworkMask();
        if (Server::isPassportChose()) LoginScene::openMapOverLogin();
        else CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("LoginFailed2"));
    });
    removeFromParent();
}
