/*
 * Makes window buttons in two styles: an icon centred on a larger empty button, and a nine-slice
 * background at a fixed size. The titled form is the wide button with a caption added.
 */
#include "ui/WindowButtons.h"

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
const Size kTitledButtonSize(280, 80);
const Rect kTitledButtonCapInsets(14, 39, 2, 2);
constexpr float kTitleFontSize = 36;
}  // namespace

ControlButton* makePictureButton(const std::string& frameName) {
    auto* button = ControlButton::create();
    auto* picture = Sprite::createWithSpriteFrameName(frameName);
    // A 40 × 40 picture gives a 60 × 60 button, with 10 to spare on each side; the picture itself
    // is not enlarged.
    const Size size = picture->getContentSize() * kWindowButtonTouchScale;
    button->setPreferredSize(size);
    picture->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    picture->setPosition(size.width / 2, size.height / 2);
    button->addChild(picture);
    return button;
}

ControlButton* makeWideButton(const std::string& frameName) {
    auto* button = ControlButton::create(Scale9Sprite::createWithSpriteFrameName(frameName, kTitledButtonCapInsets));
    // Sets the size regardless of the frame's own, and the caption's position relies on it.
    button->setPreferredSize(kTitledButtonSize);
    return button;
}

ControlButton* makeTitledButton(const std::string& frameName, const std::string& title) {
    ControlButton* button = makeWideButton(frameName);
    auto* caption = Label::createWithSystemFont(title, CommonUtils::getSystemFont(false, FontRegular), kTitleFontSize);
    caption->setTextColor(Color4B::WHITE);
    // Works out at (140, 42) on the 280 × 80 button.
    caption->setPosition(kTitledButtonSize.width / 2, kTitledButtonSize.height / 2 + 2);
    caption->setName("Title");
    button->addChild(caption);
    return button;
}
