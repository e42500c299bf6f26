// Headless runs of every screen the program can show alone, and the first frames of every level,
// on the built asset folder: none logs a missing picture or a sound with no file made for it.
#include <gtest/gtest.h>

#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/art/BuiltArt.h"
#include "tests/support/Harness.h"
#include "tests/support/ProgramRun.h"

namespace {

constexpr int kLevels = 800;
#ifdef __SANITIZE_ADDRESS__
constexpr int kLevelStep = 40;   // the sanitizers' build is slow: a sample, every piece kind still met early
#else
constexpr int kLevelStep = 1;
#endif
constexpr int kWorkers = 4;

// The log lines that name what is missing.
std::string missingLines(const std::string& output) {
    static const std::regex line(R"re([^\n]*(missing picture|unknown sound effect|unknown music)[^\n]*)re");
    std::string lines;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        lines += it->str() + "\n";
    return lines;
}

class NoMissingPictureTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        std::string error;
        assets = builtAssets(&error);
        ASSERT_FALSE(assets.empty()) << error;
    }

    std::string command(const std::string& what, const std::string& data) const {
        return "'" + std::string(MARIVELL_BINARY_DIR) + "/marivell' --headless --assets '" + assets + "' --data '" +
               writablePath() + data + "' " + what;
    }

    std::string assets;
};

TEST_F(NoMissingPictureTest, EveryScreenShownAlone) {
    const ProgramRun help = runProgram("'" + std::string(MARIVELL_BINARY_DIR) + "/marivell' --help");
    // The screens that stand alone, then those that need a level.
    const std::string alone = "over an empty scene: ";
    const std::string overLevel = "; or over the level of --level N, which these need: ";
    const auto names = help.output.find(alone);
    ASSERT_NE(names, std::string::npos) << help.output;
    const auto first = names + alone.size();
    std::string line = help.output.substr(first, help.output.find('\n', names) - first);
    const auto split = line.find(overLevel);
    ASSERT_NE(split, std::string::npos) << help.output;
    line.replace(split, overLevel.size(), ", ");
    std::stringstream list(line);
    std::string screen;
    int shown = 0;
    while (std::getline(list, screen, ',')) {
        screen.erase(0, screen.find_first_not_of(' '));
        // Screens that belong to a level open over level 30, which starts with no lesson.
        ProgramRun run = runProgram(command("--show " + screen + " --frames 30", "screen-" + screen));
        if (run.status != 0) run = runProgram(command("--level 30 --seed 1 --show " + screen + " --frames 30", "screen-" + screen));
        EXPECT_EQ(run.status, 0) << screen << ": " << run.output;
        EXPECT_EQ(missingLines(run.output), "") << screen;
        ++shown;
    }
    EXPECT_GT(shown, 20);
}

TEST_F(NoMissingPictureTest, TheFirstFramesOfEveryLevel) {
    std::vector<std::future<std::string>> workers;
    for (int worker = 0; worker < kWorkers; ++worker)
        workers.push_back(std::async(std::launch::async, [this, worker] {
            std::string problems;
            for (int level = 1 + worker * kLevelStep; level <= kLevels; level += kWorkers * kLevelStep) {
                const ProgramRun run = runProgram(command("--level " + std::to_string(level) + " --seed 1 --frames 5",
                                                          "levels-" + std::to_string(worker)));
                const std::string missing = missingLines(run.output);
                if (run.status != 0 || !missing.empty())
                    problems += "level " + std::to_string(level) + " (exit " + std::to_string(run.status) + "):\n" +
                                missing;
            }
            return problems;
        }));
    for (auto& worker : workers) EXPECT_EQ(worker.get(), "");
}

}  // namespace
