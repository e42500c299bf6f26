/*
 * Builds the badge once and leaves all sizing to the setter, which finds the text again by its
 * child name, so a first count and a later one are laid out by the same code.
 */
#include "ui/CountBadge.h"

#include <algorithm>
#include <string>

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"

using namespace engine;

namespace {
const Rect kBadgeCapInsets(24, 22, 2, 1);
constexpr float kBadgeHeight = 45;
constexpr float kBadgePadding = 30;
constexpr float kBadgeMinWidth = 50;
constexpr float kCountFontSize = 30;
}  // namespace

Scale9Sprite* attachCountBadge(Node* picture, long long count) {
    auto* badge = Scale9Sprite::createWithSpriteFrameName("window-bag-amount.png", kBadgeCapInsets);
    badge->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
    badge->setNormalizedPosition(kBadgeCorner);
    badge->setName("CountBadge");
    Label* text = Label::createWithSystemFont("", CommonUtils::getSystemFont(false, FontRegular), kCountFontSize);
    text->setTextColor(Color4B::WHITE);
    text->setName("Count");
    badge->addChild(text);
    picture->addChild(badge);
    // Runs after the text is added, since the setter looks it up among the badge's children.
    setCountBadge(badge, count);
    return badge;
}

void setCountBadge(Scale9Sprite* badge, long long count) {
    auto* text = dynamic_cast<Label*>(badge->getChildByName("Count"));
    if (!text) return;
    text->setString(std::to_string(count));
    // Measured after the new string is set: a text 10 wide gives 40 and is raised to 50, one 36
    // wide gives 66. The centre below depends on this width too.
    const float width = std::max(text->getContentSize().width + kBadgePadding, kBadgeMinWidth);
    badge->setPreferredSize(Size(width, kBadgeHeight));
    text->setPosition(width / 2, kBadgeHeight / 2);
}
