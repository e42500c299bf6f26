// The account popups against the in-process development server: the log-out with and without
// queued changes, the upload before it, and what a guest account shows.
#include <gtest/gtest.h>

#include <memory>

#include "common/JavaHelper.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "screens/LoginOutConfirmLayer.h"
#include "screens/LoginOutLayer.h"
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

// Signs a guest in against a local server before each test and leaves the queue empty, so a test
// decides for itself whether there is something to upload. Presses act on the popups at once,
// while server replies arrive only through waitForReplies and scene changes through frames.
class AccountPopupTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        model_test::useStores("AccountTestKey-031", writablePath());
        model_test::useEnglish();
        // Started after the stores' settings, which it points at itself.
        local = std::make_unique<testing_support::LocalDevServer>();
        ASSERT_TRUE(local->started());
        bridge.answer("getMobileId", "account-device-31");
        bridge.recordVoid({"bannerLoad"});
        Sync::destroyInstance();
        // A known clock is the default; the tests that need it missing set it back to zero.
        Server::setServerTime(1'800'000'000);
        // The callback writes into this local variable, so the replies have to be in before SetUp
        // ends.
        bool signedIn = false;
        Server::changeToGuestPassport([&signedIn](bool ok) { signedIn = ok; });
        ASSERT_TRUE(waitForReplies());
        ASSERT_TRUE(signedIn);
        ASSERT_FALSE(Server::getIDCode().empty());
        // Drops whatever the sign-in may have queued, as a single leftover change would make the
        // log-out ask first.
        model_test::clearQueue();
    }
    void TearDown() override {
        // Stopped here and not left to the fixture's destructor, which runs only after the stores
        // are forgotten and the harness is torn down.
        local.reset();
        Server::setServerTime(0);
        Sync::destroyInstance();
        model_test::dropEnglish();
        model_test::forgetStores();
        HarnessTest::TearDown();
    }

    static bool waitForReplies() { return testing_support::LocalDevServer::waitForReplies(); }
    static std::string text(const char* key) { return LocalLanguage::getInstance()->localizedString(key); }
    static void queueAChange() {
        Server::change(TrainingPass, "0", "3,120,1,1,1", false);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Server::haveUnSyncInfo());
    }

    // EXPECT is used because ASSERT cannot leave a function that returns a value. On failure the
    // caller gets null.
    LoginOutLayer* openAccount() {
        auto* account = createAutoreleased<LoginOutLayer>();
        EXPECT_NE(account, nullptr);
        if (account) scene()->addChild(account);
        frames(1);
        return account;
    }
    // Looks through the scene's direct children only. Null is how a test sees that no question was
    // asked.
    LoginOutConfirmLayer* confirmation() const {
        for (Node* child : scene()->getChildren())
            if (auto* found = dynamic_cast<LoginOutConfirmLayer*>(child)) return found;
        return nullptr;
    }
    bool atLoginScene() {
        // A scene change asked for by a press needs frames to take effect, so every call moves the
        // game on by two.
        frames(2);
        return dynamic_cast<LoginScene*>(scene()) != nullptr;
    }
    std::string messageText() const {
        Node* box = scene()->getChildByName("MyGlobalMsgBox");
        if (!box) return "";
        // Follows the first child at each level down to the first label and never looks at
        // siblings, so a label placed behind another child is not found and the result is empty.
        for (Node* node = box; node;) {
            if (auto* label = dynamic_cast<Label*>(node)) return label->getString();
            node = node->getChildren().empty() ? nullptr : node->getChildren().front();
        }
        return "";
    }
    static std::string labelText(Node* root, const std::string& path) {
        auto* label = dynamic_cast<Label*>(findNodeByPath(root, path));
        // The marker keeps a missing label apart from one that is there but empty.
        return label ? label->getString() : "<none>";
    }

    devserver::DevServer& devServer() { return local->server(); }

    std::unique_ptr<testing_support::LocalDevServer> local;
    testing_support::RecordingBridge bridge{JavaHelper::kClassPath};
};

TEST_F(AccountPopupTest, AGuestReadsItsKindAndTheFallbackNickname) {
    LoginOutLayer* account = openAccount();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(labelText(account, "//Kind"), text("LoginedGuest"));
    EXPECT_EQ(labelText(account, "//Nickname"), text("GuestName") + " " + Server::getIDCode());
    EXPECT_STREQ(LoginOutLayer::passportTypeKey(WeChat), "LoginedWC");
    // A type without a text of its own falls back to the guest's.
    EXPECT_STREQ(LoginOutLayer::passportTypeKey(7), "LoginedGuest");
}

TEST_F(AccountPopupTest, WithNothingQueuedTheLogOutGoesStraightToTheLoginScene) {
    press(openAccount(), "//LoginOut");
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_TRUE(atLoginScene());
    EXPECT_FALSE(Server::isPassportChose());
}

TEST_F(AccountPopupTest, QueuedChangesAskFirstAndTheCloseBringsTheAccountBack) {
    queueAChange();
    LoginOutLayer* account = openAccount();
    press(account, "//LoginOut");
    LoginOutConfirmLayer* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    // The account popup is hidden and not removed, which is why its pointer can still be used
    // after the close.
    EXPECT_FALSE(account->isVisible());
    press(confirm, "//Close");
    frames(1);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_TRUE(account->isVisible());
    EXPECT_TRUE(Server::isPassportChose());
    EXPECT_TRUE(Server::haveUnSyncInfo());
}

TEST_F(AccountPopupTest, LoggingOutAtOnceNeedsNoServerClockAndDropsTheQueue) {
    queueAChange();
    Server::setServerTime(0);
    press(openAccount(), "//LoginOut");
    press(confirmation(), "//ConfrimLoginOut");
    EXPECT_TRUE(atLoginScene());
    EXPECT_FALSE(Server::isPassportChose());
    EXPECT_FALSE(Server::haveUnSyncInfo());
    // The queue was thrown away and not uploaded. The count starts before the sign-in, so it
    // covers the whole test.
    EXPECT_EQ(devServer().requestCount("syncinfo"), 0u);
}

TEST_F(AccountPopupTest, SavingFirstLogsOutOnlyOnceTheServerTookTheChanges) {
    queueAChange();
    // Forgets the sign-in's requests, so the single upload counted below belongs to this log-out.
    devServer().clearRequests();
    press(openAccount(), "//LoginOut");
    press(confirmation(), "//SyncNow");
    // Checked before the replies are let in: while the upload is under way the mask is up and the
    // player is still signed in.
    EXPECT_NE(scene()->getChildByName("MyNetworkLoadingMask"), nullptr);
    EXPECT_TRUE(Server::isPassportChose());
    ASSERT_TRUE(waitForReplies());
    EXPECT_TRUE(atLoginScene());
    EXPECT_EQ(devServer().requestCount("syncinfo"), 1u);
    EXPECT_FALSE(Server::isPassportChose());
}

TEST_F(AccountPopupTest, ARefusedUploadKeepsThePlayerAndTheQueue) {
    queueAChange();
    const std::string id = Server::getIDCode();
    devServer().setFault("syncinfo", devserver::ReplyFault{.status = "error"});
    press(openAccount(), "//LoginOut");
    press(confirmation(), "//SyncNow");
    ASSERT_TRUE(waitForReplies());
    frames(1);
    EXPECT_EQ(messageText(), text("SyncFailed"));
    EXPECT_EQ(scene()->getChildByName("MyNetworkLoadingMask"), nullptr);
    // The question stays open, so the player can choose again after the failure.
    EXPECT_NE(confirmation(), nullptr);
    // The two frames run here would also bring out a log-out that came late.
    EXPECT_FALSE(atLoginScene());
    EXPECT_TRUE(Server::isPassportChose());
    EXPECT_EQ(Server::getIDCode(), id);
    EXPECT_TRUE(Server::haveUnSyncInfo());
}

TEST_F(AccountPopupTest, SavingWithoutAServerClockSaysSo) {
    queueAChange();
    Server::setServerTime(0);
    devServer().clearRequests();
    press(openAccount(), "//LoginOut");
    press(confirmation(), "//SyncNow");
    // The message is there without any wait, as the missing clock is noticed before a request is
    // made.
    EXPECT_EQ(messageText(), text("NeedServer"));
    EXPECT_EQ(scene()->getChildByName("MyNetworkLoadingMask"), nullptr);
    // Gives a request sent by mistake the time to arrive before the count is read.
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(devServer().requestCount("tokencheck"), 0u);
    EXPECT_TRUE(Server::isPassportChose());
}

}  // namespace
