// The desktop program opens a level straight after start-up: `--level 6 --seed 7` builds the
// level scene from the shipped level, draws the same board on every run and exits 0.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/Harness.h"

namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using HeadlessLevelRunTest = HarnessTest;

TEST_F(HeadlessLevelRunTest, OpensTheLevelWithTheSeedAndExitsZero) {
    const std::string binary = MARIVELL_BINARY_DIR;
    const std::string assets = writablePath() + "assets";
    // The development settings: no server answers on this machine during the test.
    const ProgramRun built = runProgram("'" + binary + "/marivell-assets' --out '" + assets + "'");
    ASSERT_EQ(built.status, 0) << built.output;

    const std::string common = "'" + binary + "/marivell' --headless --level 6 --seed 7 --frames 30 --assets '" +
                               assets + "' --data '" + writablePath() + "data'";
    const ProgramRun first = runProgram(common + " --screenshot '" + writablePath() + "first.png'");
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output.find("refused"), std::string::npos) << first.output;
    const ProgramRun second = runProgram(common + " --screenshot '" + writablePath() + "second.png'");
    EXPECT_EQ(second.status, 0) << second.output;

    const std::string picture = bytesOf(writablePath() + "first.png");
    EXPECT_FALSE(picture.empty());
    EXPECT_EQ(picture, bytesOf(writablePath() + "second.png"));
}

}  // namespace
