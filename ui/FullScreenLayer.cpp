/*
 * Builds the frame of a full-screen page: a coloured layer, a title bar along the top edge and a
 * back button that closes the page. On screens with a top margin the bar grows upwards by that
 * margin, while its title and button stay in the lower part.
 */
#include "ui/FullScreenLayer.h"

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/WindowButtons.h"
#include "ui/WindowClose.h"
#include "ui/WindowTouches.h"

using namespace engine;

namespace {
const Color4B kPageColor(15, 86, 143, 255);
constexpr float kTitleFontSize = 40;
constexpr float kNotchOverlap = 22;
const Rect kTitleBarCapInsets(7, 41, 1, 2);
}  // namespace

float FullScreenLayer::titleBarTopMargin() {
    // A design margin of 60, for example, gives 38.
    return CommonUtils::designiPhoneX() ? CommonUtils::designMarginTop() - kNotchOverlap : 0;
}

bool FullScreenLayer::init(const std::string& title) {
    if (!initWithColor(kPageColor)) return false;
    closeCallback = nullptr;
    closeLocked = false;

    const Size layerSize = getContentSize();
    const float margin = titleBarTopMargin();
    const Size barSize(layerSize.width, kTitleBarHeight + margin);
    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-title-bg.png", kTitleBarCapInsets);
    bar->setPreferredSize(barSize);
    bar->setPosition(layerSize.width / 2, layerSize.height - barSize.height / 2);
    bar->setName("TitleBar");
    addChild(bar);

    // Centres on the bar without its margin: with a bar of 90 and a margin of 20 this is (110 -
    // 20) / 2 = 45.
    const float titleY = (barSize.height - margin) / 2;
    auto* titleLabel = Label::createWithSystemFont(title, CommonUtils::getSystemFont(false, FontRegular), kTitleFontSize);
    titleLabel->setTextColor(Color4B::WHITE);
    titleLabel->setPosition(barSize.width / 2, titleY);
    titleLabel->setName("Title");
    bar->addChild(titleLabel);

    ControlButton* back = makePictureButton("window-back.png");
    back->addTargetWithActionForControlEvents(this, &FullScreenLayer::closeBtnTouchUpInside,
                                              Control::EventType::TOUCH_UP_INSIDE);
    // Divides out the touch scale, so the button is placed by its visible picture and not by its
    // touch area.
    const float pictureWidth = back->getContentSize().width / kWindowButtonTouchScale;
    back->setPosition(pictureWidth / 2 + kBackFromLeft, titleY);
    back->setName("Back");
    bar->addChild(back, 1);

    swallowTouchesBelow(this);
    return true;
}

void FullScreenLayer::closeBtnTouchUpInside(Ref*, Control::EventType) {
    // While the lock is set a tap on the back button does nothing, and the callback is not handed
    // on.
    if (closeLocked) return;
    closeWindow(this, closeCallback);
}
