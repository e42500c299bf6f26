/*
 * Announces the goal of a play over a dark veil and then starts the play. init chooses one of
 * three show methods by target type, and each builds its content and runs one sequence on the
 * layer: a short wait, a pulse, the start sound, a fade and finish. Targets and score hide the
 * scene's own goal nodes meanwhile, and finish shows them again before it calls startCallback and
 * removes the layer, so the sequence has to run to its end.
 */
#include "level/popups/TargetLayer.h"

#include <vector>

#include "common/AudioEngine.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "level/scene/GameScene.h"
#include "level/scene/HudLabels.h"
#include "level/scene/HudLayout.h"
#include "ui/WindowTouches.h"

using namespace engine;

namespace {

// 204 of 255, so the level shows through at a fifth of its strength.
constexpr uint8_t kVeilOpacity = 204;
constexpr float kPanelHeight = 300;
constexpr float kTitleY = 220;
constexpr float kRowY = 110;
constexpr float kBodyY = 115;
constexpr float kFirstWait = 1.0f / 24;
constexpr float kFade = 1.0f / 6;

std::string titleKey(const GameScene& scene) {
    switch (scene.targetType) {
    case TargetScore: return "TargetScore";
    case TargetBoss: return "TargetBoss";
    case TargetTraining: return scene.limitType == LimitTime ? "TimeMode" : "MoveMode";
    default: return "TargetCollect";
    }
}

// Runs the actions at once; nothing to run takes no time.
FiniteTimeAction* together(const std::vector<FiniteTimeAction*>& actions) {
    // Spawn is never given an empty list. The cast gives both branches of the conditional one
    // pointer type.
    return actions.empty() ? static_cast<FiniteTimeAction*>(DelayTime::create(0)) : Spawn::createWithVector(actions);
}

FiniteTimeAction* playStartSound() {
    return CallFunc::create([] { AudioEngine::playEffect("gamestart"); });
}

// The panel (the action's own target) and the nodes named fade out together.
FiniteTimeAction* fadeOut(std::vector<Node*> nodes) {
    std::vector<FiniteTimeAction*> fades = {FadeOut::create(kFade)};
    for (Node* node : nodes) fades.push_back(TargetedAction::create(node, FadeOut::create(kFade)));
    return Spawn::createWithVector(fades);
}

FiniteTimeAction* pulse(Node* node, float scale) {
    return TargetedAction::create(node, Sequence::create(ScaleTo::create(0.25f, scale), ScaleTo::create(0.25f, 1.0f)));
}

}  // namespace

TargetLayer* TargetLayer::create(GameScene* scene, std::function<void()> startCallback) {
    auto* layer = new TargetLayer();
    // Both members are set before init, which reads the scene and fails without one.
    layer->gameScene = scene;
    layer->startCallback = std::move(startCallback);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TargetLayer::init() {
    if (!initWithColor(Color4B(0, 0, 0, kVeilOpacity)) || !gameScene) return false;
    const Size size = getContentSize();
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName("window-target-bg.png", Rect(9, 9, 2, 2));
    background->setPreferredSize(Size(size.width, kPanelHeight));
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);

    Label* title = hud_labels::text(LocalLanguage::getInstance()->localizedString(titleKey(*gameScene)), FontRegular, 38);
    title->setPosition(background->getContentSize().width / 2, kTitleY);
    background->addChild(title);

    // A boss goal has its own title but shares showTargets with the collect goals.
    switch (gameScene->targetType) {
    case TargetScore: showScore(background, title); break;
    case TargetTraining: showTraining(background, title); break;
    default: showTargets(background, title); break;
    }
    swallowTouchesBelow(this);
    return true;
}

// Pulses the icons one after another, then flies them to their places in the level's display. With
// three targets the pulses end after 3/12 + 2/6 = 7/12 second and the flights take 3/24 + 1/6 =
// 7/24; with the first wait and the fade the whole lasts about 1.08 seconds.
void TargetLayer::showTargets(Node* background, Node* title) {
    const float width = background->getContentSize().width;
    const int count = static_cast<int>(gameScene->targets.size());
    std::vector<FiniteTimeAction*> pulses, flights;
    HudLayout::Row row;
    int i = 0;
    for (auto& [kind, target] : gameScene->targets) {
        // The scene's icon and count stay hidden while the copy made here is on show.
        if (target.iconNode) target.iconNode->setVisible(false);
        if (target.countLabel) target.countLabel->setVisible(false);
        Sprite* icon = Sprite::createWithSpriteFrameName(GameUtils::targetSpriteFrameName(kind));
        const float iconWidth = icon->getContentSize().width;
        // The row is laid out once, from the first icon's width, and the later icons are spaced by
        // it. With a first x of 100, a gap of 20 and icons 60 wide they stand at 100, 180 and 260.
        if (i == 0) row = HudLayout::panelRow(width, count, iconWidth);
        icon->setPosition(row.xs.front() + (row.gap + iconWidth) * static_cast<float>(i), kRowY);
        background->addChild(icon);
        // The scene's icon and the copy have different parents, so the position goes through world
        // space. Without a scene icon the copy stays where it is and only shrinks.
        const Vec2 destination =
            target.iconNode ? background->convertToNodeSpace(target.iconNode->getParent()->convertToWorldSpace(
                                  target.iconNode->getPosition()))
                            : icon->getPosition();
        const float n = static_cast<float>(i + 1);
        pulses.push_back(TargetedAction::create(
            icon, Sequence::create(DelayTime::create(n / 12), ScaleTo::create(kFade, 1.5f), ScaleTo::create(kFade, 1.0f))));
        flights.push_back(TargetedAction::create(
            icon, Sequence::create(DelayTime::create(n / 24),
                                   Spawn::create(MoveTo::create(kFade, destination), ScaleTo::create(kFade, 0.8f)))));
        ++i;
    }
    GameScene* scene = gameScene;
    // Only the title is named in the fade, because the icons still have their flight to make.
    runAction(Sequence::create(DelayTime::create(kFirstWait), together(pulses), playStartSound(), fadeOut({title}),
                               together(flights), finish([scene] {
                                   // Goes through the targets anew, so it shows the nodes they
                                   // hold at that moment and not ones remembered from the start.
                                   for (auto& [kind, target] : scene->targets) {
                                       if (target.iconNode) target.iconNode->setVisible(true);
                                       if (target.countLabel) target.countLabel->setVisible(true);
                                   }
                               })));
}

void TargetLayer::showScore(Node* background, Node* title) {
    Label* goal = gameScene->scoreTargetLabel;
    if (goal) goal->setVisible(false);
    // The first star's score is the goal; an empty list shows 0.
    const int score = gameScene->starScores.empty() ? 0 : gameScene->starScores.front();
    Label* label = hud_labels::digits(std::to_string(score), "window-start-digit.png", 60, 80);
    label->setPosition(background->getContentSize().width / 2, kBodyY);
    background->addChild(label);
    // The label is captured as a plain pointer, so it has to exist until the sequence ends.
    runAction(Sequence::create(DelayTime::create(kFirstWait), pulse(label, 1.5f), playStartSound(),
                               fadeOut({title, label}), finish([goal] {
                                   if (goal) goal->setVisible(true);
                               })));
}

void TargetLayer::showTraining(Node* background, Node* title) {
    Label* label = hud_labels::text(LocalLanguage::getInstance()->localizedString("ModeIntro"), FontRegular, 50);
    label->setPosition(background->getContentSize().width / 2, kBodyY);
    background->addChild(label);
    // Nothing in the scene was hidden, so finish gets no function to show it again.
    runAction(Sequence::create(DelayTime::create(kFirstWait), pulse(label, 1.2f), playStartSound(),
                               fadeOut({title, label}), finish(nullptr)));
}

FiniteTimeAction* TargetLayer::finish(std::function<void()> showGoal) {
    return CallFunc::create([this, showGoal] {
        // The goal is shown before the callback, so the play starts with its display complete.
        if (showGoal) showGoal();
        // Taken out first: the callback runs once whatever it does to the scene.
        std::function<void()> callback = std::move(startCallback);
        // A moved-from function may still hold something, so it is emptied explicitly.
        startCallback = nullptr;
        if (callback) callback();
        // Comes last because the removal can release the layer, after which no member may be used.
        removeFromParent();
    });
}
