#pragma once
// Where item spending reaches the models that count booster uses. The start-up wires it: every
// spending call of a booster counts one use for the achievements and the daily tasks. Unset, the
// use is not counted.
#include <functional>

class PropsLinks {
public:
    using BoosterUseCounter = std::function<void()>;

    static void setBoosterUseCounter(BoosterUseCounter counter);
    static void countBoosterUse();
};
