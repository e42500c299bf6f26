// The pure rules of the daily tasks: what each kind needs and shows, the stored entry text, and
// the drawing of a day's kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/TaskDraw.h"
#include "model/TaskRecord.h"
#include "model/TaskTable.h"

namespace {

// Kinds run from 1 to 15. Outside that range, here 0, 16 and -3, the table has to answer with a
// condition of 0 and an empty picture name.
TEST(TaskTableTest, EveryKindHasItsConditionAndPicture) {
    struct Case {
        int type;
        int condition;
        const char* picture;
    };
    const Case cases[] = {
        {1, 1, "window-task-rate.png"},     {2, 1, "window-task-share.png"},   {3, 5, "window-task-rewards.png"},
        {4, 1, "window-task-magic.png"},    {5, 2, "window-task-bomb.png"},    {6, 3, "window-task-line.png"},
        {7, 3, "window-task-chain.png"},    {8, 3, "window-task-game.png"},    {9, 1, "window-task-star.png"},
        {10, 1, "window-task-props.png"},   {11, 1, "window-task-lottery.png"}, {12, 1, "window-task-training.png"},
        {13, 1, "window-task-food.png"},    {14, 1, "window-task-flaunt.png"}, {15, 1, "window-task-invite.png"},
        {0, 0, ""},                         {16, 0, ""},                       {-3, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(task_table::condition(c.type), c.condition) << c.type;
        EXPECT_EQ(task_table::spriteName(c.type), c.picture) << c.type;
    }
}

TEST(TaskRecordTest, FormatsAndReadsBackARecord) {
    // LineTask is written as 6, so renumbering the kinds would change what entries already stored
    // mean.
    const task_record::Fields fields{LineTask, 7, true};
    EXPECT_EQ(task_record::format(fields), "6|7|1");
    EXPECT_EQ(task_record::format({GameTask, 0, false}), "8|0|0");
    EXPECT_EQ(task_record::parse(task_record::format(fields)), fields);
}

TEST(TaskRecordTest, ReadsOnlyWholeRecordsAndTakesOnlyOneAsRewarded) {
    struct Case {
        const char* text;
        std::optional<task_record::Fields> fields;
    };
    // The first two fields must be whole numbers that fit an int: 99999999999 makes the record
    // unreadable and is not clamped. The third is looser, as just the exact text 1 means rewarded:
    // yes and 11 still give a valid record, while an empty third field gives none.
    const Case cases[] = {
        {"8|2|1", task_record::Fields{8, 2, true}},
        {"8|2|0", task_record::Fields{8, 2, false}},
        {"8|2|yes", task_record::Fields{8, 2, false}},
        {"8|2|11", task_record::Fields{8, 2, false}},
        {"8|-1|0", task_record::Fields{8, -1, false}},
        {"", std::nullopt},
        {"8|2", std::nullopt},
        {"8||1", std::nullopt},
        {"|2|1", std::nullopt},
        {"8|2|", std::nullopt},
        {"8|2|1|4", std::nullopt},
        {"x|2|1", std::nullopt},
        {"8|2.5|1", std::nullopt},
        {"8|99999999999|1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(task_record::parse(c.text), c.fields) << c.text;
}

TEST(TaskDrawTest, ADayHasFiveDistinctDrawnKindsThenTheRewardsTask) {
    std::set<std::vector<TaskType>> lists;
    std::set<TaskType> firstKinds, drawnKinds;
    // Seeds spread over the generator's range, as the random device gives them.
    for (uint64_t k = 1; k <= 300; ++k) {
        // k is 64 bits wide, so the product does not wrap before the remainder is taken: k = 1
        // gives 2654435761 - 2147483647 = 506952114. The modulus is prime and k stays far below
        // it, so the 300 seeds all differ and none is zero.
        const uint32_t seed = static_cast<uint32_t>(k * 2654435761u % 2147483647u);
        const std::vector<TaskType> kinds = task_draw::dailyKinds(seed, false, false);
        ASSERT_EQ(kinds.size(), 6u) << seed;
        EXPECT_EQ(kinds.back(), RewardsTask) << seed;
        // The closing rewards task is left out. A set drops duplicates, so a size of 5 proves that
        // no kind was drawn twice.
        const std::set<TaskType> drawn(kinds.begin(), kinds.end() - 1);
        EXPECT_EQ(drawn.size(), 5u) << seed;
        for (TaskType kind : drawn) {
            EXPECT_GE(kind, MagicTask) << seed;
            EXPECT_LE(kind, InviteTask) << seed;
        }
        EXPECT_EQ(task_draw::dailyKinds(seed, false, false), kinds) << "the seed decides the draw";
        // Order counts in these lists. With 12 * 11 * 10 * 9 * 8 = 95040 possible draws, 300 seeds
        // should rarely meet, and the bound of 250 leaves room for a few that do.
        lists.insert(kinds);
        firstKinds.insert(kinds.front());
        drawnKinds.insert(drawn.begin(), drawn.end());
    }
    // Every one of the twelve kinds comes up, in every place, and days differ.
    EXPECT_EQ(drawnKinds.size(), 12u);
    EXPECT_EQ(firstKinds.size(), 12u);
    EXPECT_GT(lists.size(), 250u);
}

TEST(TaskDrawTest, RateAndShareTasksComeFirstAndShortenTheDraw) {
    struct Case {
        bool rate, share;
        std::vector<TaskType> leading;
    };
    const Case cases[] = {
        {true, true, {RateTask, ShareTask}},
        {true, false, {RateTask}},
        {false, true, {ShareTask}},
    };
    for (const Case& c : cases) {
        // The day stays at six tasks: rate and share together leave three places to draw, one of
        // them alone leaves four.
        const std::vector<TaskType> kinds = task_draw::dailyKinds(77, c.rate, c.share);
        ASSERT_EQ(kinds.size(), 6u);
        EXPECT_TRUE(std::equal(c.leading.begin(), c.leading.end(), kinds.begin())) << c.rate << c.share;
        EXPECT_EQ(kinds.back(), RewardsTask);
        for (size_t i = c.leading.size(); i + 1 < kinds.size(); ++i) EXPECT_GE(kinds[i], MagicTask);
        // The drawn part is the start of the same shuffle.
        const std::vector<TaskType> plain = task_draw::dailyKinds(77, false, false);
        // With both leading tasks, places 2 to 4 here must equal places 0 to 2 of the plain draw
        // for the same seed.
        EXPECT_TRUE(std::equal(kinds.begin() + c.leading.size(), kinds.end() - 1, plain.begin()));
    }
}

}  // namespace
