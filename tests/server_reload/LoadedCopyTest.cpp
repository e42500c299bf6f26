// Reading the server's copy into plain numbers: which elements count, the defaults of the player
// values, and every element that refuses the copy whole.
#include <gtest/gtest.h>

#include "server/LoadedCopy.h"
#include "tests/server_reload/ReplyText.h"

namespace {

using namespace loaded_copy;

// Puts the given arrays into a reply and reads it. The check that the document is an object tells
// a mistake in a test's JSON apart from a refusal, so an empty result means that read() turned the
// copy down.
std::optional<LoadedCopy> readCopy(const std::map<std::string, std::string>& arrays) {
    const rapidjson::Document document = replyDocument(arrays);
    EXPECT_TRUE(document.IsObject());
    return read(document);
}

// Elements such as 7, "x", null, [] and true are passed over without refusing the copy, and the
// rest keep their order: item 14 stays before item 1.
TEST(LoadedCopyTest, RecordElementsAreReadInOrderAndNonObjectsSkipped) {
    const auto copy = readCopy({
        {"achievement", R"([7, "x", {"type":"4","realized":"12","rewarded":"1"}, {"type":"99","realized":"0","rewarded":"3"}])"},
        {"present", R"([null, {"type":"2","realized":"3","rewarded":"1"}])"},
        {"props", R"([{"props":"14","num":"3"}, [], {"props":"1","num":"70"}])"},
        {"role", R"([{"role":"3","lv":"2","fragment":"40"}, {"role":"9","lv":"-1","fragment":"-5"}])"},
        {"starrewarded", R"([{"lv":"14","rewarded":"5"}, true])"},
    });
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->achievements, (std::vector<Progress>{{4, 12, 1}, {99, 0, 3}}));
    EXPECT_EQ(copy->presents, (std::vector<Progress>{{2, 3, 1}}));
    EXPECT_EQ(copy->items, (std::vector<std::pair<int32_t, unsigned>>{{14, 3}, {1, 70}}));
    // Negative role values are read as they stand, here -1 and -5, whereas a negative item count
    // refuses the copy.
    EXPECT_EQ(copy->roles, (std::vector<RoleState>{{3, 2, 40}, {9, -1, -5}}));
    EXPECT_EQ(copy->chests, (std::map<unsigned, int32_t>{{14, 5}}));
    // No player array is given here, so this token comes from the one that replyDocument()
    // supplies.
    EXPECT_EQ(copy->token, "t1");
}

TEST(LoadedCopyTest, OnlyTheTextOneMarksABeginnerTaskDoneOrRewarded) {
    const auto copy = readCopy({{"newbietask", R"([{"tid":"1","realized":"1","rewarded":"1"},
        {"tid":"2","realized":"true","rewarded":"yes"}, {"tid":"3","realized":"1"}, {"tid":"4","realized":1}])"}});
    ASSERT_TRUE(copy);
    // Task 2 has texts other than "1", task 3 lacks "rewarded" and task 4 has the JSON number 1.
    // Each gives false for that flag rather than refusing the copy.
    EXPECT_EQ(copy->newbieTasks,
              (std::vector<NewbieFlags>{{1, true, true}, {2, false, false}, {3, true, false}, {4, false, false}}));
}

TEST(LoadedCopyTest, SingleValueArraysTakeTheirLastObjectAndDefaultsForWhatItLacks) {
    const auto copy = readCopy({
        {"fishing", R"([{"putnum":"9","putdate":"1","feeddate":"2","feeddays":"3"},
                        {"putnum":"4","putdate":"1799913600"}, 5])"},
        {"invitation", R"([{"num":"3","inviter":"77"}, {"num":"2","inviter":""}])"},
        {"player", R"([{"coins":"1","lv":"9","rateVersion":"1.0","updateTime":"t0"},
                       {"coins":"250","exp":"40","lotteryDate":"1800000000","shareVersion":"2.1",
                        "extraLives":"3","infiniteTime":"1800003600","updateTime":"t7"}])"},
    });
    ASSERT_TRUE(copy);
    // The trailing 5 is skipped, so the second object counts. Its missing feed members become 0
    // and are not filled from the first object's "2" and "3".
    EXPECT_EQ(copy->pond, (Pond{4, 1799913600, 0, 0}));
    EXPECT_EQ(copy->invitationRewarded, 2u);
    // The last inviter is an empty text, which means not invited; "77" in the earlier element has
    // no effect.
    EXPECT_FALSE(copy->invited);
    // Starts from the defaults and sets only what the last element carries, so a value leaking in
    // from the first one, such as its level 9, breaks the comparison.
    PlayerValues expected;
    expected.coins = 250;
    expected.exp = 40;
    expected.lotteryDate = 1800000000;
    expected.shareVersion = "2.1";
    expected.extraLives = 3;
    expected.infiniteTime = 1800003600;
    EXPECT_EQ(copy->player, expected);   // level 1, and nothing of the first element
    EXPECT_EQ(copy->token, "t7");
}

TEST(LoadedCopyTest, EmptyArraysGiveTheStartingValues) {
    const auto copy = readCopy({{"invitation", R"([{"num":"1","inviter":"someone"}])"}});
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->achievements.empty());
    EXPECT_EQ(copy->pond, Pond{});
    EXPECT_EQ(copy->player, PlayerValues{});
    EXPECT_EQ(copy->player.level, 1);
    EXPECT_EQ(copy->moveModeDate, 0);
    EXPECT_EQ(copy->timeModeDate, 0);
    EXPECT_TRUE(copy->chests.empty());
    EXPECT_TRUE(copy->passed.empty());
    // Any inviter text that is not empty counts as invited.
    EXPECT_TRUE(copy->invited);
}

TEST(LoadedCopyTest, TrainingDatesOfBothModesLaterElementsWinningOtherModesIgnored) {
    const auto copy = readCopy({{"training", R"([{"type":"0","joindate":"100"}, {"type":"1","joindate":"200"},
        {"type":"2","joindate":"300"}, {"type":"0","joindate":"400"}])"}});
    ASSERT_TRUE(copy);
    // Type 0 appears twice, so 400 replaces 100; type 1 appears once, and the 300 of type 2 ends
    // up in neither date.
    EXPECT_EQ(copy->moveModeDate, 400);
    EXPECT_EQ(copy->timeModeDate, 200);
}

TEST(LoadedCopyTest, LevelResultsInLevelOrderFromTheFirst) {
    const auto copy = readCopy({{"passed", R"([[], {"lv":"0","stars":"3","score":"900"}, null,
                                               {"lv":"1","stars":"2","score":"700"}])"}});
    ASSERT_TRUE(copy);
    // The order is checked among the objects only: [] and null sit between them, yet levels 0 and
    // 1 still follow on without a gap.
    EXPECT_EQ(copy->passed, (std::vector<LevelResult>{{0, 3, 900}, {1, 2, 700}}));
}

// Any element the models could not read back from their own stores refuses the whole copy.
TEST(LoadedCopyTest, AnElementThatCannotBeAppliedRefusesTheWholeCopy) {
    // A valid result for level 0. The cases that start with it are refused for what comes after
    // it: a gap, a repeat or a missing score.
    const char* const result0 = R"({"lv":"0","stars":"3","score":"900"})";
    struct Case {
        const char* name;
        const char* array;
        std::string elements;
    };
    // Each case alters a single array. The limits show in the numbers: 2147483648 is one more than
    // a signed 32-bit value can hold, and stage 8 is refused while stage 3 is read in the first
    // test. For the player the last element counts, so an updateTime on an earlier one does not
    // help.
    const Case cases[] = {
        {"achievement lacks a member", "achievement", R"([{"type":"5","realized":"2"}])"},
        {"achievement progress beyond 32 bits", "achievement", R"([{"type":"6","realized":"3000000000","rewarded":"0"}])"},
        {"achievement stage not decimal", "achievement", R"([{"type":"7","realized":"9","rewarded":"2x"}])"},
        {"achievement progress below 0", "achievement", R"([{"type":"8","realized":"-1","rewarded":"0"}])"},
        {"achievement stage past 3", "achievement", R"([{"type":"8","realized":"4","rewarded":"8"}])"},
        {"present count a JSON number", "present", R"([{"type":"3","realized":3,"rewarded":"1"}])"},
        {"present count below 0", "present", R"([{"type":"3","realized":"-3","rewarded":"1"}])"},
        {"beginner task without a number", "newbietask", R"([{"tid":"x","realized":"1"}])"},
        {"item count below 0", "props", R"([{"props":"15","num":"-2"}])"},
        {"item without a count", "props", R"([{"props":"16"}])"},
        {"item count with a sign", "props", R"([{"props":"16","num":"+2"}])"},
        {"role lacks its level", "role", R"([{"role":"4","fragment":"1"}])"},
        {"training date not decimal", "training", R"([{"type":"1","joindate":"soon"}])"},
        {"section below 0", "starrewarded", R"([{"lv":"-1","rewarded":"1"}])"},
        {"chest mask not decimal", "starrewarded", R"([{"lv":"29","rewarded":"x"}])"},
        {"pond feeds below 0", "fishing", R"([{"putnum":"4","feeddays":"-1"}])"},
        {"pond day past 32 bits", "fishing", R"([{"putdate":"2147483648"}])"},
        {"an earlier pond element unreadable", "fishing", R"([{"putnum":"x"}, {"putnum":"4"}])"},
        {"invitation count below 0", "invitation", R"([{"num":"-1","inviter":""}])"},
        {"inviter not a text", "invitation", R"([{"num":"1","inviter":7}])"},
        {"diamonds not decimal", "player", R"([{"diamonds":"x","updateTime":"t2"}])"},
        {"extra lives below 0", "player", R"([{"extraLives":"-3","updateTime":"t2"}])"},
        {"version not a text", "player", R"([{"rateVersion":1,"updateTime":"t2"}])"},
        {"no updateTime", "player", R"([{"coins":"5"}])"},
        {"updateTime empty", "player", R"([{"updateTime":""}])"},
        {"updateTime only on an earlier element", "player", R"([{"updateTime":"t2"}, {"coins":"5"}])"},
        {"no player element", "player", "[]"},
        {"a gap", "passed", std::string("[") + result0 + R"(, {"lv":"2","stars":"2","score":"700"}])"},
        {"not from 0", "passed", R"([{"lv":"1","stars":"3","score":"900"}])"},
        {"a repeat", "passed", std::string("[") + result0 + "," + result0 + "]"},
        {"a result lacks its score", "passed",
         std::string("[") + result0 + R"(, {"lv":"1","stars":"2"}, {"lv":"2","stars":"2","score":"700"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readCopy({{c.array, c.elements}}));
    }
    // Here "passed" is missing altogether, which differs from an empty array: that one is accepted
    // and gives no results. The updateTime is present, so the refusal is not due to a missing
    // token.
    rapidjson::Document withoutPassed;
    withoutPassed.Parse(R"({"uid":"1","achievement":[],"fishing":[],"newbietask":[],"present":[],"props":[],
        "role":[],"training":[],"invitation":[],"player":[{"updateTime":"t1"}]})");
    EXPECT_FALSE(read(withoutPassed));
}

}  // namespace
