// Reading the server's copy into plain numbers: which elements count, which are skipped, and the
// defaults of the player values.
#include <gtest/gtest.h>

#include "server/LoadedCopy.h"
#include "tests/server_reload/ReplyText.h"

namespace {

using namespace loaded_copy;

LoadedCopy readCopy(const std::map<std::string, std::string>& arrays) {
    const rapidjson::Document document = replyDocument(arrays);
    EXPECT_TRUE(document.IsObject());
    return read(document);
}

TEST(LoadedCopyTest, RecordElementsThatAreNotObjectsOrCannotBeReadAreSkipped) {
    const LoadedCopy copy = readCopy({
        {"achievement",
         R"([7, "x", {"type":"4","realized":"12","rewarded":"1"}, {"type":"5","realized":"2"},
             {"type":"6","realized":"3000000000","rewarded":"0"}, {"type":"7","realized":"9","rewarded":"2x"},
             {"type":"8","realized":"-1","rewarded":"0"}])"},
        {"present", R"([{"type":"2","realized":"3","rewarded":"1"}, {"type":"3","realized":3,"rewarded":"1"}])"},
        {"props", R"([{"props":"14","num":"3"}, {"props":"15","num":"-2"}, {"props":"16"}, {"props":"1","num":"70"}])"},
        {"role", R"([{"role":"3","lv":"2","fragment":"40"}, {"role":"4","lv":"1"}])"},
        {"starrewarded", R"([{"lv":"14","rewarded":"5"}, {"lv":"-1","rewarded":"1"}, {"lv":"29","rewarded":"x"}])"},
    });
    EXPECT_EQ(copy.achievements, (std::vector<Progress>{{4, 12, 1}, {8, -1, 0}}));
    EXPECT_EQ(copy.presents, (std::vector<Progress>{{2, 3, 1}}));
    EXPECT_EQ(copy.items, (std::vector<std::pair<int32_t, unsigned>>{{14, 3}, {1, 70}}));
    EXPECT_EQ(copy.roles, (std::vector<RoleState>{{3, 2, 40}}));
    EXPECT_EQ(copy.chests, (std::map<unsigned, int32_t>{{14, 5}}));
}

TEST(LoadedCopyTest, OnlyTheTextOneMarksABeginnerTaskDoneOrRewarded) {
    const LoadedCopy copy = readCopy({{"newbietask", R"([{"tid":"1","realized":"1","rewarded":"1"},
        {"tid":"2","realized":"true","rewarded":"yes"}, {"tid":"3","realized":"1"}, {"tid":"x","realized":"1"}])"}});
    EXPECT_EQ(copy.newbieTasks, (std::vector<NewbieFlags>{{1, true, true}, {2, false, false}, {3, true, false}}));
}

TEST(LoadedCopyTest, SingleValueArraysTakeTheirLastObjectAndDefaultsForWhatItLacks) {
    const LoadedCopy copy = readCopy({
        {"fishing", R"([{"putnum":"9","putdate":"1","feeddate":"2","feeddays":"3"},
                        {"putnum":"4","putdate":"1799913600","feeddays":"-1"}, 5])"},
        {"invitation", R"([{"num":"3","inviter":"77"}, {"num":"2","inviter":""}])"},
        {"player", R"([{"coins":"1","lv":"9","rateVersion":"1.0"},
                       {"coins":"250","diamonds":"x","exp":"40","lotteryDate":"1800000000","shareVersion":"2.1",
                        "extraLives":"-3","infiniteTime":"1800003600"}])"},
    });
    EXPECT_EQ(copy.pond, (Pond{4, 1799913600, 0, 0}));
    EXPECT_EQ(copy.invitationRewarded, 2u);
    EXPECT_FALSE(copy.invited);
    PlayerValues expected;
    expected.coins = 250;
    expected.exp = 40;
    expected.lotteryDate = 1800000000;
    expected.shareVersion = "2.1";
    expected.extraLives = -3;
    expected.infiniteTime = 1800003600;
    EXPECT_EQ(copy.player, expected);   // level 1, and nothing of the first element
}

TEST(LoadedCopyTest, EmptyArraysGiveTheStartingValues) {
    const LoadedCopy copy = readCopy({{"invitation", R"([{"num":"1","inviter":"someone"}])"}});
    EXPECT_TRUE(copy.achievements.empty());
    EXPECT_EQ(copy.pond, Pond{});
    EXPECT_EQ(copy.player, PlayerValues{});
    EXPECT_EQ(copy.player.level, 1);
    EXPECT_EQ(copy.moveModeDate, 0);
    EXPECT_EQ(copy.timeModeDate, 0);
    EXPECT_TRUE(copy.chests.empty());
    EXPECT_TRUE(copy.passed.empty());
    EXPECT_TRUE(copy.invited);
}

TEST(LoadedCopyTest, TrainingDatesOfBothModesLaterElementsWinningOtherModesIgnored) {
    const LoadedCopy copy = readCopy({{"training", R"([{"type":"0","joindate":"100"}, {"type":"1","joindate":"200"},
        {"type":"2","joindate":"300"}, {"type":"0","joindate":"400"}, {"type":"1","joindate":"soon"}])"}});
    EXPECT_EQ(copy.moveModeDate, 400);
    EXPECT_EQ(copy.timeModeDate, 200);
}

TEST(LoadedCopyTest, LevelResultsEndAtTheFirstElementOutOfOrderOrUnreadable) {
    struct Case {
        const char* name;
        const char* passed;
        size_t kept;
    };
    const Case cases[] = {
        {"in order", R"([{"lv":"0","stars":"3","score":"900"}, {"lv":"1","stars":"2","score":"700"}])", 2},
        {"a gap", R"([{"lv":"0","stars":"3","score":"900"}, {"lv":"2","stars":"2","score":"700"}])", 1},
        {"not from 0", R"([{"lv":"1","stars":"3","score":"900"}])", 0},
        {"a repeat", R"([{"lv":"0","stars":"3","score":"900"}, {"lv":"0","stars":"1","score":"5"}])", 1},
        {"unreadable", R"([{"lv":"0","stars":"3","score":"900"}, {"lv":"1","stars":"2"},
                           {"lv":"2","stars":"2","score":"700"}])", 1},
        {"non-objects skipped", R"([[], {"lv":"0","stars":"1","score":"10"}, null])", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedCopy copy = readCopy({{"passed", c.passed}});
        ASSERT_EQ(copy.passed.size(), c.kept);
        for (size_t index = 0; index < c.kept; ++index) EXPECT_EQ(copy.passed[index].levelIndex, int32_t(index));
    }
    EXPECT_EQ(readCopy({{"passed", cases[0].passed}}).passed,
              (std::vector<LevelResult>{{0, 3, 900}, {1, 2, 700}}));
}

}  // namespace
