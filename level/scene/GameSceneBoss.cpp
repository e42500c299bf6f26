// The boss's turn at the end of each move and its skills: the stone's stun, the turtle's
// forbidden targets, the merman eating fish to heal, and the shots of the other kinds. Every
// delayed step runs on the over layer, so the fall after a skill waits for it.
#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/scene/Sprite.h"
#include "level/rules/BossRules.h"
#include "level/rules/ScoreRules.h"
#include "level/scene/BossProjectile.h"
#include "level/scene/GameScene.h"

using namespace engine;

namespace {

constexpr int kTurtleDelayFrames = 12;
constexpr int kMermanWaitFrames = 48;
constexpr float kEatenIconScale = 0.8f;
const Vec2 kMermanMouth(-88, -20);   // from the boss's position
const Vec2 kTurtleMouth(-7, 0);
constexpr const char* kSkillEnd = "bossskillend";

// Turns a frame count into seconds with the director's current interval: at 1/60 s per frame, 12
// frames give 0.2 s and 48 give 0.8 s. A different frame rate stretches or shortens these waits.
float frames(int count) { return static_cast<float>(count * Director::getInstance()->getAnimationInterval()); }

}  // namespace

// Asks BossRules what this turn brings and carries it out. True comes back just when a skill was
// started; a boss that does not act, or one that merely turns angry, gives false.
bool GameScene::bossTurn() {
    if (!BossRules::acts(targetType, bossInfo)) return false;
    const BossTurn turn = BossRules::turn(targetType, bossInfo, roleDizzy);
    // The rule has already read the old roleDizzy, so the role can recover here and a stone boss
    // can stun it again further down in the same turn. Clearing the flag after the skill would
    // undo that new stun.
    if (turn.roleRecovers) {
        roleDizzy = false;
        roleStatusChange(RoleNormal);
    }
    // Stored before the early return below, so the counter also moves on in turns without a skill.
    bossInfo.skillCounter = turn.skillCounter;
    if (turn.step == BossTurnStep::Anger) bossStatusChange(BossAnger);
    if (turn.step != BossTurnStep::Skill) return false;

    bossStatusChange(BossSkill);
    switch (bossInfo.bossKind) {
    case BossRules::kStone:
        // The stun shows when the skill's animation ends.
        roleDizzy = true;
        break;
    case BossRules::kTurtle:
        boss3Skill();
        break;
    default: {
        // The cells are chosen now, from the board as it stands. The delayed steps work on this
        // fixed list and must therefore cope with a cell whose piece has changed or gone by then.
        const std::vector<int> cells =
            BossRules::skillCells(boardState(), chargedEelCells, bossInfo.skillCount, randomEngine);
        if (bossInfo.bossKind == BossRules::kMerman) {
            mermanEats(cells);
        } else if (const std::optional<BossShot> shot = BossRules::shot(bossInfo.bossKind, bossInfo.bossLevel)) {
            const BossShot fired = *shot;
            // The shot and the cells are captured by value, because both locals are gone when the
            // delay ends.
            overLayer->runAction(Sequence::create(DelayTime::create(frames(fired.delayFrames)),
                                                  CallFunc::create([this, fired, cells] { bossShot(fired, cells); })));
        }
        break;
    }
    }
    return true;
}

// Finds the point at an offset from the boss in the coordinates of another layer, going through
// world space since the two nodes need not share a parent. Without a boss node the offset itself
// is taken as a point of the layer.
Vec2 GameScene::bossPointOn(Node* layer, const Vec2& offset) const {
    // The offsets are points of the role area, which holds the boss.
    const Node* area = bossNode ? bossNode->getParent() : nullptr;
    const Vec2 world = area ? area->convertToWorldSpace(bossNode->getPosition() + offset) : layer->convertToWorldSpace(offset);
    return layer->convertToNodeSpace(world);
}

// Starts one projectile per chosen cell, all at the same time. Each has a trail and a point that
// fly side by side for the same number of seconds, and the hit is tied to the end of the trail's
// move.
void GameScene::bossShot(const BossShot& shot, const std::vector<int>& cells) {
    AudioEngine::playEffect(kSkillEnd, 1.0f, false);
    const Vec2 from = bossPointOn(overLayer, shot.offset);
    std::vector<FiniteTimeAction*> flights;
    for (int cell : cells) {
        // A cell can have lost its piece during the delay; it then gets no projectile.
        if (!blocks[cell].mainElement) continue;
        const Vec2 to = overLayer->convertToNodeSpace(pieceLayer->convertToWorldSpace(blocks[cell].position));
        const BossProjectile::Flight flight = BossProjectile::launch(overLayer, from, to, cellSide);
        // The change lands on whatever piece the cell holds when the projectile arrives.
        flights.push_back(Spawn::create(
            Sequence::create(BossProjectile::move(flight.trail, to, flight.seconds),
                             CallFunc::create([this, shot, cell] { landShot(shot, cell); })),
            BossProjectile::move(flight.point, to, flight.seconds)));
    }
    if (!flights.empty()) overLayer->runAction(Spawn::createWithVector(flights));
}

// Looks the piece up again at impact instead of keeping a pointer from launch, since the piece may
// have been replaced in flight. An empty cell is passed to the rule as nullopt, and the rule must
// then answer with no record, because the piece is used below without another check.
void GameScene::landShot(const BossShot& shot, int cell) {
    GameElement* piece = blocks[cell].mainElement;
    const std::optional<PieceRecord> landed =
        BossRules::landing(shot, piece ? std::optional(piece->record()) : std::nullopt);
    if (!landed) return;
    // A shot that becomes Random leaves the kind of the piece alone and changes its status; any
    // other value sets both kind and status from the landing record.
    if (shot.becomes != Random)
        piece->setElement(landed->kind, landed->status);
    else
        piece->setElementStatus(landed->status, shot.animated);
}

// Builds the meal as a list of parallel steps behind a first wait. The list holds a second wait of
// the same length, so at 1/60 s per frame the healing comes no sooner than 0.8 + 0.8 = 1.6 s, even
// with no fish, and later if a flight takes longer than 0.8 s.
void GameScene::mermanEats(const std::vector<int>& cells) {
    const Vec2 mouth = bossPointOn(overLayer, kMermanMouth);
    std::vector<FiniteTimeAction*> steps = {CallFunc::create([] { AudioEngine::playEffect(kSkillEnd, 1.0f, false); }),
                                            DelayTime::create(frames(kMermanWaitFrames))};
    for (int cell : cells) {
        GameElement* piece = blocks[cell].mainElement;
        if (!piece) continue;
        // The icon is made in advance from the kind the piece has now and stays hidden until the
        // fish is taken away, so the fish seems to turn into its icon.
        Sprite* icon = Sprite::createWithSpriteFrameName(GameUtils::targetSpriteFrameName(piece->getElementType()));
        const Vec2 from = overLayer->convertToNodeSpace(pieceLayer->convertToWorldSpace(blocks[cell].position));
        icon->setPosition(from);
        icon->setVisible(false);
        overLayer->addChild(icon);
        const float seconds = ScoreRules::flightSeconds(from.distance(mouth), cellSide);
        steps.push_back(Sequence::create(
            CallFunc::create([this, cell, icon] {
                // Takes whatever piece the cell holds at this moment. The node and the cell's
                // pointer go together, or the board would keep a pointer to a removed piece.
                if (GameElement* eaten = blocks[cell].mainElement) eaten->removeFromParent();
                blocks[cell].mainElement = nullptr;
                icon->setVisible(true);
            }),
            TargetedAction::create(icon, Sequence::create(Spawn::create(MoveTo::create(seconds, mouth),
                                                                        ScaleTo::create(seconds, kEatenIconScale)),
                                                          RemoveSelf::create()))));
    }
    // Fixed before the animation starts, from the number of chosen cells: three cells heal three
    // times kMermanHealPerFish.
    const int heal = BossRules::kMermanHealPerFish * static_cast<int>(cells.size());
    overLayer->runAction(Sequence::create(DelayTime::create(frames(kMermanWaitFrames)), Spawn::createWithVector(steps),
                                          CallFunc::create([this, heal] {
                                              bossInfo.hitPoints += heal;
                                              refreshBossBloodInfo();
                                              // Comes last, when the eaten cells are empty and the
                                              // new hit points are shown.
                                              clearOver(true);
                                          })));
}

void GameScene::boss3Skill() {
    overLayer->runAction(Sequence::create(DelayTime::create(frames(kTurtleDelayFrames)),
                                          CallFunc::create([this] { turtleForbid(); })));
}

// Replaces the forbidden targets as a whole: the marks of the last skill are children of the icons
// and go first, then the rule picks a new set from the kinds being collected. Anything else
// attached to an icon is removed as well.
void GameScene::turtleForbid() {
    AudioEngine::playEffect(kSkillEnd, 1.0f, false);
    std::vector<ElementType> kinds;
    for (auto& [kind, target] : targets) {
        kinds.push_back(kind);
        if (target.iconNode) target.iconNode->removeAllChildren();
    }
    bossForbidTargets = BossRules::forbidKinds(kinds, bossInfo.skillCount, randomEngine);
    for (ElementType kind : bossForbidTargets) {
        Node* icon = targets[kind].iconNode;
        // A kind without an icon stays forbidden, just without a mark.
        if (!icon) continue;
        Sprite* mark = Sprite::createWithSpriteFrameName("game-target-forbid.png");
        const Size iconSize = icon->getContentSize();
        const Size markSize = mark->getContentSize();
        // Puts the mark in the lower right corner, 2 points over the edge. For an 80 × 80 icon and
        // a 30 × 30 mark the position is (80 - 15 + 2, 15 - 2) = (67, 13).
        mark->setPosition(iconSize.width - markSize.width / 2 + 2, markSize.height / 2 - 2);
        mark->setVisible(false);
        icon->addChild(mark);
        // The projectile belongs to the icon: the board does not wait for it.
        const Vec2 to(iconSize.width / 2, iconSize.height / 2);
        // Start and end are both in the icon's own space, as the projectile is its child. The mark
        // stays hidden until the trail arrives.
        const BossProjectile::Flight flight = BossProjectile::launch(icon, bossPointOn(icon, kTurtleMouth), to, cellSide);
        icon->runAction(Spawn::create(Sequence::create(BossProjectile::move(flight.trail, to, flight.seconds),
                                                       TargetedAction::create(mark, Show::create())),
                                      BossProjectile::move(flight.point, to, flight.seconds)));
    }
}
