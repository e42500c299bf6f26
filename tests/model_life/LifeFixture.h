#pragma once
// Lives tests: the harness with fresh stores and change queue, a device clock the test sets, no
// server clock unless a test gives one, and the "LifeChange" events counted.
#include <iosfwd>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"

class LifeFixture : public HarnessTest {
protected:
    static constexpr long kDeviceNow = 1700000000;

    void SetUp() override;
    void TearDown() override;

    // The change queue as it stands, deciphered.
    static std::vector<QueuedChange> queued();
    static void clearQueue();
    // True while a synchronisation is armed for the next frame.
    static bool syncArmed();
    // Forgets the stores held in memory, as a restart would.
    static void restart();
    // A raw text under a store key of "Player", as a damaged store or an older version might hold it.
    static void storeText(const std::string& key, const std::string& text);
    // The stored full-lives time as text ("" when never set).
    static std::string fullLivesText();

    long deviceNow = kDeviceNow;
    int lifeEvents = 0;
};

// The store keys of the four values.
extern const std::string kFullLivesKey;
extern const std::string kExtraLivesKey;
extern const std::string kInfiniteKey;
extern const std::string kFastFullKey;
