/*
 * Changes a node's position, scale, rotation or opacity over time. Creation stores the goal and
 * the duration, startWithTarget reads the node's current value as the start, and update writes a
 * value worked out from that start and the progress t. So startWithTarget has to run before
 * update, and a skipped or repeated update leaves no lasting error. Values are written outright,
 * so two actions on the same property of one node overwrite each other.
 */
#include "engine/actions/BasicActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Does not clamp t, so progress outside 0 to 1 goes beyond a and b: from 1 to 2, t = 1.1 gives
// 2.1.
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}

// --- moves -----------------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}
bool MoveTo::init(float duration, const Vec2& position) {
    _end = position;
    return initWithDuration(duration);
}
// The copy takes the goal and duration but not _start or _delta, so it begins from wherever its
// own target stands.
MoveTo* MoveTo::clone() const { return create(_duration, _end); }
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _delta = _end - _start;
}
void MoveTo::update(float t) {
    if (!_target) return;
    // At exactly 1 the stored goal is written, since _start + _delta * t can miss it by a float
    // rounding.
    _target->setPosition(t == 1 ? _end : _start + _delta * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }
bool MoveBy::init(float duration, const Vec2& delta) {
    _delta = delta;
    return initWithDuration(duration);
}
MoveBy* MoveBy::clone() const { return create(_duration, _delta); }
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read anew on each run, so runs add up: a delta of 10 run three times from 0 ends at 30.
    _start = target->getPosition();
}
void MoveBy::update(float t) {
    if (_target) _target->setPosition(_start + _delta * t);
}

// --- scales ----------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}
bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(duration);
}
ScaleTo* ScaleTo::clone() const { return create(_duration, _endX, _endY); }
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}
void ScaleTo::update(float t) {
    if (_target) _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }
ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}
bool ScaleBy::init(float duration, float factorX, float factorY) {
    _factorX = factorX;
    _factorY = factorY;
    return initWithDuration(duration);
}
ScaleBy* ScaleBy::clone() const { return create(_duration, _factorX, _factorY); }
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}
void ScaleBy::update(float t) {
    // The factor applies to the scale at the start, not the current one: start 2 and factor 3 aim
    // for 6, and t = 0.5 gives 4.
    if (_target) _target->setScale(lerp(_startX, _startX * _factorX, t), lerp(_startY, _startY * _factorY, t));
}

// --- rotations -------------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }
bool RotateTo::init(float duration, float degrees) {
    _end = degrees;
    return initWithDuration(duration);
}
RotateTo* RotateTo::clone() const { return create(_duration, _end); }
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    // fmod keeps the sign of its first operand, so the result lies between -360 and 360 and one
    // correction is enough. From 350 to 10, -340 becomes 20; from 10 to 350, 340 becomes -20.
    // Exactly 180 either way stays as it is.
    float delta = std::fmod(_end - _start, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    _delta = delta;
}
void RotateTo::update(float t) {
    // The last value may differ from _end by whole turns: 350 to 10 ends at 370.
    if (_target) _target->setRotation(_start + _delta * t);
}

RotateBy* RotateBy::create(float duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }
bool RotateBy::init(float duration, float degrees) {
    _delta = degrees;
    return initWithDuration(duration);
}
RotateBy* RotateBy::clone() const { return create(_duration, _delta); }
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}
void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

// --- fades -----------------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }
bool FadeTo::init(float duration, uint8_t opacity) {
    _end = opacity;
    return initWithDuration(duration);
}
FadeTo* FadeTo::clone() const { return create(_duration, _end); }
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}
void FadeTo::update(float t) {
    if (!_target) return;
    float value = lerp(_start, _end, t);
    // Eased progress can leave 0 to 1, and a negative value cast to uint8_t would wrap: -22 would
    // become 234, nearly opaque. Clamping first prevents that, and rounding turns 127.5 into 128
    // instead of cutting it to 127.
    _target->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }
FadeIn* FadeIn::clone() const { return create(_duration); }
FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }
FadeOut* FadeOut::clone() const { return create(_duration); }

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }
DelayTime* DelayTime::clone() const { return create(_duration); }

}  // namespace engine
