// The pre-level popup's goal box: the targets to collect with their counts, the score to reach in
// digit pictures, or the boss's icons over "DefeatBoss"; empty for any other goal.
#include <algorithm>
#include <vector>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "level/scene/HudLabels.h"
#include "map/LevelSelectedLayer.h"

using namespace engine;

namespace {

constexpr float kBoxWidth = 686;
constexpr float kBoxHeight = 250;
// 850 - 84 - 45 - 125 - 45 = 551. The 125 is half the box height, so the box reaches from 426 to
// 676 and its top lies 45 below the limit line at 721.
constexpr float kBoxY = LevelSelectedLayer::kHeight - 84 - 45 - 125 - 45;
const Rect kBoxCapInsets(19, 19, 2, 2);
constexpr float kMaxGap = 40;
constexpr float kCountFontSize = 32;
constexpr float kDefeatFontSize = 30;
constexpr int kDigitWidth = 60, kDigitHeight = 80;

// The target icons in a row centred on the box at height y; the first icon's width sets the pitch.
std::vector<Sprite*> addTargetIcons(Node* box, const LevelTargets& targets, float y) {
    std::vector<Sprite*> icons;
    for (const auto& [type, target] : targets) {
        Sprite* icon = Sprite::createWithSpriteFrameName(GameUtils::targetSpriteFrameName(type));
        icon->setName("Target" + std::to_string(int(type)));
        box->addChild(icon);
        icons.push_back(icon);
    }
    // Also guards the front() call and the division by n below.
    if (icons.empty()) return icons;
    const float n = float(icons.size());
    const float w = icons.front()->getContentSize().width;
    // Many targets shrink the gap, down to nothing or an overlap when they are wider than the box.
    const float gap = std::min((kBoxWidth - n * w) / n, kMaxGap);
    // Three icons 100 wide: the gap is min(386 / 3, 40) = 40, x0 is (686 - 280) / 2 = 203, and the
    // icons stand at 203, 343 and 483, centred on 343. Eight such icons give a gap of -14.25, so
    // neighbours overlap a little.
    const float x0 = (kBoxWidth - (gap + w) * (n - 1)) / 2;
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i]->setPosition(x0 + (gap + icons[i]->getContentSize().width) * float(i), y);
    return icons;
}

// Labels and icons are both built by walking the same targets in the same order, so index i means
// the same target in both vectors.
void addCollectGoal(Node* box, const LevelTargets& targets) {
    std::vector<Label*> counts;
    for (const auto& entry : targets)
        counts.push_back(hud_labels::text(std::to_string(entry.second.targetCount), FontRegular, kCountFontSize));
    if (counts.empty()) return;
    const float t = counts.front()->getContentSize().height;
    // The labels are made first because their height decides how far the icons move up. With
    // labels 36 high the icons stand at 125 + 18 - 2 = 141, which keeps icon and count together
    // near the middle of the box.
    const std::vector<Sprite*> icons = addTargetIcons(box, targets, kBoxHeight / 2 + t / 2 - 2);
    for (size_t i = 0; i < icons.size(); ++i) {
        Label* count = counts[i];
        const float iconHalf = icons[i]->getContentSize().height / 2;
        // Puts the label's top edge on the icon's bottom edge. An icon 100 high at 141 with a
        // label 36 high gives 141 - (50 + 18) = 73.
        count->setPosition(icons[i]->getPositionX(), icons[i]->getPositionY() - (iconHalf + count->getContentSize().height / 2));
        count->setName(icons[i]->getName() + "Count");
        box->addChild(count);
    }
}

// The first star's score is the one shown; an empty list leaves the box empty.
void addScoreGoal(Node* box, const std::vector<int>& starScores) {
    if (starScores.empty()) return;
    Label* score = hud_labels::digits(std::to_string(starScores.front()), "window-start-digit.png", kDigitWidth, kDigitHeight);
    score->setPosition(kBoxWidth / 2, kBoxHeight / 2);
    score->setName("Score");
    box->addChild(score);
}

void addBossGoal(Node* box, const LevelTargets& targets) {
    // The icons stand at about 157 and the text at about 73 in the 250 high box. With no targets
    // the text stands alone.
    addTargetIcons(box, targets, kBoxHeight * 2 / 3 - 10);
    Label* defeat = hud_labels::text(LocalLanguage::getInstance()->localizedString("DefeatBoss"), FontRegular, kDefeatFontSize);
    defeat->setPosition(kBoxWidth / 2, kBoxHeight / 3 - 10);
    defeat->setName("DefeatBoss");
    box->addChild(defeat);
}

}  // namespace

void LevelSelectedLayer::addGoalBox() {
    auto* box = Scale9Sprite::createWithSpriteFrameName("window-box-bg.png", kBoxCapInsets);
    box->setPreferredSize(Size(kBoxWidth, kBoxHeight));
    box->setPosition(kContentWidth / 2, kBoxY);
    box->setName("GoalBox");
    contentNode->addChild(box);
    // The box is already in place here, so an unreadable level keeps the layout and just lacks a
    // goal.
    if (!level.readable) return;
    switch (level.targetType) {
    case TargetCollect: addCollectGoal(box, level.targets); break;
    case TargetScore: addScoreGoal(box, level.starScores); break;
    case TargetBoss: addBossGoal(box, level.targets); break;
    default: break;
    }
}
