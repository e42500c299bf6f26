// The simulator's CSV lines read back as written, their order, the level lists it takes and the
// training map it is told to play.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/TrainingMaps.h"
#include "tools/sim/RunRecord.h"
#include "tools/sim/SimArguments.h"

namespace {

TEST(RunRecord, LinesReadBackAsWritten) {
    // The fields of SimRun are not in CSV order: the final score 5200 stands before the seconds
    // and the check score 4100, while the line has 31.5, 4100, 5200. Two different scores make a
    // swap visible.
    SimRun won{"won", 14, 5200, 2, 31.5, 4100, 0};
    const RunRecord level = runRecord(12, 0, 7, won);
    EXPECT_EQ(runCsvLine(level), "12,7,won,14,31.5,4100,5200,2,0");
    // The end "training" is written as "limit", the map number goes into the first column as
    // "training_22", and zero seconds still get one decimal.
    SimRun training{"training", 60, 48000, 3, 0, 48000, 51};
    const RunRecord map = runRecord(0, 22, 1, training);
    EXPECT_EQ(runCsvLine(map), "training_22,1,limit,60,0.0,48000,48000,3,51");
    for (const RunRecord& record : {level, map}) {
        const std::optional<RunRecord> back = parseRunCsvLine(runCsvLine(record));
        ASSERT_TRUE(back);
        // Comparing the rewritten lines covers all the columns at once.
        EXPECT_EQ(runCsvLine(*back), runCsvLine(record));
    }
    // In turn: the header, an empty line, a missing column, an unknown end, a level and a time
    // that are not numbers, and level 0, which names no level.
    for (const char* damaged : {kRunCsvHeader, "", "12,7,won,14,31.5,4100,5200,2", "12,7,lost,14,31.5,4100,5200,2,0",
                                "x,7,won,14,31.5,4100,5200,2,0", "12,7,won,14,3x,4100,5200,2,0", "0,7,won,1,1,1,1,1,1"})
        EXPECT_FALSE(parseRunCsvLine(damaged)) << damaged;
}

// One of `level` and `training` is 0 in each record, which tells a level run from a training run.
RunRecord at(int level, int training, uint32_t seed) { return runRecord(level, training, seed, SimRun{"won"}); }

TEST(RunRecord, LevelsComeFirstThenTrainingMapsEachBySeed) {
    std::vector<RunRecord> records = {at(0, 2, 1), at(10, 0, 2), at(9, 0, 5), at(10, 0, 1), at(0, 1, 3)};
    std::sort(records.begin(), records.end(), runRecordBefore);
    std::vector<std::string> order;
    for (const RunRecord& r : records) order.push_back(std::to_string(r.level) + "/" + std::to_string(r.training) + "/" +
                                                       std::to_string(r.seed));
    // Levels are ordered as numbers: 9 comes before 10, which a comparison of the texts would
    // reverse.
    EXPECT_EQ(order, (std::vector<std::string>{"9/0/5", "10/0/1", "10/0/2", "0/1/3", "0/2/1"}));
}

TEST(SimArguments, LevelLists) {
    EXPECT_EQ(parseLevelList("3", 800), std::vector<int>({3}));
    // Ranges include both ends, and the last level, 800, is itself allowed.
    EXPECT_EQ(parseLevelList("1-3,7,9-10", 800), std::vector<int>({1, 2, 3, 7, 9, 10}));
    EXPECT_EQ(parseLevelList("800", 800), std::vector<int>({800}));
    for (const char* bad : {"", "0", "801", "3-1", "1,", ",1", "1-", "a-b", "1--3"}) EXPECT_FALSE(parseLevelList(bad, 800)) << bad;
}

TEST(SimArguments, TheTrainingMapNamedIsTheOneDrawn) {
    // With no level passed, an ordinary draw gives at most map 2, so a result of 22 can only come
    // from the picked number. Picking 0 returns to the ordinary draw.
    TrainingMaps::setPassedLevelCountSource([] { return 0; });
    TrainingMaps::setPickedMap(22);
    EXPECT_EQ(TrainingMaps::drawMapNumber(), 22) << "whatever the levels passed offer";
    TrainingMaps::setPickedMap(0);
    EXPECT_LE(TrainingMaps::drawMapNumber(), 2);
    TrainingMaps::setPassedLevelCountSource({});
}

}  // namespace
