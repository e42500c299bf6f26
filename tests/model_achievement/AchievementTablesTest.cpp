// The fixed rules: conditions, pictures, the level shown, the level a change crosses, the stored
// record text and the intro texts of both languages.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "common/LocalLanguage.h"
#include "engine/core/Format.h"
#include "engine/platform/JavaBridge.h"
#include "model/AchievementRecord.h"
#include "model/AchievementTable.h"
#include "tests/model_achievement/AchievementFixture.h"

namespace {

// One line of expected values per type. The figures are written out here rather than taken from
// the table under test, so a changed condition or picture has to be changed in both places.
struct TypeRow {
    AchievementType type;
    unsigned one, two, three;
    const char* sprite;
};

const TypeRow kRows[] = {
    {SignAchievement, 7, 14, 30, "window-achievement-sign.png"},
    {InviteAchievement, 1, 5, 10, "window-achievement-invite.png"},
    {LotteryAchievement, 3, 30, 100, "window-achievement-lottery.png"},
    {PropsAchievement, 5, 50, 150, "window-achievement-props.png"},
    {UnlockAchievement, 1, 3, 5, "window-achievement-unlock.png"},
    {UpdateAchievement, 2, 12, 28, "window-achievement-update.png"},
    {LevelAchievement, 30, 300, 600, "window-achievement-level.png"},
    {TrainingAchievement, 2, 20, 100, "window-achievement-training.png"},
    {LightAchievement, 100, 1000, 10000, "window-achievement-light.png"},
    {FishAchievement, 10, 100, 1000, "window-achievement-fish.png"},
    {HarvestAchievement, 800, 20000, 200000, "window-achievement-harvest.png"},
};

TEST(AchievementTableTest, ConditionsAndPicturesOfEveryType) {
    for (const TypeRow& row : kRows) {
        // Names the type in every failure below, since the checks share their source lines across
        // all rows.
        SCOPED_TRACE(row.type);
        EXPECT_EQ(Achievement::getConditions(row.type, OneStar), row.one);
        EXPECT_EQ(Achievement::getConditions(row.type, TwoStars), row.two);
        EXPECT_EQ(Achievement::getConditions(row.type, ThreeStars), row.three);
        EXPECT_EQ(Achievement::getSpriteName(row.type), row.sprite);
    }
    // Numbers with no row give an empty picture name and a condition of 0 instead of failing. A
    // caller can tell such a type by the 0, as every real condition listed above is at least 1.
    for (int type : {0, 12, -1}) {
        EXPECT_EQ(Achievement::getSpriteName(static_cast<AchievementType>(type)), "") << type;
        EXPECT_EQ(Achievement::getConditions(static_cast<AchievementType>(type), OneStar), 0u) << type;
    }
    // The level is checked on its own as well: a known type with a level just below or above the
    // three stars also yields 0.
    for (int level : {0, 4})
        EXPECT_EQ(Achievement::getConditions(SignAchievement, static_cast<AchievementLevel>(level)), 0u) << level;
}

TEST(AchievementTableTest, LevelShownForTheRewardsTaken) {
    // The level shown is the next one to work for, so it runs one ahead of the rewards taken and
    // stops at three stars. The last count is larger than a signed 32-bit number can hold and must
    // still land on the top level.
    const std::pair<unsigned, AchievementLevel> cases[] = {
        {0, OneStar}, {1, TwoStars}, {2, ThreeStars}, {3, ThreeStars}, {4000000000u, ThreeStars}};
    for (const auto& [rewarded, level] : cases) EXPECT_EQ(Achievement::getAchievementLevel(rewarded), level) << rewarded;
}

TEST(AchievementTableTest, LowestLevelCrossedByAChange) {
    // A level counts as crossed when `from` is below its condition and `to` has reached it: 6 to 7
    // crosses the first, 7 to 8 crosses none. When several are passed at once the lowest is
    // reported, so 13 to 30 passes both 14 and 30 and gives two stars.
    struct Case {
        int64_t from, to;
        std::optional<AchievementLevel> level;
    };
    // Sign: 7, 14, 30.
    const Case cases[] = {
        {0, 6, std::nullopt},  {0, 7, OneStar},        {6, 7, OneStar},      {7, 8, std::nullopt},
        {7, 14, TwoStars},     {0, 100, OneStar},      {13, 30, TwoStars},   {29, 31, ThreeStars},
        {30, 40, std::nullopt}, {5, 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(achievement_table::firstLevelCrossed(SignAchievement, c.from, c.to), c.level)
            << c.from << " -> " << c.to;
    // An unknown type crosses nothing, however large the change.
    EXPECT_EQ(achievement_table::firstLevelCrossed(12, 0, 1000000), std::nullopt);
}

TEST(AchievementRecordTest, FormatAndParse) {
    using achievement_record::Fields;
    EXPECT_EQ(achievement_record::format({3, 42, 1}), "3|42|1");
    // Parsing gives back the fields that the line above formatted, so the two functions must keep
    // the same order and separator.
    EXPECT_EQ(achievement_record::parse("3|42|1"), (Fields{3, 42, 1}));
    EXPECT_EQ(achievement_record::parse("11|2147483647|3"), (Fields{11, 2147483647, 3}));
    // A record is taken whole or not at all: missing, empty or extra fields, stray characters,
    // negative numbers, a last field above 3 and a count beyond 2147483647 each reject the entire
    // text.
    for (const char* damaged : {"", "3", "3|42", "3||1", "|42|1", "3|42|", "3|42|1|0", "x|42|1", "3|4a|1",
                                "3|-1|0", "3|5|4", "3|5|-1", "3|99999999999|0", " 3|42|1"})
        EXPECT_EQ(achievement_record::parse(damaged), std::nullopt) << '"' << damaged << '"';
}

// Every intro is in both tables and shows the level's condition.
class AchievementIntroTest : public AchievementFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(AchievementIntroTest, EveryIntroShowsItsCondition) {
    engine::Device::setLanguageCode(GetParam());
    // The string table is a singleton, so it is dropped after the language changes; the next
    // getInstance() then builds one for the language under test.
    LocalLanguage::destroyInstance();
    for (const TypeRow& row : kRows) {
        const std::string key = engine::format("AchievementIntro_%d", static_cast<int>(row.type));
        // A text equal to its own key is taken as a missing entry. The assertion stops here
        // because the level checks below would have no intro to look at.
        ASSERT_NE(LocalLanguage::getInstance()->localizedString(key), key) << GetParam();
        for (AchievementLevel level : {OneStar, TwoStars, ThreeStars}) {
            const std::string intro = Achievement::getIntro(row.type, level);
            // The condition must appear as plain digits: 20000 passes, while a text with a
            // thousands separator would not.
            EXPECT_NE(intro.find(std::to_string(Achievement::getConditions(row.type, level))), std::string::npos)
                << intro;
            // A percent sign left in the text would be a placeholder that was never filled in,
            // which also means that an intro cannot contain a literal one.
            EXPECT_EQ(intro.find('%'), std::string::npos) << intro;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AchievementIntroTest, ::testing::Values("en", "zh"));

}  // namespace
