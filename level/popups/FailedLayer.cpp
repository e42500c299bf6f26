/*
 * Builds the popup of a lost level and handles its two ways out. init lays out the title, the
 * badge and one goal box, whose content depends on the scene's target type; the three row builders
 * read the scene's final state and change none of its counts. Retry opens the pre-level popup in
 * the level scene, and close goes to the map. Both remove the native ad that init loads. The scene
 * pointer has to be set before init and stay valid while the popup is shown.
 */
#include "level/popups/FailedLayer.h"

#include <algorithm>

#include "app/MapLoading.h"
#include "common/AdUtils.h"
#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "common/NativeAds.h"
#include "engine/base/Director.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "level/file/GameUtils.h"
#include "level/popups/LoopingTimeline.h"
#include "level/rules/FailedGoalRules.h"
#include "level/rules/FigureRules.h"
#include "level/scene/GameScene.h"
#include "level/scene/HudLabels.h"
#include "map/LevelSelectedLayer.h"
#include "model/Role.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {

constexpr float kTitleAreaHeight = 84;
constexpr float kLineBelowTitle = 45;
constexpr float kBadgeFontSize = 30;
const Rect kBadgeCapInsets(29, 24, 2, 2);
constexpr float kBadgeHeight = 50;
constexpr float kBadgePadding = 60;
// The width comes from the goal rules, because collectColumns returns x positions that are used
// directly as coordinates in this box.
const Size kBoxSize(failed_goal::kBoxWidth, 250);
const Rect kBoxCapInsets(19, 19, 2, 2);
// 125 is half the box height and 45 the gap, so the box's top edge lies 45 below the line. With a
// panel height of 572 the line is at 443, the box centre at 273 and the box's top at 398. A new
// box height needs a new first number.
constexpr float kBoxBelowLine = 125 + 45;
constexpr int kFailDigitWidth = 33, kFailDigitHeight = 44;
constexpr float kCountFontSize = 28;
const Color4B kShortColour(204, 57, 57, 255);
const Color4B kCompleteColour(42, 155, 23, 255);
// The sign sits at the icon's bottom edge, this share of its width right of its centre.
constexpr float kSignShift = 0.4f;
const Vec2 kFigureShift(15, 28);
const Size kBossBarSize(134, 19);
const Rect kBossBarCapInsets(9, 9, 2, 1);
constexpr float kBossBarFontSize = 15;
constexpr float kButtonY = 77;
constexpr float kInterstitialDelay = 1.0f;

}  // namespace

// The scene is stored before init because init reads the level index and target type from it. A
// null scene gives null without running init. A failed layer is deleted directly, since it has not
// been handed to the autorelease pool yet.
FailedLayer* FailedLayer::create(GameScene* gameScene) {
    auto* layer = new FailedLayer();
    layer->gameScene = gameScene;
    if (!gameScene || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool FailedLayer::init() {
    LocalLanguage* language = LocalLanguage::getInstance();
    // Level indices start at 0, the title at 1: index 14 is shown as level 15.
    if (!PopupLayer::init(language->localizedFormat("Level", {int64_t{gameScene->levelIndex + 1}}), kHeight, true))
        return false;

    auto* line = Sprite::createWithSpriteFrameName("window-power-line.png");
    line->setPosition(kContentWidth / 2, kHeight - kTitleAreaHeight - kLineBelowTitle);
    contentNode->addChild(line);
    Label* regretful = hud_labels::text(language->localizedString("Regretful"), FontRegular, kBadgeFontSize);
    auto* badge = Scale9Sprite::createWithSpriteFrameName("window-power-lable.png", kBadgeCapInsets);
    // The badge grows with the translated text: a text 120 wide gives a badge 180 wide, 30 spare
    // on each side.
    badge->setPreferredSize(Size(regretful->getContentSize().width + kBadgePadding, kBadgeHeight));
    badge->setPosition(line->getPosition());
    badge->setName("Badge");
    regretful->setPosition(badge->getContentSize().width / 2, kBadgeHeight / 2);
    badge->addChild(regretful);
    contentNode->addChild(badge);

    auto* box = Scale9Sprite::createWithSpriteFrameName("window-box-bg.png", kBoxCapInsets);
    box->setPreferredSize(kBoxSize);
    box->setPosition(kContentWidth / 2, line->getPositionY() - kBoxBelowLine);
    box->setName("GoalBox");
    contentNode->addChild(box);
    switch (gameScene->targetType) {
    case TargetScore: addScoreRow(box); break;
    case TargetCollect: addTargetColumns(box); break;
    case TargetBoss: addBossDuel(box); break;
    case TargetTraining: break;   // a training game ends in its own result popup
    }

    ControlButton* retry = makeTitledButton("btn-g-l.png", language->localizedString("Retry"));
    retry->setPosition(kContentWidth / 2, kButtonY);
    retry->addTargetWithActionForControlEvents(this, &FailedLayer::retryBtnTouchUpInside, Control::EventType::TOUCH_UP_INSIDE);
    retry->setName("Retry");
    contentNode->addChild(retry);

    AudioEngine::playEffect("fail", 0.6f, false);
    scheduleOnce([](float) { AdUtils::interstitialShow(); }, kInterstitialDelay, GameScene::kInterstitialAdShow);
    NativeAds::load();
    // Shifts the position that PopupLayer::init has set, so it must come after that call.
    // Everything in contentNode moves along.
    contentNode->setPositionY(contentNode->getPositionY() + kAdRoom);
    return true;
}

// Lays out score, separator and first star score as one centred row. With widths 66, 20 and 99 the
// row is 185 wide, and the part centres lie 33, 76 and 135.5 right of its left edge. Without star
// scores the goal is shown as 0.
void FailedLayer::addScoreRow(Node* box) const {
    const int firstStar = gameScene->starScores.empty() ? 0 : gameScene->starScores[0];
    Node* parts[] = {
        hud_labels::digits(std::to_string(gameScene->currentScore), "window-fail-digit.png", kFailDigitWidth, kFailDigitHeight),
        Sprite::createWithSpriteFrameName("window-fail-line.png"),
        hud_labels::digits(std::to_string(firstStar), "window-fail-digit.png", kFailDigitWidth, kFailDigitHeight),
    };
    parts[0]->setName("Score");
    parts[2]->setName("FirstStar");
    float width = 0;
    for (Node* part : parts) width += part->getContentSize().width;
    float x = (kBoxSize.width - width) / 2;
    for (Node* part : parts) {
        const float partWidth = part->getContentSize().width;
        part->setPosition(x + partWidth / 2, kBoxSize.height / 2);
        x += partWidth;
        box->addChild(part);
    }
}

void FailedLayer::addTargetColumns(Node* box) const {
    const LevelTargets& targets = gameScene->targets;
    // The icon width below is read from the first target, which an empty collection does not have.
    if (targets.empty()) return;
    // This sprite is made just to be measured; the one width is used to space all columns, even if
    // their icons differ.
    const float iconWidth =
        Sprite::createWithSpriteFrameName(GameUtils::targetSpriteFrameName(targets.begin()->first))->getContentSize().width;
    for (const failed_goal::Column& column : failed_goal::collectColumns(targets, iconWidth)) {
        Label* count = hud_labels::text(column.countText, FontMedium, kCountFontSize,
                                        column.complete ? kCompleteColour : kShortColour);
        auto* icon = Sprite::createWithSpriteFrameName(GameUtils::targetSpriteFrameName(column.type));
        const Size iconSize = icon->getContentSize();
        // Icon and count are stacked and centred as a pair, 2 below the box's middle. With an icon
        // 80 high and a count 34 high, the icon centre is at 140 and the count centre at 83, so
        // the pair reaches from 180 down to 66.
        icon->setPosition(column.x, kBoxSize.height / 2 + count->getContentSize().height / 2 - 2);
        icon->setName(format("Target%d", static_cast<int>(column.type)));
        auto* sign = Sprite::createWithSpriteFrameName(column.complete ? "window-fail-completed.png" : "window-fail-mark.png");
        sign->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
        // The sign is a child of the icon, so this is in the icon's own coordinates, counted from
        // its lower left corner: an icon 80 wide puts the sign at x = 72.
        sign->setPosition(iconSize.width / 2 + kSignShift * iconSize.width, 0);
        sign->setName("Sign");
        icon->addChild(sign);
        count->setPosition(icon->getPositionX(), icon->getPositionY() - iconSize.height / 2 - count->getContentSize().height / 2);
        count->setName(format("Count%d", static_cast<int>(column.type)));
        box->addChild(icon);
        box->addChild(count);
    }
}

// Shows the dizzy role on the left and the boss on the right with its remaining health. The role
// loops through LoopingTimeline, whereas the boss timeline is handed to the scene, which starts
// the boss's normal animation.
void FailedLayer::addBossDuel(Node* box) const {
    Role* role = Role::getInstance();
    const RoleType type = role->getNowRoleType();
    TimelineNode* roleNode = LoopingTimeline::create(FigureRules::roleFile(type, role->getRoleGrade(type), RoleDizzy));
    roleNode->setPosition(GameScene::csbPos(roleNode) + kFigureShift);
    roleNode->setName("Role");
    box->addChild(roleNode);

    auto* versus = Sprite::createWithSpriteFrameName("window-start-vs.png");
    versus->setPosition(kBoxSize.width / 2, kBoxSize.height / 2);
    box->addChild(versus);

    const BossInfo& boss = gameScene->bossInfo;
    const std::string bossFile = FigureRules::bossFile(boss.bossKind, boss.bossLevel, BossNormal);
    TimelineNode* bossNode = CSLoader::createNode(bossFile);
    ActionTimeline* timeline = CSLoader::createTimeline(bossFile);
    bossNode->runAction(timeline);
    gameScene->bossNormalAnimation(timeline);
    // Facing the role from the other side of the box.
    const Vec2 offset = GameScene::csbPos(bossNode);
    // Mirrors x but not y. For an offset of (60, 40) the role would stand at x = 75 and the boss
    // at the box width minus 75, both at y = 68.
    bossNode->setPosition(kBoxSize.width - (offset.x + kFigureShift.x), offset.y + kFigureShift.y);
    bossNode->setName("Boss");
    box->addChild(bossNode);

    auto* bar = Scale9Sprite::createWithSpriteFrameName("game-boss-flood1.png", kBossBarCapInsets);
    bar->setPreferredSize(kBossBarSize);
    // The raise depends on boss kind and level, as the figures differ in height; the bar's parent
    // is the box, so the boss's position has to be added.
    bar->setPosition(bossNode->getPosition() + Vec2(0, FigureRules::healthBarRaise(boss.bossKind, boss.bossLevel)));
    bar->setName("BossBar");
    // The higher z-order keeps the bar in front of the figures, which are added at the default
    // order.
    box->addChild(bar, 1);
    const FigureRules::Health health = FigureRules::bossHealth(boss);
    ProgressTimer* fill = ProgressTimer::create(Sprite::createWithSpriteFrameName("game-boss-flood2.png"));
    fill->setType(ProgressTimer::Type::BAR);
    // With the midpoint at the left edge and change along x alone, the fill shrinks towards the
    // left at full height.
    fill->setMidpoint(Vec2(0, 0.5f));
    fill->setBarChangeRate(Vec2(1, 0));
    fill->setPercentage(health.percent);
    fill->setName("Fill");
    Label* text = hud_labels::text(format("%d/%d", health.remaining, boss.hitPoints), FontRegular, kBossBarFontSize);
    text->setName("Text");
    // The casts give the braced list one element type. The fill is added before the text, so that
    // the numbers are drawn over it.
    for (Node* part : {static_cast<Node*>(fill), static_cast<Node*>(text)}) {
        part->setPosition(kBossBarSize.width / 2, kBossBarSize.height / 2);
        bar->addChild(part);
    }
}

void FailedLayer::retryBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    // Copied to a local so that the callback holds the number itself; it runs when the pre-level
    // popup closes, after this layer has been removed.
    const int levelIndex = gameScene->levelIndex;
    if (LevelSelectedLayer* selected = LevelSelectedLayer::create(levelIndex)) {
        selected->closeCallback = [levelIndex] { MapLoading::open(levelIndex); };
        gameScene->addChild(selected);
    }
    removeFromParent();
    NativeAds::remove();
}

// Takes the player straight to the map, where the retry gets to as well if its pre-level popup is
// closed.
void FailedLayer::closeBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    MapLoading::open(gameScene->levelIndex);
    NativeAds::remove();
}
