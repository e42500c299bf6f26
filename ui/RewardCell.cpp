/*
 * Assembles reward visuals from sprite frames: the cell sets its box and picture, then hands
 * itself to the badge function, which works on other owners too. The children carry names so that
 * callers can find them later.
 */
#include "ui/RewardCell.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "model/Props.h"
#include "ui/CountBadge.h"

using namespace engine;

namespace {
// Only the 1 × 1 middle stretches; the 7-point corners keep their shape.
const Rect kCellCapInsets(7, 7, 1, 1);
const Rect kAmountCapInsets(14, 12, 2, 1);
constexpr float kAmountHeight = 25;
constexpr float kAmountPadding = 18;
constexpr float kAmountMinWidth = 30;
constexpr float kAmountFontSize = 18;
}  // namespace

Scale9Sprite* attachRewardAmount(Node* owner, int amount) {
    Label* count = Label::createWithSystemFont(std::to_string(amount), CommonUtils::getSystemFont(true, FontRegular),
                                               kAmountFontSize);
    count->setTextColor(Color4B::WHITE);
    count->setName("Count");
    auto* badge = Scale9Sprite::createWithSpriteFrameName("common-rewards-amount.png", kAmountCapInsets);
    // A text 10 wide would give 28 and is raised to 30; one 40 wide gives 58.
    const float width = std::max(count->getContentSize().width + kAmountPadding, kAmountMinWidth);
    badge->setPreferredSize(Size(width, kAmountHeight));
    badge->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
    // A fraction of the owner's size rather than points, so the badge keeps to the corner of an
    // owner of another size.
    badge->setNormalizedPosition(kBadgeCorner);
    badge->setName("Amount");
    // Centred with the computed width, so the text stays in the middle at the minimum width too.
    count->setPosition(width / 2, kAmountHeight / 2);
    badge->addChild(count);
    owner->addChild(badge);
    return badge;
}

Scale9Sprite* makeRewardCell(PropsType item, int amount) {
    auto* cell = Scale9Sprite::createWithSpriteFrameName("common-rewards-bg.png", kCellCapInsets);
    cell->setPreferredSize(Size(kRewardCellSide, kRewardCellSide));
    Sprite* picture = Sprite::createWithSpriteFrameName(Props::getSpriteName(item, Small));
    picture->setPosition(kRewardCellSide / 2, kRewardCellSide / 2);
    picture->setName("Picture");
    cell->addChild(picture);
    attachRewardAmount(cell, amount);
    return cell;
}
