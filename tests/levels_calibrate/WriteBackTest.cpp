// Calibrating a table writes only the `auto` cells of the rows it fitted: every other byte stays.
#include <gtest/gtest.h>

#include "tools/levels/calibrate/Calibration.h"

namespace {

// Takes one six-row table through the calibration steps: reading rows, choosing simulator tasks,
// fitting values from runs and writing them back. The `auto` cell of a row steers all of them, as
// it names whether the limit, the stars, both or neither may be fitted. The rows differ in that
// cell and in kind, so each test can follow single levels through its step. This header must stay
// above kTable, which is built from it when the program starts.
const std::string kHeader = "level,kind,goal,board,colours,limit,targets,pieces,refill,boss,stars,props,seed,auto,introduces,note\n";

const std::string kTable =
    kHeader +
    "1,step,collect,@lesson_1,FishRed;FishGreen,20,FishRed:15,,,,1000;2500;4000,,1,,FishRed,first lesson\n"
    "2,step,collect,square_9,FishRed;FishBlue,25,FishRed:20,,,,900;1800;3000,,2,limit;stars,,\n"
    "3,time,collect,round_8,FishRed;FishBlue,90,FishBlue:30,,,,900;1800;3000,,3,stars,,timed\n"
    "4,step,score,square_9,FishRed;FishBlue,20,,,,,5000;8000;11000,,4,stars,,\n"
    "5,boss,boss,square_9,FishRed;FishBlue,30,FishRed,,,Boss_1;1;40,700;1400;2100,,5,limit,,\n"
    "6,step,collect,square_9,FishRed;FishBlue,25,FishRed:20,,,,900;1800;3000,,6,limit;stars,,too hard\n";

// Level 1 has an empty `auto` cell and keeps everything. Level 3 allows stars only, so its limit
// stays 90 and not 33, and level 5 allows the limit only, so its stars stay.
TEST(WriteBack, OnlyTheAutoCellsOfFittedRowsChange) {
    std::string error;
    std::optional<DesignTable> table = DesignTable::parse(kTable, &error);
    ASSERT_TRUE(table) << error;
    const auto rows = readLevelRows(*table, &error);
    ASSERT_TRUE(rows) << error;
    std::map<int, LevelFit> fits;
    // Every row gets values; only what its `auto` cell allows is written.
    for (int level = 1; level <= 6; ++level) fits[level] = {level, 33, std::vector<int>{1050, 2100, 3150}, ""};
    fits[4].stars = std::vector<int>{6000, 9000, 12000};
    // Level 6 allows both values but has none fitted, so its old 25 moves and stars must survive.
    fits[6] = {6, std::nullopt, std::nullopt, "too hard"};
    ASSERT_TRUE(writeFits(*rows, fits, &*table, &error)) << error;

    EXPECT_EQ(table->text(),
              kHeader +
                  "1,step,collect,@lesson_1,FishRed;FishGreen,20,FishRed:15,,,,1000;2500;4000,,1,,FishRed,first lesson\n"
                  "2,step,collect,square_9,FishRed;FishBlue,33,FishRed:20,,,,1050;2100;3150,,2,limit;stars,,\n"
                  "3,time,collect,round_8,FishRed;FishBlue,90,FishBlue:30,,,,1050;2100;3150,,3,stars,,timed\n"
                  "4,step,score,square_9,FishRed;FishBlue,20,,,,,6000;9000;12000,,4,stars,,\n"
                  "5,boss,boss,square_9,FishRed;FishBlue,33,FishRed,,,Boss_1;1;40,700;1400;2100,,5,limit,,\n"
                  "6,step,collect,square_9,FishRed;FishBlue,25,FishRed:20,,,,900;1800;3000,,6,limit;stars,,too hard\n");
}

// Level 1 allows nothing and is in neither pass. Level 5 allows only its limit, so it is in the
// first pass and not in the second.
TEST(WriteBack, ThePassesAskForWhatTheRowsAllow) {
    std::string error;
    const auto table = DesignTable::parse(kTable, &error);
    ASSERT_TRUE(table);
    const auto rows = readLevelRows(*table, &error);
    ASSERT_TRUE(rows);
    const std::vector<SimTask> first = firstPassTasks(*rows);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].levels, (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(first[0].limit, kMoveCap);
    EXPECT_EQ(first[1].levels, (std::vector<int>{4})) << "a score level's goal at its own limit";
    // A limit of 0 stands for the level's own.
    EXPECT_EQ(first[1].limit, 0);
    EXPECT_EQ(first[0].think, 0);
    const std::vector<SimTask> second = secondPassTasks(*rows);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].levels, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(second[1].levels, (std::vector<int>{3})) << "the time level, by the slower player";
    EXPECT_EQ(second[1].think, kTimeThink);
    // Index 5 is level 6, the row after the boss level 5.
    EXPECT_TRUE((*rows)[5].place.afterBoss);
}

TEST(WriteBack, FitsFromRuns) {
    std::string error;
    const auto table = DesignTable::parse(kTable, &error);
    const auto rows = readLevelRows(*table, &error);
    ASSERT_TRUE(rows);
    BandSettings bands;
    bands.sectionOne = {0.5, 0.7};   // level 2's band: centre 0.6
    bands.sectionOneBoss = {0.5, 0.7};
    std::vector<RunRecord> runs;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        RunRecord run;
        run.level = 2;
        run.seed = seed;
        run.end = seed <= 8 ? "won" : "limit";
        // Seeds 1 to 8 win at moves 11 to 18. The band centre 0.6 asks for six wins in ten runs,
        // and the sixth comes at move 16.
        run.moves = 10 + static_cast<int>(seed);   // six runs won by move 16
        runs.push_back(run);
        run.level = 4;
        // Level 4 scores 1000 to 10000, one run at each thousand, and its fit uses these scores
        // although every run ends at the limit.
        run.checkScore = 1000 * static_cast<int>(seed);
        run.end = "limit";
        runs.push_back(run);
    }
    const std::map<int, LevelFit> fits = fitFirstPass(*rows, runs, bands);
    EXPECT_EQ(fits.at(2).limit, 16);
    // The third value, 11000, lies above the best run, so it is not the score of any run. All
    // three equal the stars already in the table.
    EXPECT_EQ(fits.at(4).stars, (std::vector<int>{5000, 8000, 11000})) << "six of ten reach 5000";
    EXPECT_EQ(fits.at(6).reason, "too hard") << "no run at all";
    // Level 1 has an empty `auto` cell and so gets no entry at all, unlike level 6, which gets one
    // with a reason.
    EXPECT_FALSE(fits.count(1));
}

}  // namespace
