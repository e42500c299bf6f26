/*
 * Reads the time from the injected source when one is set, and from the system clock otherwise.
 */
#include "common/DeviceClock.h"

#include <ctime>

namespace {
std::function<int64_t()>& source() {
    static std::function<int64_t()> fn;
    return fn;
}
}  // namespace

int64_t DeviceClock::now() {
    if (source()) return source()();
    return int64_t(std::time(nullptr));
}

void DeviceClock::setSource(std::function<int64_t()> fn) { source() = std::move(fn); }
