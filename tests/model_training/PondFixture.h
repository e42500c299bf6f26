#pragma once
// Training and fish pond tests: the harness with fresh stores, change queue and models, a server
// clock the test sets, and the "TrainingChange" and "FishingChange" events counted.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"

class PondFixture : public HarnessTest {
protected:
    // 2026-03-10 00:00:00 UTC.
    static constexpr int64_t kDay0 = 1773100800;
    static constexpr int64_t kDay = 86400;

    void SetUp() override;
    void TearDown() override;

    // Forgets the models and the stores held in memory, as a restart would.
    static void restart();
    // The queued changes of one kind, deciphered, in queue order.
    static std::vector<QueuedChange> queued(int type);
    static void clearQueue();
    // Lets `writes` more store writes succeed and fails every later one.
    static void failStoreWritesAfter(int writes);
    static std::string storedText(const std::string& store, const std::string& key);
    static void storeText(const std::string& store, const std::string& key, const std::string& text);

    int trainingEvents = 0;
    int fishingEvents = 0;
};
