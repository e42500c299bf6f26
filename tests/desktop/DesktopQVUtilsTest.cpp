/*
 * Checks what the desktop program's helper class answers when the game calls it by Java method
 * name. Constructing a DesktopQVUtils makes the names answer, so each test creates its own before
 * calling. Results come back through NativeCallbacks, whose handlers note them in `heard`, and the
 * delays run on the harness's frame time.
 */
#include "desktop/DesktopQVUtils.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "common/JavaHelper.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeCallbacks.h"
#include "tests/support/Harness.h"

using engine::NativeCallbacks;

namespace {

class DesktopQVUtilsTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        NativeCallbacks::Handlers h;
        h.videoReady = [this] { heard.push_back("ready"); };
        h.videoReward = [this] { heard.push_back("reward"); };
        h.loginFailed = [this] { heard.push_back("loginFailed"); };
        NativeCallbacks::setHandlers(std::move(h));
    }
    void TearDown() override {
        // The handlers capture this fixture, so they must be gone before it is destroyed.
        NativeCallbacks::setHandlers({});
        HarnessTest::TearDown();
    }
    static void call(const char* method) { JavaHelper::call(method); }
    static std::string text(const char* method) { return JavaHelper::text(method); }

    std::vector<std::string> heard;
};

TEST_F(DesktopQVUtilsTest, AVideoIsReadyASecondAfterLoadAndRewardsASecondAfterShow) {
    DesktopQVUtils helper;
    EXPECT_EQ(text("videoIsReady"), "0");
    call("videoLoad");
    // 0.9 and then 0.2 seconds bracket the delay: nothing at 0.9, the callback by 1.1. The show
    // below is timed the same way.
    advance(0.9);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(text("videoIsReady"), "0");
    advance(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"ready"});
    EXPECT_EQ(text("videoIsReady"), "1");

    call("videoShow");
    // Showing uses up the video at once, a second before its reward arrives.
    EXPECT_EQ(text("videoIsReady"), "0");
    advance(0.9);
    EXPECT_EQ(heard.size(), 1u);
    advance(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "reward"}));
}

TEST_F(DesktopQVUtilsTest, ShowingWithNoVideoReadyRewardsNothing) {
    DesktopQVUtils helper;
    // This show is dropped, not kept for the load that follows. Three seconds would cover a load
    // and a reward, yet only "ready" is heard.
    call("videoShow");
    call("videoLoad");
    call("videoLoad");   // a second load while loading readies one video
    advance(3);
    EXPECT_EQ(heard, std::vector<std::string>{"ready"});
}

TEST_F(DesktopQVUtilsTest, AdsDoNothingAndThereIsNoWeChatLogin) {
    DesktopQVUtils helper;
    for (const char* method : {"bannerLoad", "bannerShow", "bannerHide", "bannerRemove", "interstitialLoad",
                               "interstitialShow", "nativeLoad", "nativeRemove"}) {
        SCOPED_TRACE(method);
        // A call to a missing method is skipped quietly, so the registration is checked separately
        // from the call.
        EXPECT_TRUE(engine::JavaBridge::hasStaticMethod(JavaHelper::kClassPath, method, JavaHelper::kVoidSignature));
        call(method);
    }
    EXPECT_EQ(text("canWeChatLogin"), "0");
    // Login is answered with a failure rather than silence, so the caller is told that it ended.
    call("weChatLogin");
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"loginFailed"});
    EXPECT_EQ(text("getVersion"), MARIVELL_VERSION);
}

TEST_F(DesktopQVUtilsTest, TheMobileIdIsCreatedOnceAndKeptInTheWritableFolder) {
    std::string id;
    {
        // The inner scope destroys the first helper, so the second can only know the id from the
        // file.
        DesktopQVUtils helper;
        id = text("getMobileId");
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(text("getMobileId"), id);
    }
    DesktopQVUtils later;   // a later run reads it back
    EXPECT_EQ(text("getMobileId"), id);
    std::ifstream stored(writablePath() + DesktopQVUtils::MOBILE_ID_FILE);
    std::string line;
    std::getline(stored, line);
    EXPECT_EQ(line, id);
}

TEST_F(DesktopQVUtilsTest, AStoredIdIsKeptAsItIs) {
    // The stored line is not held to the 32-character form of a generated id; only its newline is
    // dropped.
    std::ofstream(writablePath() + DesktopQVUtils::MOBILE_ID_FILE) << "hand-made id\n";
    DesktopQVUtils helper;
    EXPECT_EQ(text("getMobileId"), "hand-made id");
}

TEST_F(DesktopQVUtilsTest, TheClipboardIsSdlsWhenThereIsVideo) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The scope ends the helper before the video subsystem it uses for the clipboard is shut
        // down.
        DesktopQVUtils helper;
        JavaHelper::call("setClipboard", "invite code 42");
        // SDL allocates this copy, and the caller has to release it with SDL_free.
        char* clip = SDL_GetClipboardText();
        EXPECT_STREQ(clip, "invite code 42");
        SDL_free(clip);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
