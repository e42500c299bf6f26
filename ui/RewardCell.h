#pragma once
// The reward cell of the reward rows (section chest, beginner tasks, events): a 76 × 76 box
// ("common-rewards-bg.png") with the item's small picture in the middle and its amount on a small
// badge at the lower right corner.
#include <string>

#include "model/PropsType.h"

namespace engine {
class Node;
class Scale9Sprite;
}

constexpr float kRewardCellSide = 76;

// The small amount badge ("common-rewards-amount.png", 25 high, as wide as its text plus 18 but at
// least 30; the text child "Count") anchored bottom-right at (1.05, −0.03) of `owner` and added to it.
engine::Scale9Sprite* attachRewardAmount(engine::Node* owner, int amount);

// The box with `item`'s small picture (child "Picture") and its amount badge (child "Amount").
engine::Scale9Sprite* makeRewardCell(PropsType item, int amount);
