#pragma once
// Tweens a named property from one value to another: the target (a node that also derives from
// ActionTweenDelegate) gets updateTweenAction(value, key) in every step.
#include <string>

#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float duration, const std::string& key, float from, float to);
    bool init(float duration, const std::string& key, float from, float to);
    ActionTween* clone() const override;
    void update(float t) override;

private:
    std::string _key;
    float _from = 0, _to = 0;
};

}  // namespace engine
