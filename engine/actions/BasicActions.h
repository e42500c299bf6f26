/*
 * Declares node actions that pair a goal or amount fixed at init with a start value read from the
 * node in startWithTarget; update blends the two by the progress t. clone copies only the
 * settings, so one configured action can be the pattern for many runs.
 */
#pragma once
// The interval actions on one property of a node: position, scale, rotation, opacity, and the pause.
#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// The goal is absolute and the duration fixed, so the speed depends on how far away the node is
// when the action starts.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    // _end comes from init; _start and _delta mean something only after startWithTarget.
    Vec2 _end, _start, _delta;
};

// Moves by an offset from where the node stands at the start. Position changes made by others
// during the run are overwritten by the next update.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    Vec2 _delta, _start;
};

// Uniform or per-axis scale to a value.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    float _endX = 1, _endY = 1, _startX = 1, _startY = 1;
};

// Multiplies the scale at the start by a factor.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    float _factorX = 1, _factorY = 1, _startX = 1, _startY = 1;
};

// Clockwise degrees; turns the shorter way round (at most 180°).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    // _delta is the signed turn, from -180 to 180, worked out in startWithTarget.
    float _end = 0, _start = 0, _delta = 0;
};

// Turns by the full amount given, without the shortening of RotateTo: 720 makes two whole turns.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    float _delta = 0, _start = 0;
};

// Also the base of FadeIn and FadeOut, which fix _end and inherit the rest.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    uint8_t _end = 255, _start = 255;
};

// Starts from the opacity the node has, not from 0, so a node already at 255 shows no change.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
};

// Brings only the opacity to 0; it does not call setVisible as Hide does.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
};

// Overrides neither startWithTarget nor update, so it only takes up time, for example as a gap
// between two members of a Sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
};

}  // namespace engine
