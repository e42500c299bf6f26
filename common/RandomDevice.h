#pragma once
// Seeds for the game's minimal-standard generators, read from the system random device.
#include <cstdint>
#include <functional>

class RandomDevice {
public:
    // A seed in 1 .. 2147483646: the device's 32-bit number modulo 2147483647, 0 replaced by 1.
    static uint32_t seed();
    // Tests make draws repeatable by answering the raw 32-bit number; an empty function restores
    // the device.
    static void setSource(std::function<uint32_t()> source);
};
