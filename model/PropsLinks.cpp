/*
 * Keeps one replaceable callback in a function-local static, which is built on first use and so
 * does not depend on the initialisation order of other statics.
 */
#include "model/PropsLinks.h"

#include <utility>

namespace {

PropsLinks::BoosterUseCounter& boosterUseCounter() {
    static PropsLinks::BoosterUseCounter counter;
    return counter;
}

}  // namespace

void PropsLinks::setBoosterUseCounter(BoosterUseCounter counter) { boosterUseCounter() = std::move(counter); }

void PropsLinks::countBoosterUse() {
    if (const BoosterUseCounter& counter = boosterUseCounter()) counter();
}
