/*
 * Checks that the device's language code chooses the text table and the picture variant, and that
 * table texts are formatted only with arguments that fit them. LocalLanguage settles its choice
 * when the instance is created, so a test that wants another language must destroy the instance,
 * set the code and then ask for a new one, in that order. The expected texts are those of the
 * source tree's own asset folder, so editing an entry there can fail a test here. The system font
 * test at the end needs none of this setup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/JavaBridge.h"

namespace {

class LocalLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { useAssetFolder(std::string(MARIVELL_SOURCE_DIR) + "/assets"); }
    // The instance, the code and the file settings are shared by the whole process, so all three
    // are put back for the tests that follow.
    void TearDown() override {
        LocalLanguage::destroyInstance();
        engine::Device::setLanguageCode("");
        engine::FileUtils::reset();
    }

    void useAssetFolder(const std::string& folder) {
        engine::FileUtils::reset();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(folder);
    }
    // The previous instance is destroyed here, so a pointer from an earlier call must not be used
    // afterwards.
    LocalLanguage* languageFor(const std::string& code) {
        LocalLanguage::destroyInstance();
        engine::Device::setLanguageCode(code);
        return LocalLanguage::getInstance();
    }
};

TEST_F(LocalLanguageTest, DeviceLanguageChoosesTableAndPictureVariant) {
    struct Case {
        const char* code;
        bool chinese;
        const char* setting;
        const char* picture;
    };
    // Chinese is "zh" alone or followed by "-" or "_"; a longer word such as "zhx" does not count.
    // The other codes, Japanese among them, get the English table and pictures.
    const Case cases[] = {
        {"zh", true, "设置", "loading-cn.png"},
        {"zh-TW", true, "设置", "loading-cn.png"},
        {"zh_CN", true, "设置", "loading-cn.png"},
        {"en", false, "Settings", "loading-en.png"},
        {"ja", false, "Settings", "loading-en.png"},
        {"zhx", false, "Settings", "loading-en.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LocalLanguage* language = languageFor(c.code);
        EXPECT_EQ(language->isChinese(), c.chinese);
        EXPECT_EQ(language->tablePath(), c.chinese ? "localized/zh/string.plist" : "localized/en/string.plist");
        EXPECT_EQ(language->localizedString("Setting"), c.setting);
        EXPECT_EQ(CommonUtils::languageVariant("loading.png"), c.picture);
    }
}

TEST_F(LocalLanguageTest, ChoiceIsKeptForTheRun) {
    LocalLanguage* language = languageFor("zh");
    engine::Device::setLanguageCode("en");
    EXPECT_EQ(LocalLanguage::getInstance(), language);
    EXPECT_EQ(language->localizedString("Help"), "帮助");
    // The picture name follows the kept choice too, not the device's new code, so pictures and
    // texts stay in one language.
    EXPECT_EQ(CommonUtils::languageVariant("login-title.png"), "login-title-cn.png");
}

TEST_F(LocalLanguageTest, VariantSuffixGoesBeforeTheExtensionOfTheFileName) {
    languageFor("en");
    EXPECT_EQ(CommonUtils::languageVariant("fish-line.csb"), "fish-line-en.csb");
    // The dot here belongs to the folder, so the file name has no extension and the suffix goes at
    // the very end.
    EXPECT_EQ(CommonUtils::languageVariant("course.v2/banner"), "course.v2/banner-en");
    EXPECT_EQ(CommonUtils::languageVariant("banner"), "banner-en");
}

TEST_F(LocalLanguageTest, MissingKeyComesBackUnchanged) {
    LocalLanguage* language = languageFor("en");
    EXPECT_EQ(language->localizedString("NoSuchKeyAnywhere"), "NoSuchKeyAnywhere");
    EXPECT_EQ(language->localizedString(""), "");
}

TEST_F(LocalLanguageTest, MissingTableAnswersEveryKeyWithItself) {
    // With no table to read, lookups fall back to the key, and formatting falls back to the key as
    // well.
    useAssetFolder((std::filesystem::temp_directory_path() / "marivell-no-such-asset-folder").string());
    LocalLanguage* language = languageFor("zh");
    EXPECT_EQ(language->localizedString("Setting"), "Setting");
    EXPECT_EQ(language->localizedFormat("AchievementRealized", {std::string("x")}), "AchievementRealized");
}

TEST_F(LocalLanguageTest, TableTextsAreFormattedOnlyThroughTheCheckedFormatter) {
    LocalLanguage* language = languageFor("en");
    const std::string raw = language->localizedString("AchievementRealized");
    // Without a specifier in the entry, the comparisons with the raw text below would prove
    // nothing.
    ASSERT_NE(raw.find("%s"), std::string::npos);

    EXPECT_EQ(language->localizedFormat("AchievementRealized", {std::string("Lucky Star")}),
              "Achievement reached: Lucky Star");
    // Arguments that do not fit the entry's specifiers show the raw text rather than misread them.
    EXPECT_EQ(language->localizedFormat("AchievementRealized", {int64_t(3)}), raw);
    EXPECT_EQ(language->localizedFormat("AchievementRealized", {}), raw);
    // A player-supplied argument is data, never a format.
    EXPECT_EQ(language->localizedFormat("UseMyInviteCode", {std::string("%s%n%d")}),
              "Enter my invite code %s%n%d to get a welcome gift. ");

    // Number formats take a plain int, in both tables.
    EXPECT_EQ(language->localizedFormat("Level", {12}), "Level 12");
    // Text for a number specifier does not fit even when it spells a number, so the unformatted
    // entry comes back.
    EXPECT_EQ(language->localizedFormat("Level", {std::string("12")}), language->localizedString("Level"));
    EXPECT_EQ(languageFor("zh")->localizedFormat("Level", {12}), "第12关");
}

TEST(SystemFontTest, EveryWeightNamesItsFamily) {
    struct Case {
        int weight;
        const char* family;
    };
    // Weights 0 to 5 each have a family; 6 and -1 lie outside that range and fall back to the one
    // for 0. The first argument makes no difference to the name.
    const Case cases[] = {
        {0, "PingFangSC-Ultralight"}, {1, "PingFangSC-Thin"},     {2, "PingFangSC-Light"},
        {3, "PingFangSC-Regular"},    {4, "PingFangSC-Medium"},   {5, "PingFangSC-Semibold"},
        {6, "PingFangSC-Ultralight"}, {-1, "PingFangSC-Ultralight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        EXPECT_EQ(CommonUtils::getSystemFont(false, SystemFontWeight(c.weight)), c.family);
        EXPECT_EQ(CommonUtils::getSystemFont(true, SystemFontWeight(c.weight)), c.family);
    }
}

}  // namespace
