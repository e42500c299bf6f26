/*
 * Builds a popup with a text and two buttons, both of which end in LoginOutLayer::logOut. The left
 * one uploads the queued changes first and goes on only if that worked; the right one goes
 * straight there. Either way the network mask goes up before the request, and the callback that
 * ends the chain takes it down. The callbacks hold an AliveToken instead of the popup itself,
 * since the popup may be gone when the server answers.
 */
#include "screens/LoginOutConfirmLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "screens/LoginOutLayer.h"
#include "server/Server.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {
constexpr float kIntroSize = 40;
constexpr float kIntroWidth = 644;
constexpr float kIntroY = 282;
constexpr float kButtonY = 77;
constexpr float kButtonSpread = 170;
constexpr float kMessageSeconds = 1.5f;
const Color4B kIntroColour(51, 51, 51, 255);
}  // namespace

bool LoginOutConfirmLayer::init() {
    const LocalLanguage* language = LocalLanguage::getInstance();
    if (!PopupLayer::init(language->localizedString("UnSyncInfo"), kHeight, true)) return false;
    Label* intro = Label::createWithSystemFont(language->localizedString("UnSyncIntro"),
                                               CommonUtils::getSystemFont(false, FontRegular), kIntroSize);
    intro->setTextColor(kIntroColour);
    // A height of 0 sets no limit, so the text wraps at 644 and takes as many lines as the
    // language needs.
    intro->setDimensions(kIntroWidth, 0);
    intro->setHorizontalAlignment(TextHAlignment::CENTER);
    intro->setPosition(kContentWidth / 2, kIntroY);
    intro->setName("Intro");
    contentNode->addChild(intro);

    ControlButton* sync = makeTitledButton("btn-g-l.png", language->localizedString("SyncNow"));
    sync->setName("SyncNow");
    sync->setPosition(kContentWidth / 2 - kButtonSpread, kButtonY);
    sync->addTargetWithActionForControlEvents(this, &LoginOutConfirmLayer::syncInfoBtnTouchUpInside,
                                              Control::EventType::TOUCH_UP_INSIDE);
    contentNode->addChild(sync);
    ControlButton* confirm = makeTitledButton("btn-r-l.png", language->localizedString("ConfrimLoginOut"));
    confirm->setName("ConfrimLoginOut");
    confirm->setPosition(kContentWidth / 2 + kButtonSpread, kButtonY);
    confirm->addTargetWithActionForControlEvents(this, &LoginOutConfirmLayer::confirmBtnTouchUpInside,
                                                 Control::EventType::TOUCH_UP_INSIDE);
    contentNode->addChild(confirm);
    return true;
}

void LoginOutConfirmLayer::syncInfoBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    const LocalLanguage* language = LocalLanguage::getInstance();
    // A server time below 1 means none is known yet, so no upload is tried and the mask never goes
    // up.
    if (Server::getServerTime() < 1) {
        CommonUtils::showMsg(language->localizedString("NeedServer"), kMessageSeconds);
        return;
    }
    CommonUtils::showNetworkMask();
    const AliveToken alive = aliveToken();
    Server::syncInfo([alive](bool ok) {
        // Returns with the mask still up, because logOut's own callback removes it. If the upload
        // worked but the popup is gone, nobody is logged out and the mask comes down below.
        if (ok && alive.alive()) return LoginOutLayer::logOut(alive);
        // The changes stay queued and the player stays logged in.
        if (!ok && alive.alive())
            CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("SyncFailed"), kMessageSeconds);
        CommonUtils::removeNetworkMask();
    });
}

void LoginOutConfirmLayer::confirmBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    CommonUtils::showNetworkMask();
    // The queued changes go with the identity.
    LoginOutLayer::logOut(aliveToken());
}
