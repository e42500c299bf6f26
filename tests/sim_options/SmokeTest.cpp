// One simulated run of the shipped levels that stand for the set: every 25th level, the lesson
// levels and the first and last training maps, each ending before the simulator's cap.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "tests/support/ProgramRun.h"

namespace {

std::string quoted(const std::string& path) { return "'" + path + "'"; }

using SimulatorSmokeTest = HarnessTest;

TEST_F(SimulatorSmokeTest, SampleLevelsAndTrainingMapsEndBeforeTheCap) {
    const std::string binary = MARIVELL_BINARY_DIR;
    const std::string assets = writablePath() + "assets";
    const ProgramRun built = runProgram(quoted(binary + "/marivell-assets") + " --out " + quoted(assets));
    ASSERT_EQ(built.status, 0) << built.output;

    std::string levels = "1,2,3,5,17,32,47,62";
    for (int level = 25; level <= 800; level += 25) levels += "," + std::to_string(level);
    std::vector<std::string> calls = {"--levels " + levels, "--training 1", "--training 22"};
    size_t lines = 0;
    for (const std::string& call : calls) {
        const std::string csv = writablePath() + "smoke.csv";
        const ProgramRun run = runProgram(quoted(binary + "/marivell-sim") + " " + call + " --seed 1 --assets " +
                                          quoted(assets) + " --csv " + quoted(csv));
        ASSERT_EQ(run.status, 0) << call << "\n" << run.output;
        std::ifstream in(csv);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            ++lines;
            const std::string end = line.substr(line.find(',', line.find(',') + 1) + 1);
            EXPECT_NE(end.rfind("cap,", 0), 0u) << line;
        }
    }
    EXPECT_EQ(lines, 8u + 32u + 2u);
}

}  // namespace
