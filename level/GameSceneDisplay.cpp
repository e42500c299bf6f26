// What the player sees around the board: the backgrounds, the top bar with the limit, the level,
// the pause button, the star bar, the score and the goal, the role area above the board and the
// grid picture under the board's layers.
#include <algorithm>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/CSLoader.h"
#include "engine/ui/ControlButton.h"
#include "level/BuiltBoard.h"
#include "level/FigureRules.h"
#include "level/GameElement.h"
#include "level/GameScene.h"
#include "level/HudLabels.h"
#include "level/HudLayout.h"

using namespace engine;

namespace {

const Color4B kBackdropColour(26, 56, 153, 255);
const Color4B kLimitColour(255, 217, 25, 255);
// Five less than the bar's height, so the level picture reaches 5 units behind the bar and no gap
// opens between them.
constexpr float kLevelBackgroundFromTop = 115;
constexpr float kTopBarHeight = 120;
constexpr float kTopBarSideX = 55;      // the limit on the left, the pause button mirrored on the right
constexpr float kBottomRowY = 19;       // the level title, the star bar and the score
constexpr float kGoalIconScale = 0.75f;
const Size kStarBarSize(435, 20);
constexpr float kStarIconY = 3;
const Size kPauseButtonSize(120, 80);
const Size kBossBarSize(134, 19);
constexpr float kPiranhaPatrolSeconds = 5;
const char* const kFishBowl = "fishbowl-normal.csb";

// The top margin of tall screens, where the notch is.
float topMargin() { return CommonUtils::designiPhoneX() ? CommonUtils::designMarginTop() - 22 : 0; }

// A bar that fills from its left end.
ProgressTimer* leftFilledBar(const std::string& frame, float percent) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName(frame));
    bar->setType(ProgressTimer::Type::BAR);
    // Midpoint x 0 pins the left end, and the change rate (1, 0) lets the width alone vary: at 50
    // percent the left half shows.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(percent);
    return bar;
}

// Reads the parent's size once, so the parent must have its final size before the call; a later
// resize leaves the child where it was.
void placeInMiddle(Node* child, Node* parent) {
    const Size size = parent->getContentSize();
    child->setPosition(size.width / 2, size.height / 2);
    parent->addChild(child);
}

}  // namespace

// Returns the y of the level picture's lower edge, which is also the height the lower picture is
// scaled to fill.
float GameScene::buildBackgrounds() {
    const Size screen = getContentSize();
    if (CommonUtils::designiPhoneX()) addChild(LayerColor::create(kBackdropColour));

    Sprite* level = Sprite::create(getTopBGSpriteFile());
    // With the anchor at the top centre, the position is the picture's upper edge, and subtracting
    // the height gives the lower one: 1000 - 300 = 700.
    level->setAnchorPoint(Vec2(0.5f, 1));
    level->setPosition(screen.width / 2, screen.height - kLevelBackgroundFromTop - topMargin());
    addChild(level);
    const float lowerEdge = level->getPositionY() - level->getContentSize().height;

    Sprite* lower = Sprite::create("game-bg.jpg");
    lower->setAnchorPoint(Vec2(0.5f, 0));
    lower->setPosition(screen.width / 2, 0);
    // One factor for both axes: a picture 1000 high and an edge at 700 give 0.7, which narrows it
    // as well. The check avoids dividing by zero when the picture has no height.
    if (lower->getContentSize().height > 0) lower->setScale(lowerEdge / lower->getContentSize().height);
    addChild(lower);
    return lowerEdge;
}

// Builds the bar and hangs everything else on it, so positions count from the bar's lower left
// corner. The limit, the targets and the star scores must be set before, as their values are read
// here.
void GameScene::buildTopBar() {
    const Size screen = getContentSize();
    const float top = topMargin();
    auto* layer = Layer::create();
    addChild(layer);

    if (CommonUtils::designiPhoneX()) {
        // Fills the notch above the bar, from the bar's middle upward.
        auto* notch = LayerColor::create(kBackdropColour, screen.width, kTopBarHeight / 2 + top);
        // Its height and its offset from the top are the same, so it ends exactly at the screen's
        // edge: a margin of 22 gives 82 units from 82 below the top.
        notch->setPosition(0, screen.height - kTopBarHeight / 2 - top);
        layer->addChild(notch);
    }
    Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("game-top-bg.png", Rect(124, 79, 2, 1));
    bar->setPreferredSize(Size(screen.width, kTopBarHeight));
    bar->setPosition(screen.width / 2, screen.height - kTopBarHeight / 2 - top);
    layer->addChild(bar);
    // Must be read after the preferred size is set, since the items in the bar are placed by it.
    const Size barSize = bar->getContentSize();

    const float limitY = barSize.height - 20;
    Label* limitTitle = hud_labels::text(LocalLanguage::getInstance()->localizedString(limitType == LimitTime ? "LimitTime" : "LimitMove"),
                                  FontRegular, 18);
    limitTitle->setPosition(kTopBarSideX, limitY);
    bar->addChild(limitTitle);
    limitLabel = hud_labels::text(std::to_string(limitValue), FontMedium, 36, kLimitColour);
    limitLabel->setPosition(kTopBarSideX, limitY - 33);
    bar->addChild(limitLabel);

    // Levels are counted from 0 inside and shown from 1.
    Label* levelTitle =
        hud_labels::text(LocalLanguage::getInstance()->localizedFormat("Level", {int64_t{levelIndex + 1}}), FontRegular, 22);
    levelTitle->setPosition(kTopBarSideX, kBottomRowY);
    bar->addChild(levelTitle);

    auto* pause = ControlButton::create();
    // Set before the picture is added, because placeInMiddle centres it by this size.
    pause->setPreferredSize(kPauseButtonSize);
    placeInMiddle(Sprite::createWithSpriteFrameName("game-top-pause.png"), pause);
    const Vec2 pausePosition(barSize.width - kTopBarSideX, barSize.height - 40);
    pause->setPosition(pausePosition);
    pause->addTargetWithActionForControlEvents(this, &GameScene::pauseBtnTouchUpInside, Control::EventType::TOUCH_UP_INSIDE);
    pause->setName("Pause");
    bar->addChild(pause);

    Scale9Sprite* starBar = Scale9Sprite::createWithSpriteFrameName("game-top-progress-bg.png", Rect(9, 9, 2, 2));
    starBar->setPreferredSize(kStarBarSize);
    starBar->setPosition(barSize.width / 2, kBottomRowY);
    bar->addChild(starBar);
    starProgress = leftFilledBar("game-top-progress-fg.png", 0);
    placeInMiddle(starProgress, starBar);
    // The fill picture has a width of its own, apart from the 435 of the bar around it, and the
    // star positions take both.
    const float fillWidth = starProgress->getContentSize().width;
    for (size_t star = 0; star < starIcons.size(); ++star) {
        starIcons[star] = Sprite::createWithSpriteFrameName("game-top-star1.png");
        // Training games show no stars and read no star scores.
        const int score = star < starScores.size() ? starScores[star] : 0;
        // An empty list passes 0 for both numbers. A list of two gives the first two icons their
        // own scores, the last icon 0, and 0 as the third score for all of them.
        const int third = starScores.size() > 2 ? starScores[2] : 0;
        starIcons[star]->setPosition(HudLayout::starIconX(kStarBarSize.width, fillWidth, score, third), kStarIconY);
        starBar->addChild(starIcons[star]);
    }

    scoreLabel = hud_labels::text("0", FontMedium, 26);
    scoreLabel->setPosition(pausePosition.x, kBottomRowY);
    bar->addChild(scoreLabel);

    buildGoal(bar, pausePosition.y);
    // Training hides these nodes instead of leaving them out, so starProgress, starIcons and
    // scoreLabel are set whatever the target type.
    if (targetType == TargetTraining) {
        levelTitle->setVisible(false);
        starBar->setVisible(false);
        scoreLabel->setVisible(false);
    }
}

// Fills the middle of the bar according to the target type. Each type sets its own members: icons
// and counts inside targets, scoreTargetLabel, or lightLabel with lightIcon; the members of the
// other types are left alone.
void GameScene::buildGoal(Node* bar, float y) {
    const float barWidth = bar->getContentSize().width;
    switch (targetType) {
    case TargetCollect:
    case TargetBoss: {
        // This sprite is made just to be measured, and its width stands for every icon in the row.
        // Targets must not be empty here, as the first entry is read without a check.
        const Size first = Sprite::createWithSpriteFrameName(GameUtils::targetSpriteFrameName(targets.begin()->first))
                               ->getContentSize();
        const HudLayout::Row row = HudLayout::goalRow(barWidth, getContentSize().width, static_cast<int>(targets.size()),
                                                      first.width * kGoalIconScale);
        size_t i = 0;
        // Taken by reference, because the nodes created below are stored in the map's own entries;
        // a copy would lose them. The loop uses one x of the row per target, in the map's order.
        for (auto& [kind, target] : targets) {
            Sprite* icon = Sprite::createWithSpriteFrameName(GameUtils::targetSpriteFrameName(kind));
            icon->setScale(kGoalIconScale);
            const Vec2 at(row.xs[i++], y);
            icon->setPosition(at);
            bar->addChild(icon);
            target.iconNode = icon;
            // A boss level's icons name what hurts the boss; they count nothing.
            if (targetType == TargetBoss) continue;
            // The content size ignores the scale, so the drawn size has to be worked out: 80
            // becomes 60.
            const Size drawn = icon->getContentSize() * kGoalIconScale;
            Sprite* completed = Sprite::createWithSpriteFrameName("game-target-completed.png");
            completed->setScale(kGoalIconScale);
            completed->setAnchorPoint(Vec2(0.5f, 0));
            completed->setPosition(HudLayout::completedMarkPoint(at, drawn));
            completed->setVisible(false);
            bar->addChild(completed);
            target.completedIcon = completed;
            Label* count = hud_labels::digits(std::to_string(target.targetCount), "game-target-digit.png", 19, 26);
            // Anchored at its lower right corner, so the right edge stays put when the number gets
            // shorter or longer.
            count->setAnchorPoint(Vec2(1, 0));
            count->setPosition(HudLayout::countLabelPoint(at, drawn));
            bar->addChild(count);
            target.countLabel = count;
        }
        break;
    }
    case TargetScore:
        // The goal is the score of the first star, or 0 when the level has no star scores.
        scoreTargetLabel = hud_labels::digits(std::to_string(starScores.empty() ? 0 : starScores[0]), "window-dmd-digit.png", 33, 44);
        scoreTargetLabel->setPosition(barWidth / 2, y);
        bar->addChild(scoreTargetLabel);
        break;
    case TargetTraining: {
        lightLabel = hud_labels::digits("0", "window-dmd-digit.png", 33, 44);
        lightIcon = Sprite::createWithSpriteFrameName("game-top-light.png");
        const float labelWidth = lightLabel->getContentSize().width;
        // Centres icon and label as a pair with a gap of 6. With a bar of 640, a label of 40 and
        // an icon of 50, the icon sits at 297 and the label at 348, so the pair spans 272 to 368
        // around 320. It is measured while the label reads 0.
        const float iconX = barWidth / 2 - labelWidth / 2 - 3;
        lightIcon->setPosition(iconX, y);
        lightLabel->setPosition(iconX + lightIcon->getContentSize().width / 2 + labelWidth / 2 + 6, y);
        bar->addChild(lightIcon);
        bar->addChild(lightLabel);
        break;
    }
    }
}

void GameScene::buildRoleArea() {
    roleArea = Layer::create();
    // Half of what the layer has beyond the visible width: 768 against 640 gives 64 on each side.
    // showFigures needs both this and the layer, so it has to run later.
    boardMarginX = (roleArea->getContentSize().width - Director::getInstance()->getVisibleSize().width) / 2;
    addChild(roleArea);
}

// Three cases: a piranha alone, the role with a boss and its health bar, or the role with the fish
// bowl. Each sets roleAreaBottom from the edge it is given before placing its figures.
void GameScene::showFigures(float lowerEdge) {
    const float width = roleArea->getContentSize().width;
    const float visibleWidth = Director::getInstance()->getVisibleSize().width;
    if (piranha) {
        roleAreaBottom = lowerEdge + 15;
        const Size size = piranha->getContentSize();
        // Starts flush with the visible right edge: layer 768, margin 64 and a piranha 100 wide
        // give x 654, which ends at 704.
        piranha->setPosition(width - boardMarginX - size.width / 2, roleAreaBottom + size.height / 2);
        roleArea->addChild(piranha, 1);
        const float distance = visibleWidth - size.width;
        // Two moves of 5 s that cancel out, so the patrol doesn't drift however long it repeats.
        // The distance leaves out the piranha's own width, so it turns with its side at the
        // visible left edge.
        piranha->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(kPiranhaPatrolSeconds, Vec2(-distance, 0)), CallFunc::create([this] { piranha->setScaleX(-1); }),
            MoveBy::create(kPiranhaPatrolSeconds, Vec2(distance, 0)), CallFunc::create([this] { piranha->setScaleX(1); }))));
        return;
    }
    roleAreaBottom = lowerEdge + 8;
    roleStatusChange(RoleNormal);
    if (targetType == TargetBoss) {
        bossStatusChange(BossNormal);
        Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("game-boss-flood1.png", Rect(9, 9, 2, 1));
        bar->setPreferredSize(kBossBarSize);
        // The bar hangs above the boss, so bossNode must exist and be in place by now. The raise
        // depends on the boss's kind and level.
        bar->setPosition(bossNode->getPosition() + Vec2(0, FigureRules::healthBarRaise(bossInfo.bossKind, bossInfo.bossLevel)));
        roleArea->addChild(bar, 1);
        bossHpBar = leftFilledBar("game-boss-flood2.png", 100);
        placeInMiddle(bossHpBar, bar);
        // Both numbers are the starting hit points, matching the bar's 100 percent.
        bossHpLabel = hud_labels::text(format("%d/%d", bossInfo.hitPoints, bossInfo.hitPoints), FontRegular, 15);
        placeInMiddle(bossHpLabel, bar);
        return;
    }
    TimelineNode* bowl = CSLoader::createNode(kFishBowl);
    bowl->setName("FishBowl");
    bowl->removeAllListeners();
    ActionTimeline* timeline = CSLoader::createTimeline(kFishBowl);
    bowl->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    const Vec2 offset = csbPos(bowl);
    // The bowl's offset is counted from the visible right edge: an offset of 80 with width 768 and
    // margin 64 gives x 624, which is 80 short of 704.
    bowl->setPosition(width - (offset.x + boardMarginX), offset.y + roleAreaBottom);
    roleArea->addChild(bowl);
}

// Draws each existing cell, then the corner arcs, and flattens it all into one texture. The arcs
// depend on which cells exist, so they need the first loop to have finished.
void GameScene::buildGridPicture(const BuiltBoard& built) {
    const Size size = HudLayout::gridSize(built.columns, built.rows);
    auto* grid = Layer::create();
    grid->setContentSize(size);
    // Indexed by cell.index, which must therefore stay below the number of cells. Holes remain
    // false and get no picture.
    std::vector<bool> exists(built.cells.size());
    for (const BuiltCell& cell : built.cells) {
        exists[cell.index] = cell.exists;
        if (!cell.exists) continue;
        // Separate depths put all backgrounds under all foregrounds, and the arcs at 2 over both,
        // whatever order the cells come in.
        for (auto [frame, depth] : {std::pair{"game-grid-bg.png", 0}, std::pair{"game-grid-fg.png", 1}}) {
            Sprite* picture = Sprite::createWithSpriteFrameName(frame);
            picture->setPosition(HudLayout::gridCellCentre(cell.col, cell.row));
            grid->addChild(picture, depth);
        }
    }
    for (const HudLayout::Arc& arc : HudLayout::gridArcs(exists, built.columns, built.rows)) {
        Sprite* corner = Sprite::createWithSpriteFrameName("game-grid-arc.png");
        corner->setRotation(arc.rotation);
        corner->setPosition(HudLayout::arcPosition(arc, corner->getContentSize()));
        grid->addChild(corner, 2);
    }
    // Drawn once: the grid never changes during a play.
    RenderTexture* picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // Has to follow the last addChild, since later changes to the layer wouldn't reach the
    // texture. The layer itself is never added to the scene.
    picture->render(grid);
    picture->setName("Grid");
    // Centred by the size of boardArea, which must be set before this call for the grid to be
    // placed correctly.
    placeInMiddle(picture, boardArea);
}
