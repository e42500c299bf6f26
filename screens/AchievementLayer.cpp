/*
 * Fills the rows of the achievements popup from the stored records and pays out claims. view()
 * derives the level, stars and state from a record's two counters, and describeRow, makeIcon and
 * claim all go through it, so text, picture and payout agree on the level. A claim marks the level
 * as taken, then pays, and undoes the mark when the payment fails.
 */
#include "screens/AchievementLayer.h"

#include <algorithm>

#include "common/LocalLanguage.h"
#include "engine/scene/Sprite.h"
#include "model/Achievement.h"
#include "model/GetProps.h"
#include "model/Props.h"
#include "model/Reward.h"

using namespace engine;

namespace {

constexpr float kSideStarScale = 0.9f;
constexpr float kSideStarTurn = 15;
constexpr float kSideStarY = 20;
constexpr float kMiddleStarY = 25;

const std::vector<AchievementInfo>& records() { return Achievement::getInstance()->getAchievements(); }

}  // namespace

AchievementLayer::RecordView AchievementLayer::view(const AchievementInfo& info) {
    // Negative counters are raised to 0 before the cast; -1 would otherwise become a huge unsigned
    // number and meet the condition.
    const unsigned realized = static_cast<unsigned>(std::max(info.realized.value(), 0));
    const unsigned rewarded = static_cast<unsigned>(std::max(info.rewarded.value(), 0));
    RecordView out;
    out.level = Achievement::getAchievementLevel(rewarded);
    out.condition = Achievement::getConditions(info.type, out.level);
    const bool reached = realized >= out.condition;
    // At most one star is lit beyond the levels taken: with one taken and the next condition
    // reached two are lit, otherwise one. The cap keeps three taken plus one reached at 3.
    out.starsLit = std::min(rewarded + (reached ? 1 : 0), kLevels);
    // Tested before the progress, so a record with all levels taken is never offered for claiming
    // again.
    if (rewarded >= kLevels) {
        out.state = RewardRowState::Taken;
    } else {
        out.state = reached ? RewardRowState::Claimable : RewardRowState::Open;
    }
    return out;
}

bool AchievementLayer::init() {
    if (!PopupLayer::init(LocalLanguage::getInstance()->localizedString("Achievement"), kHeight, true)) return false;
    buildTable("AchievementChange", "AchievementAutoRefresh");
    return true;
}

ssize_t AchievementLayer::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(rowCount()); }

size_t AchievementLayer::rowCount() const { return records().size(); }

RewardTableLayer::Row AchievementLayer::describeRow(size_t index) const {
    const AchievementInfo& info = records().at(index);
    const RecordView shown = view(info);
    Row row;
    row.intro = Achievement::getIntro(info.type, shown.level);
    row.rewards = Reward::achievement(shown.level);
    row.realized = static_cast<unsigned>(std::max(info.realized.value(), 0));
    row.condition = shown.condition;
    row.state = shown.state;
    return row;
}

Node* AchievementLayer::makeIcon(size_t index) const {
    const AchievementInfo& info = records().at(index);
    auto* icon = Sprite::createWithSpriteFrameName("window-achievement-bg.png");
    auto* picture = Sprite::createWithSpriteFrameName(Achievement::getSpriteName(info.type));
    picture->setNormalizedPosition(Vec2(0.5f, 0.5f));
    icon->addChild(picture);

    const unsigned lit = view(info).starsLit;
    const float width = icon->getContentSize().width;
    // For k = 0, 1, 2 the offset d is -1, 0, 1. The side stars stand 0.9 of a star's width from
    // the centre, turned outward by 15 degrees; the middle one is unscaled and 5 higher.
    for (unsigned k = 0; k < kLevels; ++k) {
        auto* star = Sprite::createWithSpriteFrameName(k < lit ? "window-achievement-star2.png" : "window-achievement-star1.png");
        const bool side = k != 1;
        const float scale = side ? kSideStarScale : 1.0f;
        star->setScale(scale);
        if (side) star->setRotation(k == 0 ? -kSideStarTurn : kSideStarTurn);
        const float d = static_cast<float>(k) - 1;
        star->setPosition(width / 2 + d * star->getContentSize().width * scale, side ? kSideStarY : kMiddleStarY);
        star->setName("Star" + std::to_string(k));
        icon->addChild(star);
    }
    return icon;
}

void AchievementLayer::claim(size_t index, const Vec2& buttonTop) {
    // An index past the end is ignored here, while describeRow and makeIcon throw through at().
    if (index >= rowCount()) return;
    const AchievementInfo info = records()[index];
    const RecordView shown = view(info);
    if (shown.state != RewardRowState::Claimable) return;
    // Marking before paying means that a refused mark ends the claim with no props changed.
    if (!Achievement::getInstance()->rewardAchievement(info.type)) return;
    // Uses the level read before the mark; a fresh view would already describe the record after
    // it.
    const RewardMap reward = Reward::achievement(shown.level);
    if (!Props::changeNumOfProps(reward)) {
        // Nothing granted, nothing taken.
        Achievement::getInstance()->returnAchievementReward(info.type);
        return;
    }
    GetProps::popShow(reward, buttonTop, nullptr);
}
