/*
 * Takes a raw 32-bit number from a replaceable source or the system device and folds it into the
 * seed range of a minimal-standard generator.
 */
#include "common/RandomDevice.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace {

std::function<uint32_t()>& source() {
    static std::function<uint32_t()> fn;
    return fn;
}

uint32_t readDevice() {
    uint32_t value = 0;
    if (FILE* f = std::fopen("/dev/urandom", "rb")) {
        size_t got = std::fread(&value, sizeof value, 1, f);
        std::fclose(f);
        // A failed read falls through to the clock, as a failed open does.
        if (got == 1) return value;
    }
    // No device: the clock still gives a different draw each run.
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

uint32_t RandomDevice::seed() {
    uint32_t raw = source() ? source()() : readDevice();
    // Raw 0, 2147483647 and 4294967294 all leave 0, which becomes 1, since a purely multiplicative
    // generator would stay at 0. Raw 4294967295 leaves 1.
    uint32_t s = raw % 2147483647u;
    return s == 0 ? 1 : s;
}

void RandomDevice::setSource(std::function<uint32_t()> fn) { source() = std::move(fn); }
