#pragma once
// Beginner-task and present tests: the harness with a known storage key, the English string table,
// fresh stores, change queue and models, and the change events of both models counted.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"

class ProgressFixture : public HarnessTest {
protected:
    // 2026-03-10 00:00:00 UTC; the player joins during that day.
    static constexpr int64_t kJoinDay = 1773100800;
    static constexpr int64_t kDay = 86400;

    void SetUp() override;
    void TearDown() override;

    // Forgets the models and the stores held in memory, as a restart would.
    static void restart();
    static std::vector<QueuedChange> queued();
    static void clearQueue();
    static void setClock(int64_t serverTime, int64_t joinTime);

    // The entries of a list value of "Player", deciphered; empty when absent.
    static std::vector<std::string> storedList(const std::string& key);
    static void storeList(const std::string& key, const engine::ValueVector& entries);
    static std::string storedText(const std::string& key);
    // Lets `writes` more store writes succeed and fails every later one.
    static void failStoreWritesAfter(int writes);

    // The text of the notice bar on screen, "" when none shows.
    std::string tipText() const;

    int newbieEvents = 0;
    int presentEvents = 0;
};
