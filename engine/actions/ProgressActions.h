#pragma once
// Moves a progress timer's percentage over time.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    void update(float t) override;
protected:
    float _from = 0, _to = 100;
};

// From the timer's percentage at the start.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage) { return ProgressFromTo::init(duration, 0, percentage); }
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
};

}  // namespace engine
