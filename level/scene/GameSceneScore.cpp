// Booking the pieces that leave the board: score, training extras, targets and boss damage, with
// the piece's way off the board (a removal animation, or an icon flying to the top bar or to the
// boss) and the score popup; and adding score with its stars, bar and labels.
#include <cmath>

#include "common/AudioEngine.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/timeline/ActionTimeline.h"
#include "level/rules/ScoreRules.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "level/scene/OneShotEffect.h"

using namespace engine;

namespace {

constexpr float kPopupRise = 60;
constexpr float kPopupRiseSeconds = 0.25f;
constexpr float kPopupWaitSeconds = 0.25f;
constexpr float kPopupFadeRise = 40;
constexpr float kPopupFadeSeconds = 1.0f / 6;
// 51 of 255 is a fifth: the popup is removed while still faintly visible, after 1/4 + 1/4 + 1/6 =
// 2/3 s in all.
constexpr uint8_t kPopupFadedOpacity = 51;
constexpr float kShrinkSeconds = 5.0f / 24;
constexpr float kIconFlightScale = 0.8f;
constexpr float kPearlDrop = 58.5f;
constexpr float kPearlDropSeconds = 1.0f / 24;
constexpr float kPearlDropScale = 0.33f;
constexpr float kArrivalSeconds = 1.0f / 6;
constexpr float kArrivalScale = 1.5f;
// Counted in frames, not seconds, so the last leg to the boss follows the frame rate: at 60 frames
// a second it takes 0.2 s.
constexpr int kBossLegFrames = 12;
constexpr float kBurstInterval = 0.1f;
constexpr unsigned kBurstRepeats = 2;
constexpr float kStarPulseScale = 1.2f;
constexpr float kScoreLabelMaxWidth = 100;
constexpr float kScoreLabelMargin = 10;
constexpr const char* kWhiteDigits = "game-score-digit-w.png";

float frameInterval() { return static_cast<float>(Director::getInstance()->getAnimationInterval()); }

// Width and height are those of one digit in design units. The sheet is cut in pixels, hence the
// scale factor: 23 by 33 at a factor of 2 becomes 46 by 66. The sheet starts at '0', so the text
// should hold digits only.
Label* digitLabel(const std::string& sheet, float width, float height, const std::string& text) {
    const float scale = Director::getInstance()->getContentScaleFactor();
    Label* label = Label::createWithCharMap(sheet, static_cast<int>(width * scale), static_cast<int>(height * scale), '0');
    label->setString(text);
    return label;
}

const char* scoreDigits(ElementType kind) {
    switch (kind) {
    case FishRed: return "game-score-digit-r.png";
    case FishGreen: return "game-score-digit-g.png";
    case FishBlue: return "game-score-digit-b.png";
    case FishYellow: return "game-score-digit-y.png";
    case FishPurple: return "game-score-digit-p.png";
    default: return kWhiteDigits;
    }
}

// Rises, waits, rises further while fading, and goes; on its own node, holding nothing up.
void popUp(Node* layer, Node* popup, const Vec2& at) {
    popup->setPosition(at);
    layer->addChild(popup);
    popup->runAction(Sequence::create(
        MoveBy::create(kPopupRiseSeconds, Vec2(0, kPopupRise)), DelayTime::create(kPopupWaitSeconds),
        Spawn::create(MoveBy::create(kPopupFadeSeconds, Vec2(0, kPopupFadeRise)),
                      FadeTo::create(kPopupFadeSeconds, kPopupFadedOpacity)),
        RemoveSelf::create()));
}

// How a piece kind leaves the board when no icon flies off for it. onPieceLayer chooses the parent
// of the effect; playRemoval runs the action on pieceLayer in both cases.
struct Removal {
    const char* effect;
    bool onPieceLayer;
    bool shrinks;        // the piece shrinks away instead of leaving at once
    const char* sound;   // nullptr for none
};

// Kinds without a row of their own share the default, the one entry where the piece itself
// shrinks.
Removal removalOf(ElementType kind) {
    switch (kind) {
    case ElectricEelHouse: return {"fish-eel-bg-remove.csb", true, false, nullptr};
    case IceBlock: return {"fish-ice1.csb", false, false, nullptr};
    case Numismatics: return {"fish-bottle-remove.csb", false, false, nullptr};
    case SeaGrass: return {"fish-wrack-remove.csb", false, false, "grassclear"};
    case Venom: return {"fish-venom-remove.csb", false, false, "venomclear"};
    case Reef: return {"fish-cay-remove.csb", false, false, nullptr};
    default: return {"fish-remove.csb", false, true, nullptr};
    }
}

// A node's position is given in its parent's space, so the parent has to convert it. It must be
// asked before the piece is removed: without a parent the local position comes back unchanged.
Vec2 worldOf(const Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// The flight of an icon at 24 cells a second, shrinking a little on the way.
FiniteTimeAction* flight(const Vec2& from, const Vec2& to, float cellSide) {
    // The time follows the distance, so the speed is the same for near and far icons: three cells
    // take 1/8 s.
    const float seconds = ScoreRules::flightSeconds(from.distance(to), cellSide);
    return Spawn::create(MoveTo::create(seconds, to), ScaleTo::create(seconds, kIconFlightScale));
}

}  // namespace

// Copies what the booking depends on into plain values, so ScoreRules needs no access to the
// scene. Of the targets only the kinds are passed, not their counts.
ScorePlay GameScene::scorePlay() const {
    ScorePlay play;
    play.targetType = targetType;
    play.doubleMultiple = doubleMultiple;
    play.collectMultiple = collectMultiple;
    play.scoreMultiple = scoreMultiple;
    play.damageMultiple = damageMultiple;
    play.collectRemainder = collectRemainder;
    play.comboCount = comboCount;
    play.endState = endState;
    play.bossKind = bossInfo.bossKind;
    play.roleDizzy = roleDizzy;
    play.bossDamage = bossInfo.damage;
    play.bossForbidTargets = bossForbidTargets;
    for (const auto& [kind, target] : targets) play.targetKinds.insert(kind);
    return play;
}

// Books one piece and sends it off the board by one of three ways: a removal animation, a flight
// to the boss or a flight to the top bar. A null piece is ignored. Callers must not use the piece
// afterwards, as most ways detach it at once.
void GameScene::realizeTarget(GameElement* piece, int baseScore, bool noTarget) {
    if (!piece) return;
    const PieceRecord record = piece->record();
    const PieceBooking booking = ScoreRules::book(scorePlay(), record, baseScore, noTarget);
    addScore(booking.score);
    // scorePlay hands this remainder to the next booking, so it has to be stored before another
    // piece is booked.
    collectRemainder = booking.collectRemainder;
    // Both positions are worked out while the piece still has its parent; the code below detaches
    // it before they are used.
    const Vec2 world = worldOf(piece);
    const Vec2 onOverLayer = overLayer->convertToNodeSpace(world);

    // Training plays count no targets: the piece may grant limit or lights, shows a popup only for
    // those, and always leaves by its removal animation.
    if (targetType == TargetTraining) {
        Node* popup = nullptr;
        if (booking.limitGrant != 0) {
            countLimit(static_cast<float>(booking.limitGrant));
            const bool chinese = LocalLanguage::getInstance()->isChinese();
            const char* picture = record.trainingExtra == ExtraTime ? (chinese ? "game-8s-cn.png" : "game-8s-en.png")
                                                                    : (chinese ? "game-5m-cn.png" : "game-5m-en.png");
            popup = Sprite::createWithSpriteFrameName(picture);
        } else if (record.trainingExtra == ExtraLight) {
            trainingLights += booking.lights;
            showLights();
            popup = digitLabel(kWhiteDigits, 23, 33, std::to_string(booking.lights));
        }
        if (popup) popUp(overLayer, popup, onOverLayer);
        playRemoval(piece);
        return;
    }

    // The popup shows the whole part only: a score of 37.5 reads 37, although addScore was given
    // the full 37.5.
    const std::string points = std::to_string(static_cast<int>(booking.score));
    if (!booking.counts) {
        playRemoval(piece);
    } else {
        const ElementType kind = record.kind;
        piece->removeFromParent();
        if (targetType == TargetBoss) {
            // Damage and target counts are booked at once, while the blood display and the count
            // label change only when the icon arrives. Rules that read the numbers thus never wait
            // for an animation.
            bossInfo.damage = booking.bossDamage;
            flyToBoss(kind, world);
        } else {
            targets[kind].realizedCount += booking.collected;
            flyToTarget(kind, world);
        }
    }
    popUp(overLayer, digitLabel(scoreDigits(record.kind), 23, 33, points), onOverLayer);
}

void GameScene::showLights() {
    if (!lightLabel || !lightIcon) return;
    lightLabel->setString(std::to_string(trainingLights));
    // Icon and count stay centred together in their parent as the count grows.
    const float parentWidth = lightIcon->getParent() ? lightIcon->getParent()->getContentSize().width : 0;
    const float iconWidth = lightIcon->getContentSize().width;
    const float labelWidth = lightLabel->getContentSize().width;
    // With a parent 200 wide, an icon of 40 and a label of 60, the icon is centred at 70 and the
    // label at 70 + 50 = 120. Together they span 50 to 150, the middle of the parent. This counts
    // on centred anchors and on the label text being set before its width is read.
    lightIcon->setPositionX((parentWidth - labelWidth) / 2);
    lightLabel->setPosition(lightIcon->getPositionX() + (iconWidth + labelWidth) / 2, lightIcon->getPositionY());
}

void GameScene::playRemoval(GameElement* piece) {
    const Removal removal = removalOf(piece->getElementType());
    Node* layer = removal.onPieceLayer ? static_cast<Node*>(pieceLayer) : overLayer;
    // An empty sprite marks the spot and carries the effect, so the effect can outlast the piece.
    // It removes itself once the effect has ended.
    Sprite* holder = Sprite::create();
    holder->setPosition(layer->convertToNodeSpace(worldOf(piece)));
    layer->addChild(holder);
    if (removal.sound) AudioEngine::playEffectOneByOne(removal.sound, 1.0f);
    FiniteTimeAction* play = Sequence::create(OneShotEffect::action(holder, removal.effect, Vec2::ZERO),
                                              TargetedAction::create(holder, RemoveSelf::create()));
    // Kinds that do not shrink vanish as the effect starts. The action is run by pieceLayer, which
    // is what the fall waits for.
    if (!removal.shrinks) {
        piece->removeFromParent();
        pieceLayer->runAction(play);
        return;
    }
    // Effect and shrinking run side by side, so the piece stays on its layer for another 5/24 s
    // and then removes itself.
    pieceLayer->runAction(Spawn::create(
        play, TargetedAction::create(piece, Sequence::create(ScaleTo::create(kShrinkSeconds, 0), RemoveSelf::create()))));
}

void GameScene::bossHitBurst(const char* key, const char* sound) {
    // Several icons can set off the same burst almost together; while one is still scheduled under
    // the key, further calls are dropped and the sounds do not pile up.
    if (isScheduled(key)) return;
    // The scheduled callback runs after this method has returned, so it keeps its own copy of the
    // name.
    const std::string name = sound;
    schedule([name](float) { AudioEngine::playEffect(name.c_str(), 1.0f, false); }, kBurstInterval, kBurstRepeats, 0,
             key);
}

// Starts the role's attack and fits the icon to it. With no delay left the icon flies straight to
// the boss; otherwise it flies to the role, hides there for the delay, reappears and covers the
// last leg in a fixed number of frames.
void GameScene::flyToBoss(ElementType type, const Vec2& world) {
    ActionTimeline* attack = roleStatusChange(RoleAttack);
    const float delay =
        ScoreRules::attackDelay(attack ? std::optional(attack->getCurrentFrame()) : std::nullopt, frameInterval());
    Sprite* icon = Sprite::createWithSpriteFrameName(GameUtils::targetSpriteFrameName(type));
    const Vec2 from = overLayer->convertToNodeSpace(world);
    icon->setPosition(from);
    overLayer->addChild(icon);
    // A missing boss or role node is replaced by the starting point, so that leg has no length and
    // the sequence still reaches the refresh. The positions are read once, so the icon does not
    // follow a node that moves later.
    const Vec2 boss = bossNode ? overLayer->convertToNodeSpace(worldOf(bossNode)) : from;
    const Vec2 role = roleNode ? overLayer->convertToNodeSpace(worldOf(roleNode)) : from;
    FiniteTimeAction* arrive = Sequence::create(CallFunc::create([this] { refreshBossBloodInfo(); }), RemoveSelf::create());
    // Only the pointers are captured, and they are read when the icon gets there. Key and sound
    // must therefore be literals or other text that outlives the flight.
    auto burst = [this](const char* key, const char* sound) {
        return CallFunc::create([this, key, sound] { bossHitBurst(key, sound); });
    };
    if (delay <= 0) {
        icon->runAction(Sequence::create(burst(kBossHit, "bosshit"), flight(from, boss, cellSide), arrive));
        return;
    }
    icon->runAction(Sequence::create(burst(kBossHitFly, "bosshitfly"), flight(from, role, cellSide), Hide::create(),
                                     DelayTime::create(delay), Show::create(), burst(kBossHit, "bosshit"),
                                     MoveTo::create(kBossLegFrames * frameInterval(), boss), arrive));
}

void GameScene::flyToTarget(ElementType type, const Vec2& world) {
    const TargetAndRealized& target = targets[type];
    // A target without an icon in the bar gets no flight and no label update; its count was
    // already raised by realizeTarget.
    if (!target.iconNode || !target.iconNode->getParent()) return;
    Node* bar = target.iconNode->getParent();
    Sprite* icon = Sprite::createWithSpriteFrameName(GameUtils::targetSpriteFrameName(type));
    // The icon becomes a child of the bar, so start and goal must both be in the bar's space.
    Vec2 from = bar->convertToNodeSpace(world);
    icon->setPosition(from);
    bar->addChild(icon);
    std::vector<FiniteTimeAction*> steps;
    if (type == BlackPearl) {
        steps.push_back(Spawn::create(MoveBy::create(kPearlDropSeconds, Vec2(0, -kPearlDrop)),
                                      ScaleTo::create(kPearlDropSeconds, kPearlDropScale)));
        // Moves the start along with the drop, so that the flight time is measured from where the
        // pearl really is. The flight then brings it from a scale of 0.33 up to 0.8.
        from.y -= kPearlDrop;
    }
    steps.push_back(flight(from, target.iconNode->getPosition(), cellSide));
    if (target.countLabel && target.countLabel->isVisible())
        steps.push_back(CallFunc::create([this, type] { targetCountUpdate(type); }));
    steps.push_back(Spawn::create(ScaleTo::create(kArrivalSeconds, kArrivalScale), FadeOut::create(kArrivalSeconds)));
    steps.push_back(RemoveSelf::create());
    icon->runAction(Sequence::createWithVector(steps));
}

// Shows what is left according to the count already booked, which includes icons still in flight.
// With a target of 10 and 7 done, two pieces booked together make the first arrival show 1, and
// the second shows 1 again.
void GameScene::targetCountUpdate(ElementType type) {
    const auto found = targets.find(type);
    if (found == targets.end() || !found->second.countLabel) return;
    TargetAndRealized& target = found->second;
    // Collecting more than asked makes this negative, which is treated like 0: the target is
    // complete.
    const int remaining = target.targetCount - target.realizedCount;
    if (remaining >= 1) {
        target.countLabel->setString(std::to_string(remaining));
        return;
    }
    // Icons of one pass arrive one after another: the completed icon pops in for the first only.
    if (!target.countLabel->isVisible() || !target.completedIcon || !target.iconNode) return;
    target.countLabel->setVisible(false);
    // The completed icon grows from nothing to the scale of the icon it stands for, overshooting
    // to 1.2 times that on the way.
    const float scale = target.iconNode->getScale();
    target.completedIcon->setVisible(true);
    target.completedIcon->setScale(0);
    target.completedIcon->runAction(Sequence::create(ScaleTo::create(1.0f / 6, scale),
                                                     ScaleTo::create(1.0f / 12, kStarPulseScale * scale),
                                                     ScaleTo::create(1.0f / 12, scale)));
}

// currentScore takes whole points only; what is left over stays in scoreRemainder for the next
// call, so small fractional scores still add up. Training plays keep the score but have no stars,
// bar or label to update.
void GameScene::addScore(float points) {
    const Carried added = ScoreRules::carry(scoreRemainder, points);
    scoreRemainder = added.remainder;
    currentScore += added.whole;
    if (targetType == TargetTraining) return;

    // A null icon stands for a star already earned, because starEarned clears it. One large
    // booking can therefore earn several stars, but none of them twice.
    const std::array<bool, 3> earned{!starIcons[0], !starIcons[1], !starIcons[2]};
    for (const int star : ScoreRules::starsReached(currentScore, starScores, earned)) starEarned(star);
    // The bar is full at the third star's score, so it is left alone unless three scores are set.
    if (starProgress && starScores.size() >= 3)
        starProgress->setPercentage(static_cast<float>(ScoreRules::barPercent(currentScore, starScores[2])));
    showScore();
}

// The icon must not be null, which addScore's earned flags see to. Clearing the entry is what
// records the star; the sprite itself stays in the bar and only changes its picture.
void GameScene::starEarned(int star) {
    Sprite* icon = starIcons[star];
    starIcons[star] = nullptr;
    if (Node* parent = icon->getParent()) {
        ParticleSystem* sparkle = ParticleSystem::create("game-particle-star.plist");
        sparkle->setAutoRemoveOnFinish(true);
        sparkle->setPosition(icon->getPosition());
        parent->addChild(sparkle);
    }
    icon->setSpriteFrame("game-top-star2.png");
    icon->runAction(Sequence::create(ScaleTo::create(0.125f, kStarPulseScale), ScaleTo::create(1.0f / 12, 1.0f)));
    AudioEngine::playEffectOneByOne("getstar", 0.5f);
}

void GameScene::showScore() {
    if (scoreLabel) {
        scoreLabel->setString(std::to_string(currentScore));
        // Once too wide to stay centred, the score grows leftwards from the right edge.
        if (scoreLabel->getAnchorPoint() == Vec2(0.5f, 0.5f) &&
            scoreLabel->getContentSize().width > kScoreLabelMaxWidth && scoreLabel->getParent()) {
            // In a parent 180 wide the right edge of the score is pinned at 170. The changed
            // anchor also makes the test above fail from then on, so the move happens once.
            scoreLabel->setPositionX(scoreLabel->getParent()->getContentSize().width - kScoreLabelMargin);
            scoreLabel->setAnchorPoint(Vec2(1.0f, 0.5f));
        }
    }
    // The replacement is a char map label, so isCharMap tells that the swap has been done and
    // keeps later scores from repeating it.
    if (targetType != TargetScore || !scoreTargetLabel || scoreTargetLabel->isCharMap() || starScores.empty() ||
        currentScore < starScores[0])
        return;
    // The goal reached: its figure turns into the bright digits.
    Label* reached = digitLabel("game-score-digit.png", 33, 44, scoreTargetLabel->getString());
    // The new label takes over text, anchor, position and drawing order before the old one is
    // removed, so the figure stays in place and only its look changes.
    reached->setAnchorPoint(scoreTargetLabel->getAnchorPoint());
    reached->setPosition(scoreTargetLabel->getPosition());
    if (Node* parent = scoreTargetLabel->getParent()) {
        parent->addChild(reached, scoreTargetLabel->getLocalZOrder());
        scoreTargetLabel->removeFromParent();
    }
    scoreTargetLabel = reached;
}
