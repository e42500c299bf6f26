// The role and boss figures above the board: their status changes, the chain that links the
// role's attack to the boss's strike, the boss's idle loop and its health bar.
#include <memory>

#include "common/AudioEngine.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/timeline/CSLoader.h"
#include "level/rules/FigureRules.h"
#include "level/scene/GameScene.h"
#include "model/Role.h"

using namespace engine;

namespace {

// Loads a figure's timeline onto its node, both tagged with the status shown.
ActionTimeline* loadFigure(const std::string& file, int status, TimelineNode*& node) {
    node = CSLoader::createNode(file);
    node->removeAllListeners();
    node->setTag(status);
    ActionTimeline* timeline = CSLoader::createTimeline(file);
    timeline->setTag(status);
    node->runAction(timeline);
    return timeline;
}

}  // namespace

ActionTimeline* GameScene::roleStatusChange(RoleStatus status) {
    if (!roleArea) return nullptr;
    if (roleNode && !FigureRules::roleChanges(roleNode->getTag(), status))
        return dynamic_cast<ActionTimeline*>(roleNode->getActionByTag(status));
    if (roleNode) roleNode->removeFromParent();

    Role* role = Role::getInstance();
    const RoleType type = role->getNowRoleType();
    TimelineNode* node = nullptr;
    ActionTimeline* timeline = loadFigure(FigureRules::roleFile(type, role->getRoleGrade(type), status), status, node);
    if (status == RoleAttack) {
        timeline->setLastFrameCallFunc([this, node] {
            node->setTag(-1);
            if (!FigureRules::roleStunned(roleDizzy, bossInfo.bossKind)) roleStatusChange(RoleNormal);
            bossStatusChange(BossStrike);
        });
        timeline->gotoFrameAndPlay(0, false);
    } else {
        timeline->gotoFrameAndPlay(0, true);
    }
    node->setPosition(csbPos(node) + Vec2(boardMarginX, roleAreaBottom));
    roleArea->addChild(node);
    roleNode = node;
    return timeline;
}

void GameScene::bossStatusChange(BossStatus status) {
    // Only a boss level has a boss to show.
    if (targetType != TargetBoss || !roleArea) return;
    if (bossNode && !FigureRules::bossChanges(bossNode->getTag(), status)) return;
    if (bossNode) bossNode->removeFromParent();

    TimelineNode* node = nullptr;
    ActionTimeline* timeline =
        loadFigure(FigureRules::bossFile(bossInfo.bossKind, bossInfo.bossLevel, status), status, node);
    switch (status) {
    case BossSkill:
    case BossStrike:
        if (status == BossSkill) AudioEngine::playEffect("bossskill", 1.0f, false);
        timeline->setLastFrameCallFunc([this, node, status] {
            if (status == BossSkill) AudioEngine::playEffect("rolesick", 1.0f, false);
            node->setTag(-1);
            bossStatusChange(FigureRules::bossAfterOneShot(bossInfo));
            if (FigureRules::roleStunned(roleDizzy, bossInfo.bossKind)) {
                roleStatusChange(RoleDizzy);
                AudioEngine::playEffect("bossskillend", 1.0f, false);
            }
        });
        timeline->gotoFrameAndPlay(0, false);
        break;
    case BossEnd:
        timeline->gotoFrameAndPlay(0, false);
        break;
    default:
        bossNormalAnimation(timeline);
        break;
    }
    // The boss faces the role from the other side of the role area.
    const Vec2 offset = csbPos(node);
    node->setPosition(roleArea->getContentSize().width - (offset.x + boardMarginX), offset.y + roleAreaBottom);
    roleArea->addChild(node);
    bossNode = node;
}

void GameScene::bossNormalAnimation(ActionTimeline* timeline) {
    if (!timeline) return;
    // Both steps that play "animation0" end in the same clip callback: the step tells them apart.
    auto step = std::make_shared<int>(0);
    const auto next = [timeline, step] {
        *step = (*step + 1) % FigureRules::kIdleSteps;
        timeline->play(FigureRules::idleClip(*step), false);
    };
    timeline->setAnimationEndCallFunc(FigureRules::idleClip(0), next);
    timeline->setAnimationEndCallFunc(FigureRules::idleClip(2), next);
    timeline->play(FigureRules::idleClip(0), false);
}

Vec2 GameScene::csbPos(Node* node) {
    const auto* loaded = dynamic_cast<const TimelineNode*>(node);
    return loaded ? FigureRules::offsetFromText(loaded->getCustomData()) : Vec2::ZERO;
}

void GameScene::refreshBossBloodInfo() {
    const FigureRules::Health health = FigureRules::bossHealth(bossInfo);
    if (bossHpBar) bossHpBar->setPercentage(health.percent);
    if (bossHpLabel) bossHpLabel->setString(format("%d/%d", health.remaining, bossInfo.hitPoints));
}
