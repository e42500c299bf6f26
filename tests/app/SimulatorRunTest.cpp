// marivell-sim plays a shipped level headless: one line per run, the summary last, and the same
// lines for the same arguments.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/Harness.h"

namespace {

// Keeps, in order, the lines that begin with "seed=" or "runs=" and drops all other output, so the
// comparisons below don't depend on it. rfind with position 0 can match only at the start, which
// makes it a prefix test.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("seed=", 0) == 0 || line.rfind("runs=", 0) == 0) lines.push_back(line);
    return lines;
}

using SimulatorRunTest = HarnessTest;

TEST_F(SimulatorRunTest, PrintsOneLinePerRunAndTheSummaryTheSameEachTime) {
    const std::string binary = MARIVELL_BINARY_DIR;
    const std::string assets = writablePath() + "assets";
    const ProgramRun built = runProgram("'" + binary + "/marivell-assets' --out '" + assets + "'");
    ASSERT_EQ(built.status, 0) << built.output;

    const std::string command = "'" + binary + "/marivell-sim' --level 6 --seed 7 --runs 3 --assets '" + assets + "'";
    const ProgramRun first = runProgram(command);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::vector<std::string> lines = linesOf(first.output);
    // Three runs and one summary. This is fatal because the checks below index up to lines[3].
    ASSERT_EQ(lines.size(), 4u) << first.output;
    // Run i plays with seed 7 + i, so the lines begin with seed=7, seed=8 and seed=9.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].rfind("seed=" + std::to_string(7 + i) + " result=", 0), 0u) << lines[i];
    EXPECT_EQ(lines[3].rfind("runs=3 won=", 0), 0u) << lines[3];
    EXPECT_EQ(linesOf(runProgram(command).output), lines);

    // With neither a level nor an asset folder given, the exit status must be 2.
    EXPECT_EQ(runProgram("'" + binary + "/marivell-sim' --runs 2").status, 2);
}

}  // namespace
