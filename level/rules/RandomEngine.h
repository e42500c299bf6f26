#pragma once
// The level's generator: every random choice of one play (start colours, refill, creature moves,
// shuffles) draws from one of these, so a seed repeats a whole play. Minimal standard: state × 48271
// modulo 2147483647. The uniform integer draw is defined here rather than by the standard
// distributions, whose mapping differs between standard libraries.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class RandomEngine {
public:
    static constexpr uint32_t kMultiplier = 48271;
    static constexpr uint32_t kModulus = 2147483647;

    // The state is 1 until seeded.
    RandomEngine() = default;
    explicit RandomEngine(uint64_t value) { seed(value); }

    // The value modulo 2147483647 becomes the state; 0 becomes 1 (0 would stay 0 forever).
    void seed(uint64_t value);
    // The next state, 1 … 2147483646.
    uint32_t next();
    // A double in [0, 1) from two draws x1, x2: ((x1 − 1) + (x2 − 1) × 2147483646) / 2147483646².
    double canonical();
    // A whole number in lo … hi, every value equally likely (draws that would favour low values
    // are rejected and drawn again); lo when hi ≤ lo.
    int uniformInt(int lo, int hi);

    // Forward Fisher–Yates: for i from 0 to n − 2, j drawn in 0 … n − 1 − i, entries i and i + j
    // exchanged.
    template <typename T>
    void shuffle(std::vector<T>& items) {
        const size_t n = items.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            const size_t j = static_cast<size_t>(uniformInt(0, static_cast<int>(n - 1 - i)));
            if (j != 0) std::swap(items[i], items[i + j]);
        }
    }

    uint32_t state() const { return state_; }

private:
    uint32_t state_ = 1;
};
