#pragma once
// Level-result tests: the harness with a known storage key, fresh stores, change queue and player
// models, and the two change events of the results model counted.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/Passed.h"
#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"

using PassedChange = QueuedChange;

// One result as plain numbers.
struct ResultRow {
    int32_t levelIndex;
    int32_t stars;
    int32_t score;
    bool operator==(const ResultRow&) const = default;
};
void PrintTo(const ResultRow& row, std::ostream* out);

class PassedFixture : public HarnessTest {
protected:
    static constexpr const char* kResultsKey = "BF3B1117-A3AF-4D66-A3F6-7F6739D81A3A";
    static constexpr const char* kChestsKey = "ED545A32-0EB6-4AAB-BB65-3D1DEB2359C5";

    void SetUp() override;
    void TearDown() override;

    static Passed* passed() { return Passed::getInstance(); }
    // Forgets the models and the stores held in memory, as a restart would.
    static void restart();
    static std::vector<ResultRow> rows();
    static std::vector<PassedChange> queued();
    static void clearQueue();
    // The entries of a list value of "Passed", deciphered; empty when absent.
    static std::vector<std::string> storedList(const std::string& key);
    // Stores each text enciphered as one entry of a list value of "Passed".
    static void storeList(const std::string& key, const std::vector<std::string>& plainTexts);
    // Every store write from now on fails.
    static void failStoreWrites();

    int resultEvents = 0;
    int chestEvents = 0;
};
