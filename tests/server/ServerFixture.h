#pragma once
// Server tests: the harness plus an in-process development server on a free port, the settings
// pointing the game at it, and a fresh change queue and stores.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "tools/devserver/DevServer.h"

// A queued change with its key and value deciphered.
struct PlainChange {
    int type;
    std::string key;
    std::string value;
    bool operator==(const PlainChange&) const = default;
};
void PrintTo(const PlainChange& change, std::ostream* out);
// The queue as it stands, deciphered.
std::vector<PlainChange> queuedChanges();

class ServerFixture : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs zero-length frames (the virtual clock stands still) until every HTTP completion has
    // run; false when some are still out after `realSeconds` of real time.
    bool waitForReplies(double realSeconds = 5);
    // Fixes the device clock at `now` for the rest of the test.
    void setDeviceTime(int64_t now);
    // The storage key of the settings file the game runs with in tests.
    static std::string settingsPath();

    std::unique_ptr<devserver::DevServer> devServer;
};
