#include "engine/platform/JavaBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/support/RecordingBridge.h"

using engine::Device;
using engine::JavaBridge;
using testing_support::RecordingBridge;

namespace {

const char* const HELPER = "com/example/Helper";

class JavaBridgeTest : public ::testing::Test {
protected:
    void TearDown() override {
        JavaBridge::unregisterAll();
        Device::setLanguageCode("");
    }
};

TEST_F(JavaBridgeTest, CallsReachTheMethodRegisteredUnderClassNameAndSignature) {
    RecordingBridge bridge(HELPER);
    bridge.recordVoid({"videoLoad"});
    bridge.recordText({"setClipboard"});
    bridge.answer("getVersion", "2.5");

    JavaBridge::callStaticVoidMethod(HELPER, "videoLoad", "()V");
    JavaBridge::callStaticVoidMethod(HELPER, "setClipboard", "(Ljava/lang/String;)V", "invite 42");
    EXPECT_EQ(JavaBridge::callStaticStringMethod(HELPER, "getVersion", "()Ljava/lang/String;"), "2.5");

    const std::vector<RecordingBridge::Call> expected = {{"videoLoad", ""}, {"setClipboard", "invite 42"},
                                                         {"getVersion", ""}};
    EXPECT_EQ(bridge.calls(), expected);
}

TEST_F(JavaBridgeTest, AMethodThatCannotBeFoundIsSkipped) {
    RecordingBridge bridge(HELPER);
    bridge.recordVoid({"videoShow"});
    bridge.answer("videoIsReady", "1");
    struct Case {
        const char* what;
        const char* classPath;
        const char* method;
        const char* signature;
    };
    const std::vector<Case> cases = {
        {"another class", "com/example/Other", "videoIsReady", "()Ljava/lang/String;"},
        {"another name", HELPER, "videoIsLoaded", "()Ljava/lang/String;"},
        {"another signature", HELPER, "videoIsReady", "()I"},
        {"a void method asked for text", HELPER, "videoShow", "()V"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JavaBridge::callStaticStringMethod(c.classPath, c.method, c.signature), "");
    }
    JavaBridge::callStaticVoidMethod(HELPER, "videoShow", "(Ljava/lang/String;)V", "x");   // wrong kind
    JavaBridge::callStaticVoidMethod(HELPER, "bannerShow", "()V");                          // not there
    EXPECT_TRUE(bridge.calls().empty());
    EXPECT_TRUE(JavaBridge::hasStaticMethod(HELPER, "videoShow", "()V"));
    EXPECT_FALSE(JavaBridge::hasStaticMethod(HELPER, "videoShow", "()Ljava/lang/String;"));
}

TEST_F(JavaBridgeTest, AMethodMayCallAndRegisterOthers) {
    JavaBridge::registerStaticText(HELPER, "outer", "()Ljava/lang/String;", [] {
        JavaBridge::registerStaticText(HELPER, "inner", "()Ljava/lang/String;", [] { return std::string("in"); });
        return "out+" + JavaBridge::callStaticStringMethod(HELPER, "inner", "()Ljava/lang/String;");
    });
    EXPECT_EQ(JavaBridge::callStaticStringMethod(HELPER, "outer", "()Ljava/lang/String;"), "out+in");
}

TEST_F(JavaBridgeTest, TheLanguageIsTheSetOneElseTheSystemLocale) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"", "zh_CN.UTF-8", "zh"}, {"", "en_GB.UTF-8", "en"}, {"fr_FR.UTF-8", "zh_CN.UTF-8", "fr"},
        {"", "C", "en"},           {"", "POSIX", "en"},       {"", "", "en"},
    };
    const char* savedAll = std::getenv("LC_ALL");
    const char* savedLang = std::getenv("LANG");
    const std::string keepAll = savedAll ? savedAll : "", keepLang = savedLang ? savedLang : "";
    ::unsetenv("LC_MESSAGES");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + "/" + c.lang);
        ::setenv("LC_ALL", c.lcAll, 1);
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(Device::getLanguageCode(), c.expected);
    }
    Device::setLanguageCode("zh");
    EXPECT_EQ(Device::getLanguageCode(), "zh");
    ::setenv("LC_ALL", keepAll.c_str(), 1);
    ::setenv("LANG", keepLang.c_str(), 1);
}

TEST_F(JavaBridgeTest, TheStartLineGoesToStandardErrorWithItsTag) {
    ::testing::internal::CaptureStderr();
    engine::logDebug("main", "started");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "D/main: started\n");
}

}  // namespace
