/*
 * Checks the plain rules beneath the results model, without stores or singletons. One part maps
 * the last level of a section to its first level and to the stars each chest needs; the other
 * turns stored texts into results and chests and back. Reading is strict about numbers and, for
 * results, about order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/PassedRecords.h"
#include "model/PassedSections.h"

using passed_records::Chest;
using passed_records::Result;

namespace passed_records {
// The printers sit in the namespace of their types because gtest finds them by argument lookup.
void PrintTo(const Result& result, std::ostream* out) { *out << formatResult(result); }
void PrintTo(const Chest& chest, std::ostream* out) { *out << formatChest(chest); }
}  // namespace passed_records

TEST(PassedSectionsTest, SpanAndChestThresholdsChangeAfterIndex780) {
    struct Case {
        unsigned last;
        unsigned first;
        int low, middle, high;
    };
    const Case cases[] = {
        {14, 0, 24, 33, 42},    {29, 15, 24, 33, 42},  {780, 766, 24, 33, 42},
        {790, 781, 15, 21, 27}, {799, 790, 15, 21, 27},
        {5, 0, 24, 33, 42},   // inside the first span: starts at level 0, never wraps below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        // Up to 780 a section reaches back 14 levels, so 29 gives 15; after that it reaches back
        // 9, so 790 gives 781.
        EXPECT_EQ(passed_sections::firstIndex(c.last), c.first);
        EXPECT_EQ(passed_sections::gradeStars(c.last, LowGrade), c.low);
        EXPECT_EQ(passed_sections::gradeStars(c.last, MiddleGrade), c.middle);
        EXPECT_EQ(passed_sections::gradeStars(c.last, HighGrade), c.high);
        // Values on either side of the three grades need 0 stars.
        EXPECT_EQ(passed_sections::gradeStars(c.last, static_cast<StarSectionGrade>(3)), 0);
        EXPECT_EQ(passed_sections::gradeStars(c.last, static_cast<StarSectionGrade>(-1)), 0);
    }
}

TEST(PassedRecordsTest, ResultsLoadOnlyAsAnUnbrokenRunFromLevelZero) {
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        std::vector<Result> expected;
    };
    const Case cases[] = {
        {"in order", {"0|3|100", "1|2|80"}, {{0, 3, 100}, {1, 2, 80}}},
        {"gap drops everything", {"0|3|100", "2|1|50"}, {}},
        {"later entries are not read after a gap", {"0|3|100", "2|1|50", "1|1|1"}, {}},
        {"no score is skipped", {"0|3|100", "1|2"}, {{0, 3, 100}}},
        {"index checked before the second split", {"0|3|100", "4|2"}, {}},
        {"damaged entries are skipped",
         {"", "|3|1", "0|", "x|1|2", "0|a|5", "0|3|", "0|3|100", "garbage", "1|1|9"},
         {{0, 3, 100}, {1, 1, 9}}},
        {"score may not hold a bar", {"0|3|1|2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A skipped entry does not move the expected index, so 1|1|9 still follows 0|3|100 past
        // the damage between them. An index out of order, in contrast, drops even the results
        // already read: "4|2" lacks a score, but its index 4 is noticed first.
        EXPECT_EQ(passed_records::readResults(c.texts), c.expected);
    }
}

TEST(PassedRecordsTest, ChestEntriesNeedTwoWholeNumbers) {
    EXPECT_EQ(passed_records::parseChest("14|5"), (Chest{14, 5}));
    EXPECT_EQ(passed_records::parseChest("790|0"), (Chest{790, 0}));
    // A section cannot be negative, and in "14|5|6" the mask part would be 5|6, which is no whole
    // number.
    for (const char* damaged : {"", "14", "14|", "|5", "a|5", "14|b", "-1|5", "14|5|6"}) {
        SCOPED_TRACE(damaged);
        EXPECT_EQ(passed_records::parseChest(damaged), std::nullopt);
    }
}

TEST(PassedRecordsTest, TextsReadBackAsWritten) {
    const Result result{7, 2, 123456};
    EXPECT_EQ(passed_records::formatResult(result), "7|2|123456");
    // Results load only in sequence, so levels 0 to 6 have to come before the written level 7.
    EXPECT_EQ(passed_records::readResults({"0|0|0", "1|1|1", "2|1|1", "3|1|1", "4|1|1", "5|1|1", "6|1|1",
                                           passed_records::formatResult(result)})
                  .back(),
              result);
    const Chest chest{44, 7};
    EXPECT_EQ(passed_records::formatChest(chest), "44|7");
    EXPECT_EQ(passed_records::parseChest(passed_records::formatChest(chest)), chest);
}
