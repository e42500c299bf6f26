// The workers' runner: the merged lines are the same for any number of workers, in level and
// seed order, and a failing worker fails the batch.
#include <gtest/gtest.h>

#include "tests/support/Harness.h"
#include "tests/support/ProgramRun.h"
#include "tools/levels/calibrate/SimRunner.h"

namespace {

// Runs real batches through the built simulator and compares their merged records as CSV lines.
// options() first builds the assets with the asset tool, then names a work directory per worker
// count, so the runs with one and with four workers do not share one. Both tests start from these
// options, and the second spoils the asset path.
class RunnerTest : public HarnessTest {
protected:
    BatchOptions options(int jobs) {
        const std::string binary = MARIVELL_BINARY_DIR;
        const std::string assets = writablePath() + "assets";
        const ProgramRun built = runProgram("'" + binary + "/marivell-assets' --out '" + assets + "'");
        EXPECT_EQ(built.status, 0) << built.output;
        return {binary + "/marivell-sim", assets, writablePath() + "work-" + std::to_string(jobs), 1, 3, jobs, false};
    }
};

std::vector<std::string> lines(const std::vector<RunRecord>& records) {
    std::vector<std::string> out;
    for (const RunRecord& record : records) out.push_back(runCsvLine(record));
    return out;
}

TEST_F(RunnerTest, TheMergedLinesAreTheSameForAnyNumberOfWorkers) {
    // Levels stand out of order within and across the tasks, so sorted output cannot come from the
    // task order. Three levels and one training map with three seeds each give 12 records.
    const std::vector<SimTask> tasks = {{{6, 2}, 0, 0}, {{1}, 0, 12}, {{}, 1, 0}};
    std::string error;
    const auto one = runBatch(tasks, options(1), &error);
    ASSERT_TRUE(one) << error;
    const auto four = runBatch(tasks, options(4), &error);
    ASSERT_TRUE(four) << error;
    // The loop below relies on this count, since i / 3 must stay within the four prefixes.
    ASSERT_EQ(one->size(), 12u);
    EXPECT_EQ(lines(*one), lines(*four));
    const std::vector<std::string> merged = lines(*one);
    for (size_t i = 0; i < merged.size(); ++i) {
        static const char* kPrefixes[] = {"1,", "2,", "6,", "training_1,"};
        // rfind at position 0 tests the start of the line. For i = 7 the prefix is "6,2,": group 7
        // / 3 = 2 and seed 7 % 3 + 1 = 2.
        EXPECT_EQ(merged[i].rfind(std::string(kPrefixes[i / 3]) + std::to_string(i % 3 + 1) + ",", 0), 0u) << merged[i];
    }
}

TEST_F(RunnerTest, AFailingWorkerFailsTheBatch) {
    BatchOptions broken = options(2);
    // Nothing creates this directory, so the workers start without assets.
    broken.assets = writablePath() + "nothing-here";
    std::string error;
    EXPECT_FALSE(runBatch({{{1, 2}, 0, 0}}, broken, &error));
    EXPECT_NE(error.find("a simulator worker failed"), std::string::npos) << error;
}

}  // namespace
