/*
 * Builds a stretched nine-slice sprite and hangs its caption on it as a child, so that the two
 * move as one.
 */
#include "ui/ListButton.h"

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"

using namespace engine;

namespace {
const Rect kListButtonCapInsets(14, 39, 2, 2);
constexpr float kTitleRaise = 2;
}  // namespace

Scale9Sprite* makeListButton(const std::string& frameName, const std::string& title, float width, float fontSize) {
    Scale9Sprite* button = Scale9Sprite::createWithSpriteFrameName(frameName, kListButtonCapInsets);
    button->setPreferredSize(Size(width, kListButtonHeight));
    Label* caption = Label::createWithSystemFont(title, CommonUtils::getSystemFont(false, FontRegular), fontSize);
    caption->setTextColor(Color4B::WHITE);
    // Measured from the button's lower left corner: at the default width of 200 the caption's
    // centre is (100, 42).
    caption->setPosition(width / 2, kListButtonHeight / 2 + kTitleRaise);
    caption->setName("Title");
    button->addChild(caption);
    return button;
}
