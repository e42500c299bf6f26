#pragma once
// Server tests: the harness plus an in-process development server on a free port, the settings
// pointing the game at it, and a fresh change queue and stores.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "tests/support/RecordingBridge.h"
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
    // Runs zero-length frames until `done` holds; false after `realSeconds` of real time.
    bool waitUntil(const std::function<bool()>& done, double realSeconds = 5);
    // Fixes the device clock at `now` for the rest of the test.
    void setDeviceTime(int64_t now);
    // The device id the platform reports from now on (call before the stores are first read:
    // their digests include it).
    void setDeviceId(const std::string& id);
    // A server clock and a stored player id, so that a synchronisation can start.
    void readyToSync(const std::string& playerId = "100001");
    static constexpr int64_t kFixtureServerTime = 1800000000;
    // Synchronisations started so far: the token checks the server has received once every
    // reply is in.
    size_t syncsStarted();
    // The storage key of the settings file the game runs with in tests.
    static std::string settingsPath();

    std::unique_ptr<devserver::DevServer> devServer;
    std::unique_ptr<testing_support::RecordingBridge> bridge;
};
