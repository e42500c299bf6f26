// The login scene against the in-process development server, the platform's calls recorded.
#include <gtest/gtest.h>

#include <functional>

#include "common/JavaHelper.h"
#include "common/LocalLanguage.h"
#include "common/QVLoginWrapper.h"
#include "engine/base/Director.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"
#include "map/MenuScene.h"
#include "screens/GuestWarningLayer.h"
#include "screens/LoginScene.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/support/Harness.h"
#include "tests/support/LocalDevServer.h"
#include "tests/support/ModelTestSupport.h"
#include "tests/support/RecordingBridge.h"
#include "tools/devserver/DevServer.h"

using namespace engine;

namespace {

// The bridge gives this in answer to "getMobileId", in place of a real device's id.
constexpr const char* kDeviceId = "login-device-3";

// Goes depth first through the children, not the node itself, and gives nullptr when there is no
// label.
const Label* firstLabelIn(const Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<const Label*>(child)) return label;
        if (const Label* label = firstLabelIn(child)) return label;
    }
    return nullptr;
}

// Each test starts on a shown login scene with no server clock. Buttons are pressed by real taps,
// while the platform's sign-in answers are given by calling the scene's own callbacks. The outcome
// is read from the current scene, the message box, the loading mask and the server's request
// count.
class LoginSceneTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        model_test::useStores("LoginTestKey-000021", writablePath());
        model_test::useEnglish();
        ASSERT_TRUE(local.started());
        useHost(devServer.host());   // the stores' settings replaced the server's
        // The platform's answers are set before the scene exists, so whatever it asks while being
        // built already finds them.
        bridge.answer("getMobileId", kDeviceId);
        bridge.answer("canWeChatLogin", "1");
        bridge.recordVoid({"weChatLogin", "bannerLoad"});
        Sync::destroyInstance();
        // No clock is the starting state; tests of the Wechat button set a time themselves.
        Server::setServerTime(0);
        login = createAutoreleased<LoginScene>();
        ASSERT_NE(login, nullptr);
        Director::getInstance()->replaceScene(login);
        frames(2);
        ASSERT_EQ(scene(), login);
    }
    void TearDown() override {
        // Replies still under way are awaited before the clock, the sync singleton and the stores
        // are reset beneath them.
        waitForReplies();
        Server::setServerTime(0);
        Sync::destroyInstance();
        model_test::dropEnglish();
        model_test::forgetStores();
        HarnessTest::TearDown();
    }

    // Copies the current settings and changes the host alone, so the other values stay as they
    // were.
    static void useHost(const std::string& host) {
        Settings settings = Settings::current();
        settings.serverHost = host;
        Settings::setCurrent(settings);
    }

    static bool waitForReplies() { return testing_support::LocalDevServer::waitForReplies(); }

    // Taps the middle of the button on screen, so the touch has to reach it as a player's would.
    // When the button is missing, the assertion ends only this helper and the test goes on.
    void press(const std::string& path) {
        auto* button = dynamic_cast<ControlButton*>(findNodeByPath(scene(), path));
        ASSERT_NE(button, nullptr) << path;
        const Vec2 centre = button->convertToWorldSpace(
            Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        tap(centre);
    }

    std::string messageText() const {
        const Node* box = scene()->getChildByName("MyGlobalMsgBox");
        const Label* label = box ? firstLabelIn(box) : nullptr;
        return label ? label->getString() : "";
    }
    static std::string text(const char* key) { return LocalLanguage::getInstance()->localizedString(key); }

    // Looks only at the scene's direct children; nullptr means that the warning is not open.
    GuestWarningLayer* warning() const {
        for (Node* child : scene()->getChildren())
            if (auto* found = dynamic_cast<GuestWarningLayer*>(child)) return found;
        return nullptr;
    }
    bool masked() const { return scene()->getChildByName("MyNetworkLoadingMask") != nullptr; }

    testing_support::LocalDevServer local;
    // Bound to the server inside the member above. Members are initialised in the order of
    // declaration, so this one has to stay below it.
    devserver::DevServer& devServer = local.server();
    testing_support::RecordingBridge bridge{JavaHelper::kClassPath};
    // A plain pointer for comparing and calling while the login scene is shown; tests do not use
    // it once the map has replaced the scene.
    LoginScene* login = nullptr;
};

// The guest way needs no server time: a confirmed warning leads to one login request and the map.
TEST_F(LoginSceneTest, GuestWarnsThenSignsInWithoutAServerClock) {
    EXPECT_EQ(QVLoginWrapper::getDelegate(), login);
    press("Guest");
    ASSERT_NE(warning(), nullptr);
    press("//Confirm");
    EXPECT_EQ(warning(), nullptr);
    ASSERT_TRUE(waitForReplies());
    frames(1);
    ASSERT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
    // Leaving the login scene must also take it off as the receiver of platform sign-ins, or a
    // late answer would go to a scene that has been replaced.
    EXPECT_EQ(QVLoginWrapper::getDelegate(), nullptr);
    EXPECT_EQ(Server::getPassportType(), Guest);
    EXPECT_EQ(devServer.requestCount("login"), 1u);
}

TEST_F(LoginSceneTest, GuestReachesTheMapWithTheServerUnreachable) {
    // Nothing is expected to answer at this host, so the sign-in fails, and the guest still gets
    // to the map with the passport chosen.
    useHost("http://127.0.0.1:9");
    press("Guest");
    press("//Confirm");
    ASSERT_TRUE(waitForReplies());
    frames(1);
    EXPECT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
    EXPECT_TRUE(Server::isPassportChose());
}

TEST_F(LoginSceneTest, CancelClosesTheWarningOnly) {
    press("Guest");
    press("//Cancel");
    frames(1);
    EXPECT_EQ(warning(), nullptr);
    EXPECT_EQ(scene(), login);
    // The guest passport is chosen by confirming, not by opening the warning.
    EXPECT_FALSE(Server::isPassportChose());
}

TEST_F(LoginSceneTest, WechatNeedsTheServerClockAndThePlatform) {
    press("Wechat");
    EXPECT_EQ(messageText(), text("NeedServer"));
    Server::setServerTime(1'700'000'000);
    // Replaces the "1" given in SetUp. With the clock now set, the platform's refusal is the only
    // obstacle left.
    bridge.answer("canWeChatLogin", "0");
    advance(2);   // the message has gone
    press("Wechat");
    EXPECT_EQ(messageText(), text("UnLoginByWechat"));
    size_t asked = 0;
    // Adds up comparisons, each worth 0 or 1, to count the sign-in calls; neither press may have
    // made one.
    for (const auto& call : bridge.calls()) asked += call.method == "weChatLogin";
    EXPECT_EQ(asked, 0u);
}

TEST_F(LoginSceneTest, AWechatSuccessOpensTheMapEvenAfterTheWait) {
    Server::setServerTime(1'700'000'000);
    press("Wechat");
    EXPECT_TRUE(login->isScheduled(LoginScene::kLoginWait));
    // Just past the wait, which ends with the cancel message and without the mask. An answer that
    // comes later is still taken.
    advance(10.1);
    EXPECT_EQ(messageText(), text("LoginCancelled"));
    EXPECT_FALSE(masked());
    login->loginSucceed("1", "wx-account-9", "Nick", "");
    EXPECT_TRUE(masked());   // the sign-in runs under the mask again
    ASSERT_TRUE(waitForReplies());
    frames(1);
    EXPECT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
}

TEST_F(LoginSceneTest, FailuresCancellationsAndBadAnswersStay) {
    Server::setServerTime(1'700'000'000);
    struct Case {
        std::function<void()> answer;
        const char* message;
    };
    // The last three are successes with unusable values: a number that is no accepted type, a type
    // that is not a number, and an empty account.
    const Case cases[] = {
        {[this] { login->loginFailed(); }, "LoginFailed"},
        {[this] { login->loginCancelled(); }, "LoginCancelled"},
        {[this] { login->loginSucceed("7", "wx-account", "", ""); }, "LoginFailed"},
        {[this] { login->loginSucceed("x1", "wx-account", "", ""); }, "LoginFailed"},
        {[this] { login->loginSucceed("1", "", "", ""); }, "LoginFailed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        advance(2);   // the last message has gone
        press("Wechat");
        // The mask has to be there first, or its absence after the answer would prove nothing.
        ASSERT_TRUE(masked());
        c.answer();
        // The answer has to stop the waiting timer too, which would otherwise show the cancel
        // message later on.
        EXPECT_FALSE(login->isScheduled(LoginScene::kLoginWait));
        EXPECT_FALSE(masked());
        EXPECT_EQ(messageText(), text(c.message));
        EXPECT_EQ(scene(), login);
    }
    // None of the failed answers may have led to a sign-in at the server.
    EXPECT_EQ(devServer.requestCount("login"), 0u);
}

}  // namespace
