/*
 * Lays out a popup with a text and a button and turns watched videos into currency. A tap shows a
 * video under the reason given by offer(); the result comes back through onCompleted, which pays
 * the offer, calls rewardGranted and loads the next video. The offer is asked for anew at each tap
 * and each result, so a subclass must keep its reason the same in between.
 */
#include "model/VideoCurrencyLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "common/VideoAds.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "model/GetProps.h"
#include "model/Props.h"

using namespace engine;

namespace {
constexpr float kTextY = 257;
constexpr float kTextFontSize = 40;
constexpr float kButtonY = 77;
constexpr float kButtonFontSize = 36;
const Size kButtonSize(280, 80);
const Rect kButtonCapInsets(14, 39, 2, 2);
const Color4B kDarkText(51, 51, 51, 255);
// The platform's answer for a video closed before its end.
constexpr int kVideoSkipped = 3;
}  // namespace

bool VideoCurrencyLayer::initWithTexts(const std::string& title, const std::string& text) {
    if (!PopupLayer::init(title, kHeight, true)) return false;
    const std::string font = CommonUtils::getSystemFont(false, FontRegular);

    auto* label = Label::createWithSystemFont(text, font, kTextFontSize);
    label->setTextColor(kDarkText);
    label->setPosition(kContentWidth / 2, kTextY);
    label->setName("Text");
    contentNode->addChild(label);

    auto* button = ControlButton::create(Scale9Sprite::createWithSpriteFrameName("btn-g-l.png", kButtonCapInsets));
    button->setPreferredSize(kButtonSize);
    auto* caption = Label::createWithSystemFont(LocalLanguage::getInstance()->localizedString("FreeGet"), font,
                                                kButtonFontSize);
    caption->setTextColor(Color4B::WHITE);
    caption->setPosition(kButtonSize.width / 2, kButtonSize.height / 2 + 2);
    button->addChild(caption);
    button->setPosition(kContentWidth / 2, kButtonY);
    button->addTargetWithActionForControlEvents(this, &VideoCurrencyLayer::purchaseTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    button->setName("Purchase");
    contentNode->addChild(button);
    return true;
}

void VideoCurrencyLayer::onEnterTransitionDidFinish() {
    PopupLayer::onEnterTransitionDidFinish();
    VideoAds::addDelegate(this);
    VideoAds::load();
}

void VideoCurrencyLayer::onExitTransitionDidStart() {
    // Mirrors the entry in reverse order: the delegate goes first, then the base class handles the
    // exit.
    VideoAds::removeDelegate(this);
    PopupLayer::onExitTransitionDidStart();
}

void VideoCurrencyLayer::purchaseTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    if (VideoAds::isReady()) {
        VideoAds::show(offer().reason);
    } else {
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("NoVideoAds"), 1.5f);
    }
}

void VideoCurrencyLayer::onCompleted(int result, int reason) {
    const VideoOffer paid = offer();
    // A result for a video shown under another reason is neither paid here nor followed by a load.
    if (reason != paid.reason) return;
    if (result == kVideoSkipped) {
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("WatchAdsTips"), 3.0f);
    }
    // Only a reward that was really stored is shown and reported.
    if (result == 0 && Props::changeNumOfProps(paid.kind, static_cast<int>(paid.amount), true)) {
        GetProps::fullShow(paid.kind, paid.amount);
        rewardGranted();
    }
    // Runs after paid and unpaid results alike, so that the next tap can find a video ready.
    VideoAds::load();
}
