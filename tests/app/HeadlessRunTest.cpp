// The desktop program run headless against an in-process development server named in its
// settings: it starts, shakes hands and exits 0.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/io/Settings.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/Harness.h"
#include "tools/devserver/DevServer.h"

namespace {

// Each test swaps the process-wide settings for those of the source tree, so the ones in force
// when the fixture is constructed are kept and put back in TearDown; otherwise later tests in the
// same process would run with the wrong keys.
class HeadlessRunTest : public HarnessTest {
protected:
    void TearDown() override {
        engine::Settings::setCurrent(_settings);
        HarnessTest::TearDown();
    }

private:
    engine::Settings _settings = engine::Settings::current();
};

TEST_F(HeadlessRunTest, ShakesHandsWithTheServerOfTheSettingsAndExitsZero) {
    std::string error;
    auto settings = engine::Settings::load(std::string(MARIVELL_SOURCE_DIR) + "/assets/settings.json", &error);
    ASSERT_TRUE(settings) << error;
    // The server deciphers with the key the program enciphers with.
    engine::Settings::setCurrent(*settings);
    devserver::DevServer server;
    // The server has to be running before the settings file is written, since that file takes its
    // address from server.host().
    ASSERT_TRUE(server.start(0, &error)) << error;

    const std::string settingsFile = writablePath() + "settings.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(settingsFile) << "{\"storageKey\": \"" << settings->storageKey << "\", "
                                << "\"textureKey\": [1, 2, 3, 4], \"serverHost\": \"" << server.host() << "\", "
                                << "\"shareHost\": \"127.0.0.1:1\"}";
    const ProgramRun run = runProgram(std::string(MARIVELL_BINARY_DIR) + "/marivell --headless --frames 600" +
                                      " --settings " + settingsFile + " --data " + writablePath() + "data");
    server.stop();

    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("server clock set"), std::string::npos) << run.output;
    // Exactly one handshake: a repeated one within the 600 frames would fail here too.
    EXPECT_EQ(server.requestCount("handshake"), 1u);
}

}  // namespace
