#pragma once
// The in-memory form of every counter of the player models: the value never sits in memory as it
// stands, only XOR-ed with a mask that changes on every write. Stores and the server always see
// the plain number.
#include <cstdint>

struct MaskedValue {
    int32_t masked = 0;
    int32_t mask = 0;

    MaskedValue() = default;
    // A write: draws a fresh mask.
    explicit MaskedValue(int32_t value) { setValue(value); }

    int32_t value() const { return masked ^ mask; }
    // Draws a fresh mask (the system generator reseeded with the device's current second, so two
    // writes within one second share a mask) and keeps the value under it.
    void setValue(int32_t value);
};
