// marivell-sim's batch options on the shipped levels: --limit plays as a document with that limit,
// a run's line depends only on its level and seed, and the CSV holds one line per run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// Single quotes keep a path with spaces as one shell argument. The path itself must not contain a
// single quote.
std::string quoted(const std::string& path) { return "'" + path + "'"; }

class SimProgramTest : public HarnessTest {
protected:
    const std::string binary = MARIVELL_BINARY_DIR;

    // The runtime folder built from a source folder.
    std::string buildAssets(const std::string& source, const std::string& name) {
        const std::string out = writablePath() + name;
        const ProgramRun built =
            runProgram(quoted(binary + "/marivell-assets") + " --out " + quoted(out) + " --source " + quoted(source));
        EXPECT_EQ(built.status, 0) << built.output;
        return out;
    }

    // The CSV lines of one marivell-sim call, without the header.
    std::vector<std::string> csvLines(const std::string& assets, const std::string& arguments) {
        // Calls within a test share this file name, so the lines are read into memory before the
        // next call writes there.
        const std::string csv = writablePath() + "runs.csv";
        const ProgramRun run = runProgram(quoted(binary + "/marivell-sim") + " " + arguments + " --assets " +
                                          quoted(assets) + " --csv " + quoted(csv));
        EXPECT_EQ(run.status, 0) << run.output;
        std::ifstream in(csv);
        std::vector<std::string> lines;
        std::string line;
        // The header is checked on each call, so a changed column order fails here and not as a
        // puzzling difference between runs.
        std::getline(in, line);
        EXPECT_EQ(line, "level,seed,end,moves,seconds,check_score,final_score,stars,light");
        while (std::getline(in, line)) lines.push_back(line);
        return lines;
    }

    std::string shippedAssets() { return buildAssets(std::string(MARIVELL_SOURCE_DIR) + "/assets", "shipped"); }
};

// Reaches a limit of 7 in two ways, by the option on the shipped level and by editing a copy of
// the level document, and expects the same lines from both.
TEST_F(SimProgramTest, ALimitGivenPlaysAsADocumentWithThatLimit) {
    const std::string source = writablePath() + "source";
    fs::copy(std::string(MARIVELL_SOURCE_DIR) + "/assets", source, fs::copy_options::recursive);
    const std::string level = source + "/levels/level_6.tmx";
    std::stringstream text;
    text << std::ifstream(level).rdbuf();
    // The replacement is group 1, then a literal 7, then the closing quote. The group is written
    // with two digits, "$01", because "$17" would be read as group 17.
    const std::string changed =
        std::regex_replace(text.str(), std::regex("(name=\"Limit\" value=\")[0-9]+\""), "$017\"");
    // Stops the test if the pattern matched nothing or the level already had a limit of 7, since
    // the comparison below would then prove nothing.
    ASSERT_NE(changed, text.str());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the assets are built from it.
    std::ofstream(level, std::ios::trunc) << changed;

    const std::vector<std::string> given = csvLines(shippedAssets(), "--level 6 --seed 4 --runs 2 --limit 7");
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given, csvLines(buildAssets(source, "seven"), "--level 6 --seed 4 --runs 2"));
    // The same runs without the option must differ. Otherwise the limit would have no effect on
    // them and the equality above would be worthless.
    EXPECT_NE(given, csvLines(shippedAssets(), "--level 6 --seed 4 --runs 2"));
}

TEST_F(SimProgramTest, ARunsLineDependsOnlyOnItsLevelAndSeed) {
    const std::string assets = shippedAssets();
    const std::vector<std::string> alone = csvLines(assets, "--level 6 --seed 3");
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].rfind("6,3,", 0), 0u) << alone[0];
    // After a lesson level, a time level and other seeds of the same level.
    const std::vector<std::string> among = csvLines(assets, "--levels 1-2,6 --seed 1 --runs 3");
    // Three levels with three seeds each give 9 lines, level by level and by seed within a level.
    // Index 8 is therefore level 6 with seed 3, the run played alone above.
    ASSERT_EQ(among.size(), 9u);
    EXPECT_EQ(among[8], alone[0]);
    EXPECT_EQ(among[0].rfind("1,1,", 0), 0u) << among[0];

    const std::vector<std::string> training = csvLines(assets, "--training 2 --seed 5");
    ASSERT_EQ(training.size(), 1u);
    EXPECT_EQ(training[0].rfind("training_2,5,limit,", 0), 0u) << training[0];
    // A training run has to repeat exactly as well when its map and seed are the same.
    EXPECT_EQ(csvLines(assets, "--training 2 --seed 5"), training);
}

TEST_F(SimProgramTest, BadArgumentsAreRefused) {
    // In turn: a reversed range, an empty list item, a map past the last one (22), a limit on a
    // training map, a limit of 0, nothing named to play, and a level together with a training map.
    for (const char* arguments : {"--levels 5-2", "--levels 1,,2", "--training 23", "--training 1 --limit 9",
                                  "--level 1 --limit 0", "--runs 2", "--level 1 --training 1"}) {
        SCOPED_TRACE(arguments);
        // The status has to be exactly 2, so a crash or a failure of another kind does not pass
        // for a refusal.
        EXPECT_EQ(runProgram(quoted(binary + "/marivell-sim") + " " + arguments).status, 2);
    }
}

}  // namespace
