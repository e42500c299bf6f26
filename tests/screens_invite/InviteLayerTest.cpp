// The invitation popup headless, against one in-process development server that two players reach
// from two writable folders (two installations).
#include <gtest/gtest.h>

#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/InfoUtils.h"
#include "common/JavaHelper.h"
#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "model/Achievement.h"
#include "model/Passed.h"
#include "model/Present.h"
#include "model/Props.h"
#include "model/Task.h"
#include "model/TaskDraw.h"
#include "screens/InviteLayer.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/support/Harness.h"
#include "tests/support/LocalDevServer.h"
#include "tests/support/ModelTestSupport.h"
#include "tests/support/RecordingBridge.h"

using namespace engine;

namespace {

// The two clocks stand 100 seconds apart so that a value betrays its source: the stored acceptance
// time and the "lt" member of the requests must equal the device's value, not the server's.
constexpr int64_t kServerTime = 1800000000;
constexpr int64_t kDeviceTime = 1800000100;
const char* const kPlayerStore = "Player";
// Holds, as text, how many invitees have been paid for so far on this installation. It is a
// running total, not the size of the last payment.
const char* const kRewardedKey = "E2B402D8-F5D3-4065-B894-E62687FFC7AB";
// Holds the device time of the acceptance that was paid, and reads as "" until then.
const char* const kAcceptedKey = "F79374AC-1607-4C26-846F-1AC3E43D0D38";

// Searches depth first: a child is tried itself, then its subtree, then the next sibling. The node
// passed in is not tested and must not be null; nullptr means that there is no label below it.
Label* labelIn(Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child)) return label;
        if (Label* label = labelIn(child)) return label;
    }
    return nullptr;
}

// Runs the popup against a real in-process server. Tests go through open(), accept() and
// collect(), which wait for the reply before they return, and then compare the screen, the
// device's store and the server's request list. setFault() alters a reply where a test needs one
// that the server would not give by itself. The current player and folder are process-wide state,
// so runOn() is the way to change installation.
class InviteLayerTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        firstDevice = writablePath();
        // The second installation lives in a subfolder of the first, which has to be created
        // before runOn() can switch to it.
        secondDevice = writablePath() + "second/";
        FileUtils::getInstance()->createDirectory(secondDevice);
        model_test::useStores("InviteTestKey-0033", firstDevice);
        model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
        model_test::useEnglish();
        local = std::make_unique<testing_support::LocalDevServer>();
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, which
        // may use the server object because it already exists here.
        ASSERT_TRUE(local->started());
        bridge = std::make_unique<testing_support::RecordingBridge>(JavaHelper::kClassPath);
        bridge->recordText({"setClipboard", "appShare"});
        // A fixed device time lets tests compare stored times and request members exactly.
        DeviceClock::setSource([] { return kDeviceTime; });
        // Players are registered directly in the server's store, so these sign-ins do not pass
        // through the popup's code. The uid that comes back doubles as the player's invite code.
        ann = players().login("0", "ann-device", CommonUtils::base64Encrypt("Ann"), "", 1).uid;
        bo = players().login("0", "bo-device", CommonUtils::base64Encrypt("Bo"), "", 1).uid;
        // Comes last because it waits on the server and needs Ann's uid; it also sets the server
        // clock and the signed-in player.
        runOn(firstDevice, ann);
    }
    void TearDown() override {
        // A test that stopped at a failed assertion may have left store writes failing, so they
        // are restored before anything else is cleaned up.
        model_test::allowStoreWrites();
        // Outstanding replies are awaited while the popup and the models still exist; only then
        // are those taken down, and the server after them.
        local->waitForReplies();
        scene()->removeAllChildren();
        frames(1);
        forgetModels();
        local.reset();
        bridge.reset();
        Server::setServerTime(0);
        // Clock and random sources are process-wide, so the fixed ones are replaced by empty
        // functions or they would last into the next test.
        DeviceClock::setSource({});
        RandomDevice::setSource({});
        model_test::forgetStores();
        model_test::dropEnglish();
        HarnessTest::TearDown();
    }

    devserver::PlayerStore& players() { return local->server().players(); }

    // Drops the model singletons so that the next getInstance() starts anew instead of carrying
    // the previous installation's or player's counts along.
    static void forgetModels() {
        Achievement::destroyInstance();
        Task::destroyInstance();
        Passed::destroyInstance();
        Present::destroyInstance();
        Sync::destroyInstance();
    }

    // The installation in `folder` runs from now on, signed in as `uid`, with the server clock.
    void runOn(const std::string& folder, const std::string& uid) {
        // The order matters: replies of the old player come in first, then the popup goes, then
        // the models and stores, and only then does the folder change. A failed assertion here
        // leaves just this helper, so the calling test would go on.
        ASSERT_TRUE(local->waitForReplies());
        scene()->removeAllChildren();
        frames(1);
        forgetModels();
        model_test::forgetStores();
        FileUtils::getInstance()->setWritablePath(folder);
        // Set again on every switch, together with the uid, because the popup asks the server
        // nothing without a clock.
        Server::setServerTime(kServerTime);
        Server::setIDCode(uid);
    }

    static void passLevels(int count) {
        Passed* passed = Passed::getInstance();
        // Resizing both grows and shrinks the list, so the count is exact whatever was there
        // before. A negative count would turn into a huge size and must not be passed.
        passed->passed.resize(size_t(count));
        for (int i = 0; i < count; ++i) passed->passed[size_t(i)].levelIndex.setValue(i);
    }

    // The popup over the scene once its "loadInvitee" reply is in.
    InviteLayer* open(int passedLevels = 30) {
        // The passed levels decide which sections the popup builds, so they are in place before it
        // is created.
        passLevels(passedLevels);
        auto* popup = createAutoreleased<InviteLayer>();
        // An EXPECT with a plain return stands here because gtest's ASSERT macros need a function
        // that returns void.
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        scene()->addChild(popup);
        frames(1);
        EXPECT_TRUE(local->waitForReplies());
        return popup;
    }

    // Types a code and presses the accept button; the reply is in when it returns.
    void accept(InviteLayer* popup, const std::string& code) {
        auto* box = findNode<EditBox>("//CodeBox");
        ASSERT_NE(box, nullptr);
        box->setText(code);
        // The handler is called directly rather than through a tap, so the state of the Accept
        // button does not matter. That lets a test accept repeatedly with one popup.
        popup->inputConfirmBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // One frame runs before the wait and one after it, so that what the press and the reply
        // set going is finished when the test reads the message.
        frames(1);
        ASSERT_TRUE(local->waitForReplies());
        frames(1);
    }

    // Works like accept(), without a code to type. It also serves presses that send no request:
    // the wait then has nothing outstanding and still succeeds.
    void collect(InviteLayer* popup) {
        popup->getBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        frames(1);
        ASSERT_TRUE(local->waitForReplies());
        frames(1);
    }

    // The text of the message on show, "" when none.
    std::string message() const {
        // Finds the message box by name and takes the first label inside it. A box without a label
        // reads the same as no box.
        Node* box = findNode("MyGlobalMsgBox");
        Label* label = box ? labelIn(box) : nullptr;
        return label ? label->getString() : "";
    }
    devserver::Members lastRequest(const std::string& endpoint) const {
        devserver::Members members;
        // The loop runs on after a match, so the last matching request in the server's list wins.
        // Empty members mean that the endpoint was not asked.
        for (const auto& request : local->server().requests())
            if (request.endpoint == endpoint) members = request.members;
        return members;
    }
    // Reads the device's store directly, past the models, so a test sees what was really written.
    // A key that was not written reads as "".
    std::string stored(const char* key) const { return InfoUtils::getInstance()->stringForKey(kPlayerStore, key); }
    static int diamonds() { return Props::numOfProps(Diamond); }
    std::string labelText(const std::string& path) const {
        auto* label = findNode<Label>(path);
        return label ? label->getString() : "(none)";
    }

    // The two folders, then the uids of the two players, which tests also type as invite codes.
    std::string firstDevice, secondDevice, ann, bo;
    // Held by pointer so that SetUp can create the server and the bridge once the stores are
    // ready, and TearDown can end them at a chosen point.
    std::unique_ptr<testing_support::LocalDevServer> local;
    std::unique_ptr<testing_support::RecordingBridge> bridge;
};

// Tries both sides of the limit: 29 levels give the short popup without rewards, 30 the one with
// them, which is 260 higher (811 against 551).
TEST_F(InviteLayerTest, TheRewardsSectionShowsFromThirtyPassedLevels) {
    struct Case {
        int passed;
        float height;
        bool rewards;
        const char* codeIntro;
    };
    for (const Case& c : {Case{29, 551, false, "Share your code. Pass 30 levels to earn rewards for friends who join."},
                          Case{30, 811, true, "Share your invite code. You earn 50 diamonds for every friend who joins with it."}}) {
        SCOPED_TRACE(c.passed);
        // Drops the list of the previous round, so the second popup reads a fresh one.
        Passed::destroyInstance();
        InviteLayer* popup = open(c.passed);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->contentNode->getContentSize().height, c.height);
        EXPECT_EQ(findNode("//RewardsSection") != nullptr, c.rewards);
        EXPECT_EQ(findNode("//Collect") != nullptr, c.rewards);
        EXPECT_EQ(labelText("//OwnCodeSection/CodeFrame/Code"), ann);
        EXPECT_EQ(labelText("//Invitees"), c.rewards ? "Friends who joined: 0" : "(none)");
        // Without this the path lookups of the next round could find nodes of the old popup.
        popup->removeFromParent();
    }
    // One request per popup: the one below thirty levels asks too, although it shows no count.
    EXPECT_EQ(local->server().requestCount("loadInvitee"), 2u);
    EXPECT_EQ(lastRequest("loadInvitee"), (devserver::Members{{"me", ann}}));
}

// A reply of 12 friends is cut to 10 both on the label and in the achievement, and "invitee" set
// to 1 turns the Accept button off and changes its title.
TEST_F(InviteLayerTest, LoadInviteeShowsAtMostTenAndMarksAnAcceptedInvitation) {
    local->server().setFault("loadInvitee", {.members = {{"num", "12"}, {"invitee", "1"}}});
    open();
    EXPECT_EQ(labelText("//Invitees"), "Friends who joined: 10");
    EXPECT_FALSE(findNode<ControlButton>("//Collect")->isEnabled());
    // Achievement types count from 1 and the list from 0, hence the minus one.
    EXPECT_EQ(Achievement::getInstance()->getAchievements()[InviteAchievement - 1].realized.value(), 10);
    EXPECT_FALSE(findNode<ControlButton>("//Accept")->isEnabled());
    EXPECT_EQ(labelText("//Accept/Title"), "Got");
    // The reply cleared the day's reminder.
    EXPECT_EQ(Server::getInviteRemindDate(), CommonUtils::formatDay(kServerTime));
}

TEST_F(InviteLayerTest, AnUnreadableOrRefusedLoadInviteeChangesNothing) {
    // The refused reply has to come first. The reminder date is not reset between rounds, so after
    // a readable status had set it, the check for a date of 0 could no longer hold.
    for (const devserver::ReplyFault& fault : {devserver::ReplyFault{.status = "fail"},
                                               devserver::ReplyFault{.members = {{"num", "-3"}}},
                                               devserver::ReplyFault{.members = {{"num", "many"}}}}) {
        local->server().setFault("loadInvitee", fault);
        InviteLayer* popup = open();
        EXPECT_EQ(labelText("//Invitees"), "Friends who joined: 0");
        EXPECT_TRUE(findNode<ControlButton>("//Collect")->isEnabled());
        EXPECT_TRUE(findNode<ControlButton>("//Accept")->isEnabled());
        EXPECT_EQ(Achievement::getInstance()->getAchievements()[InviteAchievement - 1].realized.value(), 0);
        // Only an accepted reply clears the reminder.
        EXPECT_EQ(Server::getInviteRemindDate() != 0, !fault.status);
        popup->removeFromParent();
    }
    // Nothing is asked without a server clock.
    Server::setServerTime(0);
    // The fourth popup opens without a server clock, so the request count stays at the three of
    // the loop.
    open();
    EXPECT_EQ(local->server().requestCount("loadInvitee"), 3u);
}

TEST_F(InviteLayerTest, TheOwnCodeInAnyLetterCaseIsRefusedWithoutARequest) {
    // Letter case can only be tested with a uid that has letters, so this player is put into the
    // server's store under a chosen one instead of signing in.
    devserver::PlayerCopy lettered;
    lettered.uid = "Reef7";
    players().putPlayer(lettered, 1);
    Server::setIDCode("Reef7");
    InviteLayer* popup = open();
    // The code differs from "Reef7" only in case, and the popup must still recognise it before it
    // sends anything.
    accept(popup, "rEEF7");
    EXPECT_EQ(message(), "That is your own invite code.");
    EXPECT_EQ(local->server().requestCount("acceptInvitation"), 0u);
    // An empty field does nothing at all.
    accept(popup, "");
    EXPECT_EQ(local->server().requestCount("acceptInvitation"), 0u);
}

// Walks through both sides of an invitation: Bo accepts on the second installation and is paid
// once, then Ann collects on the first.
TEST_F(InviteLayerTest, ASecondPlayerAcceptsTheFirstPlayersCodeAndTheFirstCollectsFiftyDiamonds) {
    runOn(secondDevice, bo);
    // Payments are measured as differences, so the test does not depend on what a new player
    // starts with.
    const int before = diamonds();
    InviteLayer* popup = open();
    accept(popup, ann);
    EXPECT_EQ(message(), "You accepted the invitation of Ann.");
    EXPECT_EQ(diamonds(), before + 50);
    EXPECT_EQ(stored(kAcceptedKey), std::to_string(kDeviceTime));
    EXPECT_EQ(lastRequest("acceptInvitation"), (devserver::Members{{"me", bo}, {"code", ann}, {"lt", std::to_string(kDeviceTime)}}));
    // Accepting the same code again brings a different message and no second payment: the count
    // stays at 50 above the start.
    accept(popup, ann);
    EXPECT_EQ(message(), "You already accepted the invitation of Ann.");
    EXPECT_EQ(diamonds(), before + 50);
    accept(popup, "999999");
    EXPECT_EQ(message(), "No player has this invite code.");

    // Another player on the same installation is accepted by the server but paid nothing.
    const std::string cy = players().login("0", "cy-device", "", "", 1).uid;
    // Only the signed-in player changes, without runOn(), so the folder and the acceptance time
    // stored for Bo's payment stay in place.
    Server::setIDCode(cy);
    accept(popup, ann);
    EXPECT_EQ(message(), "You accepted the invitation of Ann.");
    EXPECT_EQ(diamonds(), before + 50);

    runOn(firstDevice, ann);
    const int annBefore = diamonds();
    popup = open();
    // Bo and the third player both accepted Ann's code on the server, even though only Bo was paid
    // for it. Two friends at 50 diamonds make the 100 collected below.
    EXPECT_EQ(labelText("//Invitees"), "Friends who joined: 2");
    collect(popup);
    EXPECT_EQ(message(), "You collected 100 diamonds.");
    EXPECT_EQ(diamonds(), annBefore + 100);
    EXPECT_EQ(stored(kRewardedKey), "2");
    // The two friends are already in the stored count, so a second press finds nothing new and
    // leaves the diamonds alone.
    collect(popup);
    EXPECT_EQ(message(), "No new friends to collect for.");
    EXPECT_EQ(diamonds(), annBefore + 100);
}

// An empty name is replaced by the words "another player" in the message.
TEST_F(InviteLayerTest, AnInviterWithoutANameIsAnotherPlayer) {
    const std::string nameless = players().login("0", "nameless-device", "", "", 1).uid;
    InviteLayer* popup = open();
    accept(popup, nameless);
    EXPECT_EQ(message(), "You accepted the invitation of another player.");
    // A name is only ever the argument: a format in it is shown as it stands.
    local->server().setFault("acceptInvitation", {.members = {{"result", "did"},
                                                              {"inviter", CommonUtils::base64Encrypt("%s%d%n")}}});
    // The altered reply carries both the result "did" and the name, so the message is the one for
    // a repeated acceptance, with the odd name put in unchanged.
    accept(popup, nameless);
    EXPECT_EQ(message(), "You already accepted the invitation of %s%d%n.");
}

TEST_F(InviteLayerTest, RefusedAcceptanceRepliesShowTheFailure) {
    InviteLayer* popup = open();
    // The replies fail in three ways: they name a different player than the one who asked, lack
    // the result, or carry a refusing status. They end in the same message.
    for (const devserver::ReplyFault& fault : {devserver::ReplyFault{.members = {{"me", "1"}}},
                                               devserver::ReplyFault{.removedMembers = {"result"}},
                                               devserver::ReplyFault{.status = "fail"}}) {
        local->server().setFault("acceptInvitation", fault);
        accept(popup, bo);
        EXPECT_EQ(message(), "The invite code could not be checked. Please try again.");
    }
    // No acceptance time may be left behind, because a stored one would stand for a payment that
    // was not made.
    EXPECT_EQ(stored(kAcceptedKey), "");
}

// The reply's "num" counts new friends and is added to the stored total, which stops at ten. Three
// friends pay 150; nine more would make twelve, so only seven are paid, 7 x 50 = 350, and 500 in
// all.
TEST_F(InviteLayerTest, CollectingPaysFiftyPerInviteeForTenAtMost) {
    InviteLayer* popup = open();
    const int before = diamonds();
    local->server().setFault("getreward", {.members = {{"num", "3"}}});
    collect(popup);
    EXPECT_EQ(diamonds(), before + 150);
    EXPECT_EQ(stored(kRewardedKey), "3");
    local->server().setFault("getreward", {.members = {{"num", "9"}}});
    collect(popup);
    EXPECT_EQ(message(), "You collected 350 diamonds.");
    EXPECT_EQ(diamonds(), before + 500);
    EXPECT_EQ(stored(kRewardedKey), "10");
    // With the total at ten, another press pays nothing and leaves the stored count as it is.
    collect(popup);
    EXPECT_EQ(message(), "No new friends to collect for.");
    EXPECT_EQ(diamonds(), before + 500);
    EXPECT_EQ(stored(kRewardedKey), "10");
    // The request names the player and the device time only; the count already paid for is not
    // sent.
    EXPECT_EQ(lastRequest("getreward"), (devserver::Members{{"me", ann}, {"lt", std::to_string(kDeviceTime)}}));
}

TEST_F(InviteLayerTest, ACollectReplyForAnotherPlayerOrWithoutACountChangesNothing) {
    InviteLayer* popup = open();
    // A stored count other than 0 makes a wrong change visible: if the first reply, meant for Bo,
    // were taken, the 4 would become 6.
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey(kPlayerStore, kRewardedKey, "4"));
    const int before = diamonds();
    // The altered replies in turn are for another player, have a negative count, have a count that
    // is not a number, and have no count at all.
    for (const devserver::ReplyFault& fault : {devserver::ReplyFault{.members = {{"me", bo}, {"num", "2"}}},
                                               devserver::ReplyFault{.members = {{"num", "-2"}}},
                                               devserver::ReplyFault{.members = {{"num", "two"}}},
                                               devserver::ReplyFault{.removedMembers = {"num"}}}) {
        local->server().setFault("getreward", fault);
        collect(popup);
        EXPECT_EQ(message(), "The rewards could not be collected. Please try again.");
        EXPECT_EQ(diamonds(), before);
        EXPECT_EQ(stored(kRewardedKey), "4");
    }
}

TEST_F(InviteLayerTest, NothingIsPaidWhenTheDeviceCannotStoreIt) {
    InviteLayer* popup = open();
    const int before = diamonds();
    // Writes fail only from here on, after the popup has opened and its first reply is in.
    model_test::failStoreWrites();
    accept(popup, bo);
    // The acceptance message tells what the server answered, so it appears even though the 50
    // diamonds are withheld.
    EXPECT_EQ(message(), "You accepted the invitation of Bo.");
    local->server().setFault("getreward", {.members = {{"num", "2"}}});
    collect(popup);
    // The reply offers two friends, but since the new total cannot be stored, the press ends as if
    // there were none.
    EXPECT_EQ(message(), "No new friends to collect for.");
    model_test::allowStoreWrites();
    EXPECT_EQ(diamonds(), before);
}

TEST_F(InviteLayerTest, TheChecksBeforeAnyRequest) {
    InviteLayer* popup = open();
    Server::setServerTime(0);
    collect(popup);
    EXPECT_EQ(message(), "Can't reach the server. Please check your network and try again.");
    accept(popup, bo);
    EXPECT_EQ(message(), "Can't reach the server. Please check your network and try again.");
    // The clock is back so that the empty uid is the only condition left unmet.
    Server::setServerTime(kServerTime);
    Server::setIDCode("");
    collect(popup);
    EXPECT_EQ(message(), "Please sign in first.");
    popup->inviteCodeCopyBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(message(), "Please sign in first.");
    // Both counts are unsigned, so a sum of 0 proves that neither endpoint was asked.
    EXPECT_EQ(local->server().requestCount("getreward") + local->server().requestCount("acceptInvitation"), 0u);
    // Copying without a uid must not reach the platform's clipboard either.
    EXPECT_TRUE(bridge->calls().empty());
}

TEST_F(InviteLayerTest, TheFieldLiftsTheContentAndHidesItsHintWhileEditing) {
    InviteLayer* popup = open();
    const Size size = popup->getContentSize();
    auto* box = findNode<EditBox>("//CodeBox");
    Node* hint = findNode("//Placeholder");
    box->attachWithIME();
    advance(0.2);
    EXPECT_FALSE(hint->isVisible());
    // While the field is being edited, the content's centre moves from half to two thirds of the
    // popup's height and stays in the middle across.
    EXPECT_EQ(popup->contentNode->getPosition(), Vec2(size.width / 2, size.height * 2 / 3));
    box->detachWithIME();
    advance(0.2);
    // The field is still empty when editing ends, so the hint comes back. After typing, further
    // down, it must not.
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(popup->contentNode->getPosition(), Vec2(size.width / 2, size.height / 2));
    box->attachWithIME();
    box->insertText("1234");
    box->sendReturn();
    advance(0.2);
    EXPECT_FALSE(hint->isVisible());   // the typed code stays in sight
}

TEST_F(InviteLayerTest, CopyPutsTheCodeOnTheClipboardAndShareCountsTheTaskLater) {
    // A task day whose list holds the invitation task.
    uint32_t seed = 1;
    // Tries seeds until one draws the invitation task. If none below the bound did, the progress
    // check that follows would see -1 and stop the test.
    while (seed < 100000) {
        const auto kinds = task_draw::dailyKinds(seed, false, false);
        if (std::find(kinds.begin(), kinds.end(), InviteTask) != kinds.end()) break;
        ++seed;
    }
    // The model now draws with the seed just found, so refreshTask() gives the list that the
    // search saw.
    RandomDevice::setSource([seed] { return seed; });
    Task::getInstance()->refreshTask();
    auto inviteProgress = []() -> int64_t {
        for (const TaskInfo& task : Task::getInstance()->getTasks())
            if (task.type == InviteTask) return task.realized.value();
        // A list without the task gives -1, which cannot be mistaken for a task without progress.
        return -1;
    };
    ASSERT_EQ(inviteProgress(), 0);

    open();
    press("//Copy");
    EXPECT_EQ(bridge->calls(), (std::vector<testing_support::RecordingBridge::Call>{{"setClipboard", ann}}));
    EXPECT_EQ(message(), "Your invite code is copied.");
    advance(2);
    // Forgets the clipboard call, so the share is the first and only call recorded next.
    bridge->clear();
    press("//Share");
    ASSERT_EQ(bridge->calls().size(), 1u);
    EXPECT_EQ(bridge->calls()[0].method, "appShare");
    // Finding the text at position 0 is a test for the beginning; what follows the code's full
    // stop is left open.
    EXPECT_EQ(bridge->calls()[0].argument.rfind("Come and play Marivell with me! My invite code is " + ann + ". ", 0), 0u);
    // Three frames are too short for the delayed callback, and the further tenth of a second
    // brings it. The task therefore counts after the share, not at the press.
    frames(3);
    EXPECT_EQ(inviteProgress(), 0);
    advance(0.1);
    EXPECT_EQ(inviteProgress(), 1);

    // A popup closed before the callback counts nothing.
    press("//Share");
    // The popup is the section's grandparent. It is removed while the second share's callback is
    // still due, and the progress must stay at 1.
    findNode("//AcceptSection")->getParent()->getParent()->removeFromParent();
    advance(0.2);
    EXPECT_EQ(inviteProgress(), 1);
}

}  // namespace
