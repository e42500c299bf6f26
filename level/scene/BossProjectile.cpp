/*
 * Starts a projectile's flight between two points and supplies the action that carries each of its
 * nodes. `launch` only places the nodes and works out the time; they stay at `from` until an
 * action from `move`, given the flight's seconds, is run.
 */
#include "level/scene/BossProjectile.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "level/rules/ScoreRules.h"
#include "ui/QVEffectFlyer.h"

using namespace engine;

namespace {

constexpr float kTrailFade = 1.0f / 6;
constexpr float kTrailSegment = 1;
constexpr float kTrailStroke = 25;
constexpr float kBurstDistance = 20;

}  // namespace

namespace BossProjectile {

Flight launch(Node* parent, const Vec2& from, const Vec2& to, float cellSide) {
    Flight flight;
    flight.seconds = ScoreRules::flightSeconds(from.distance(to), cellSide);
    if (QVEffectFlyer* trail = QVEffectFlyer::create(kTrailFade, kTrailSegment, kTrailStroke, Color3B::WHITE,
                                                     "boss-shoot.png", "boss-particle-shoot.plist", kBurstDistance)) {
        trail->setPosition(from);
        parent->addChild(trail);
        flight.trail = trail;
    }
    Sprite* point = Sprite::createWithSpriteFrameName("boss-shoot-point.png");
    point->setPosition(from);
    parent->addChild(point);
    flight.point = point;
    return flight;
}

FiniteTimeAction* move(Node* node, const Vec2& to, float seconds) {
    // A null node, such as a trail that could not be made, still takes the full time, so a
    // sequence built around the move keeps its length.
    if (!node) return DelayTime::create(seconds);
    return TargetedAction::create(node, Sequence::create(MoveTo::create(seconds, to), RemoveSelf::create()));
}

}  // namespace BossProjectile
