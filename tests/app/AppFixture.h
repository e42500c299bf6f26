#pragma once
// Start-up tests: the harness plus a log of what the launch and the lifecycle ask of the audio
// backend, the server link and the event dispatcher, in the order they ask it, and an asset folder
// holding the shared sprite sheet.
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/io/Settings.h"
#include "tests/support/Harness.h"

class AppFixture : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A server link that writes "handshake", "disconnect" and "isPassportChose" to the log;
    // disconnect then clears the real server clock, as the real one does.
    AppDelegate::ServerLink recordingServer(bool passportChosen);
    // Starts the game through the start function with that link and runs its launch.
    AppDelegate* launch(bool passportChosen);

    // Runs before the handshake is logged, to look at the state the launch has reached by then.
    std::function<void()> atHandshake;
    std::vector<std::string> log;

private:
    engine::Settings _settings;   // put back after the test
};
