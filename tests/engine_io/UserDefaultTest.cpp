/*
 * Checks a string store that keeps its values in memory and writes them to UserDefault.xml in the
 * writable path on flush. The fixture points FileUtils at a temporary folder, so the tests work on
 * a file of their own. UserDefault::reset() plays the part of a restart: the next getInstance()
 * has to take its values from the file.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"

using engine::FileUtils;
using engine::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::reset();
        FileUtils::getInstance()->setWritablePath(data.path());
        // The store is dropped after the path is set, so the instance a test creates starts out
        // with the temporary folder.
        UserDefault::reset();
    }
    void TearDown() override {
        UserDefault::reset();
        FileUtils::reset();
    }
    UserDefault* store() { return UserDefault::getInstance(); }

    TempDir data;
};

TEST_F(UserDefaultTest, FlushedValuesSurviveARestart) {
    EXPECT_EQ(store()->getStringForKey("InfoPlayer"), "");
    EXPECT_EQ(store()->getStringForKey("InfoPlayer", "fallback"), "fallback");
    EXPECT_FALSE(data.exists("UserDefault.xml"));   // reading creates nothing

    store()->setStringForKey("InfoPlayer", "0123456789abcdef0123456789abcdef");
    store()->setStringForKey("名字", "海星");
    store()->setStringForKey("empty", "");
    store()->setStringForKey("gone", "soon");
    store()->deleteValueForKey("gone");
    ASSERT_TRUE(store()->flush());
    EXPECT_TRUE(data.exists("UserDefault.xml"));

    UserDefault::reset();
    EXPECT_EQ(store()->getStringForKey("InfoPlayer"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(store()->getStringForKey("名字"), "海星");
    // A stored empty string counts as a value and wins over the fallback, while the deleted key
    // below gives the fallback.
    EXPECT_EQ(store()->getStringForKey("empty", "fallback"), "");
    EXPECT_EQ(store()->getStringForKey("gone", "absent"), "absent");
}

TEST_F(UserDefaultTest, DamagedFileReadsAsEmptyAndIsRepairedByTheNextFlush) {
    store()->setStringForKey("InfoRole", "digest");
    ASSERT_TRUE(store()->flush());
    const std::string good = data.read("UserDefault.xml");

    // The last text is well-formed XML without any stored value, so parsing without an error is
    // not enough.
    const std::string damaged[] = {"", "\x00\xff garbage", good.substr(0, good.size() / 2),
                                   "<plist><array/></plist>"};
    for (const auto& text : damaged) {
        data.write("UserDefault.xml", text);
        UserDefault::reset();
        EXPECT_EQ(store()->getStringForKey("InfoRole", "none"), "none");

        store()->setStringForKey("InfoPassed", "fresh");
        ASSERT_TRUE(store()->flush());
        UserDefault::reset();
        EXPECT_EQ(store()->getStringForKey("InfoPassed"), "fresh");
    }
}

TEST_F(UserDefaultTest, FailedFlushReportsFalse) {
    store()->setStringForKey("k", "v");
    // With the folder gone, flush has nowhere to write.
    std::filesystem::remove_all(data.path());
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(store()->getStringForKey("k"), "v");   // still held in memory
}

}  // namespace
