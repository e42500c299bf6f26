/*
 * Shows who is logged in as a centred stack of picture, nickname and login kind, with a log-out
 * button beneath. A tap either opens the confirmation popup beside this one, when changes are
 * still queued, or puts the mask up and calls logOut. That static method is also the last step of
 * the confirmation popup, so it relies on an owner token and not on an instance of this class.
 */
#include "screens/LoginOutLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "level/scene/HudLabels.h"
#include "screens/LoginOutConfirmLayer.h"
#include "screens/LoginScene.h"
#include "server/Server.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {

constexpr float kCentreX = PopupLayer::kContentWidth / 2;
// The middle of the band between the button and the title.
constexpr float kStackCentre = 147 + (300 - (140 - 80) / 2) / 2;
// Stands twice in the stack: between picture and nickname, and between nickname and kind.
constexpr float kStackGap = 10;
constexpr float kNicknameSize = 30;
constexpr float kNicknameWidth = 364;
constexpr float kKindSize = 32;
constexpr float kButtonY = 77;
const Color4B kNicknameColour(51, 51, 51, 255);
const Color4B kKindColour(102, 102, 102, 255);

}  // namespace

const char* LoginOutLayer::passportTypeKey(int passportType) {
    switch (passportType) {
    case QQ: return "LoginedQQ";
    case WeChat: return "LoginedWC";
    case Facebook: return "LoginedFB";
    default: return "LoginedGuest";
    }
}

bool LoginOutLayer::init() {
    const LocalLanguage* language = LocalLanguage::getInstance();
    if (!PopupLayer::init(language->localizedString("Passport"), kHeight, true)) return false;
    Sprite* picture = Server::getPlayerImageSprite(Server::getPassportImageUrl(), true);
    picture->setName("Picture");
    Label* nickname = hud_labels::text(Server::getPassportNickname(true), FontRegular, kNicknameSize, kNicknameColour);
    nickname->setDimensions(kNicknameWidth, 0);
    nickname->setHorizontalAlignment(TextHAlignment::CENTER);
    nickname->setName("Nickname");
    Label* kind = hud_labels::text(language->localizedString(passportTypeKey(Server::getPassportType())), FontRegular,
                                   kKindSize, kKindColour);
    kind->setName("Kind");

    // The heights are read only now because setDimensions may have wrapped the nickname onto more
    // lines, and the stack is centred from the real sizes. With heights 100, 36 and 38 the
    // picture's centre is 282 + 94 / 2 - 5 = 324, the nickname's 246 and the kind's 199, so the
    // stack spans 180 to 374.
    const float pictureHeight = picture->getContentSize().height;
    const float nicknameHeight = nickname->getContentSize().height;
    const float kindHeight = kind->getContentSize().height;
    picture->setPosition(kCentreX, kStackCentre + (nicknameHeight + kindHeight + 2 * kStackGap) / 2 - 5);
    nickname->setPosition(kCentreX, picture->getPositionY() - (pictureHeight / 2 + nicknameHeight / 2 + kStackGap));
    kind->setPosition(kCentreX, nickname->getPositionY() - (nicknameHeight / 2 + kindHeight / 2 + kStackGap));
    contentNode->addChild(picture);
    contentNode->addChild(nickname);
    contentNode->addChild(kind);

    ControlButton* logOutButton = makeTitledButton("btn-g-l.png", language->localizedString("LoginOut"));
    logOutButton->setPosition(kCentreX, kButtonY);
    logOutButton->setName("LoginOut");
    logOutButton->addTargetWithActionForControlEvents(this, &LoginOutLayer::loginOutBtnTouchUpInside,
                                                      Control::EventType::TOUCH_UP_INSIDE);
    contentNode->addChild(logOutButton);
    return true;
}

void LoginOutLayer::loginOutBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    Node* parent = getParent();
    if (Server::haveUnSyncInfo() && parent) {
        LoginOutConfirmLayer* confirm = createAutoreleased<LoginOutConfirmLayer>();
        if (!confirm) return;
        const AliveToken alive = aliveToken();
        // The token is tested before `this` is touched, as this popup may be gone by the time the
        // other one closes.
        confirm->closeCallback = [this, alive] {
            if (alive.alive()) setVisible(true);
        };
        // Added to the parent and not to this popup, since hiding this popup would hide its
        // children too.
        parent->addChild(confirm);
        setVisible(false);
        return;
    }
    CommonUtils::showNetworkMask();
    logOut(aliveToken());
}

void LoginOutLayer::logOut(AliveToken owner) {
    Server::changePassport(Guest, "", "", "", [owner](bool ok) {
        // The mask comes down before the result is looked at, so neither a failure nor a vanished
        // owner leaves it up. In both of those cases the running scene stays.
        CommonUtils::removeNetworkMask();
        if (!ok || !owner.alive()) return;
        if (LoginScene* login = createAutoreleased<LoginScene>()) Director::getInstance()->replaceScene(login);
    });
}
