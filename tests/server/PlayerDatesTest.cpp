// The small stored player dates and versions: what each setter stores, queues and announces.
#include <functional>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/io/AtomicFile.h"
#include "server/Server.h"
#include "tests/server/ServerFixture.h"

namespace {

// Calls each Server setter with a flag that says whether the value came from the server (true) or
// from the game (false), then checks the stored text, the queue of unsent changes and the events
// sent. SetUp adds listeners that append to one shared list, so a test that checks it after
// several calls clears it in between. Stored text is read through InfoUtils, past the getters, and
// one test also writes there to plant a damaged value.
class PlayerDatesTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        for (const char* name : {"LotteryChange", "CkeckInChange"}) {
            engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
                name, [this, name](engine::EventCustom*) { events.push_back(name); });
        }
        readyToSync();
    }
    void TearDown() override {
        // gtest runs TearDown even after a fatal assertion, so the hook set by the failed-write
        // test cannot stay on and break the writes of later tests.
        engine::setAtomicWriteFaultHook({});
        ServerFixture::TearDown();
    }

    // Names in order of arrival with repeats kept, so comparing the whole list also catches an
    // event sent twice.
    std::vector<std::string> events;
};

struct MirroredCase {
    const char* playerInfoKey;
    const char* event;   // "" for none
    const char* storeKey;
    // The value is fixed inside the lambda, so it must agree with the text in `value`.
    std::function<bool(bool fromServer)> set;
    std::string value;
};

// Each setter runs twice with the same value, first as from the server, then as from the game. The
// second call must still queue, so a setter that returned early on an unchanged value would fail
// here.
TEST_F(PlayerDatesTest, MirroredSettersQueueFromTheGameAndAnnounceFromTheServer) {
    // The dates lie 86400 seconds apart, so no row can pass on a value left by another.
    const std::vector<MirroredCase> cases = {
        {"lotterydate", "LotteryChange", "BF98711E-D663-467A-967B-95C2B7DA7B39",
         [](bool s) { return Server::setLotteryDate(1700000000, s); }, "1700000000"},
        {"checkinbegin", "CkeckInChange", "A4ACFD67-365B-41D8-8966-E7121D36D505",
         [](bool s) { return Server::setCheckInBeginDate(1700086400, s); }, "1700086400"},
        {"latestcheckin", "CkeckInChange", "ABF17A19-62EB-4D35-AE82-A8B1552D78CE",
         [](bool s) { return Server::setLatestCheckInDate(1700172800, s); }, "1700172800"},
        {"sharedate", "", "BA319BB5-3493-44AB-94C3-3512C3B17DB5",
         [](bool s) { return Server::setShareDate(1700259200, s); }, "1700259200"},
        {"ratever", "", "E75173BF-0E92-47FF-8D05-090E8BC58F56",
         [](bool s) { return Server::setRateVersion("1.2.3", s); }, "1.2.3"},
        {"sharever", "", "BF83561C-70DD-4469-85B1-658DB017EAC5",
         [](bool s) { return Server::setShareVersion("2.0", s); }, "2.0"},
    };
    for (const MirroredCase& mirrored : cases) {
        SCOPED_TRACE(mirrored.playerInfoKey);
        // Nothing in this loop waits for a reply, so the change of the row before is removed by
        // hand. Otherwise the check that a server value queues nothing could see it.
        Sync::getInstance()->infos.clear();
        events.clear();
        devServer->clearRequests();

        ASSERT_TRUE(mirrored.set(true));
        EXPECT_EQ(InfoUtils::getInstance()->stringForKey("Player", mirrored.storeKey), mirrored.value);
        // A row without an event needs an empty list, not a list holding one empty name.
        EXPECT_EQ(events, std::string(mirrored.event).empty() ? std::vector<std::string>{}
                                                               : std::vector<std::string>{mirrored.event});
        EXPECT_FALSE(Server::haveUnSyncInfo());

        events.clear();
        ASSERT_TRUE(mirrored.set(false));
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(queuedChanges(), (std::vector<PlainChange>{{PlayerInfo, mirrored.playerInfoKey, mirrored.value}}));
        // The requests were last cleared before the first call, so the count of 1 covers both
        // calls.
        frames(1);
        EXPECT_EQ(syncsStarted(), 1u);
    }
}

// The hook answers false at the RENAME step alone, so a write gets that far and then fails. One
// call is of the kind that would queue and the other of the kind that would announce, so both
// effects are checked.
TEST_F(PlayerDatesTest, FailedStoreWriteQueuesNothingAndAnnouncesNothing) {
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
    EXPECT_FALSE(Server::setLotteryDate(1700000000, false));
    EXPECT_FALSE(Server::setCheckInBeginDate(1700000000, true));
    EXPECT_EQ(Server::getLotteryDate(), 0) << "a refused date is not kept in memory either";
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Server::haveUnSyncInfo());
}

// The last refusal comes after "1.0" is stored and shows that an empty text does not wipe a kept
// version.
TEST_F(PlayerDatesTest, EmptyVersionStoresNothing) {
    EXPECT_FALSE(Server::setRateVersion("", false));
    EXPECT_FALSE(Server::setShareVersion("", true));
    EXPECT_FALSE(Server::haveUnSyncInfo());
    EXPECT_TRUE(Server::isRate(""));
    ASSERT_TRUE(Server::setRateVersion("1.0", true));
    EXPECT_FALSE(Server::setRateVersion("", false));
    EXPECT_TRUE(Server::isRate("1.0"));
}

// The queue carries the running total, not the amounts added: 30 and 30 leave one entry of "60".
TEST_F(PlayerDatesTest, UsedDiamondsAddUpIntoOneQueuedChange) {
    EXPECT_EQ(Server::getUsedDiamonds(), 0u);
    Server::addUsedDiamonds(30);
    Server::addUsedDiamonds(30);
    EXPECT_EQ(Server::getUsedDiamonds(), 60u);
    EXPECT_EQ(queuedChanges(), (std::vector<PlainChange>{{PlayerInfo, "useddiams", "60"}}));

    Server::setUsedDiamonds(5);   // from a reload: stored, not queued
    EXPECT_EQ(Server::getUsedDiamonds(), 5u);
    EXPECT_EQ(queuedChanges(), (std::vector<PlainChange>{{PlayerInfo, "useddiams", "60"}}));
}

// The share counts for 86400 seconds from its own moment, not for a calendar day: 86399 seconds
// later is still today, 86400 is not.
TEST_F(PlayerDatesTest, ShareTodayNeedsTheServerClock) {
    EXPECT_TRUE(Server::isShareToday());   // nothing stored
    ASSERT_TRUE(Server::setShareDate(1700000000, true));
    EXPECT_FALSE(Server::isShareToday());  // no server time
    Server::setServerTime(1700000000 + 86399);
    EXPECT_TRUE(Server::isShareToday());
    Server::setServerTime(1700000000 + 86400);
    EXPECT_FALSE(Server::isShareToday());
}

TEST_F(PlayerDatesTest, LocalValuesAreStoredButNeverQueued) {
    EXPECT_FALSE(Server::getIsInvited());
    Server::setInvited(true);
    EXPECT_TRUE(Server::getIsInvited());
    Server::setInvited(false);
    EXPECT_FALSE(Server::getIsInvited());
    // False is stored as the text "0"; the key is not removed.
    EXPECT_EQ(InfoUtils::getInstance()->stringForKey("Player", "B78BC878-A0BF-4853-8161-6CA8D708C808"), "0");

    Server::setInvitationRewarded(4);
    EXPECT_EQ(Server::getInvitationRewarded(), 4u);
    // The three dates differ by one second, so a setter that wrote to another's key would show.
    EXPECT_TRUE(Server::setInviteRemindDate(1700000000));
    EXPECT_TRUE(Server::setActivityRemindDate(1700000001));
    EXPECT_TRUE(Server::setNewbieRemindDate(1700000002));
    EXPECT_EQ(Server::getInviteRemindDate(), 1700000000);
    EXPECT_EQ(Server::getActivityRemindDate(), 1700000001);
    EXPECT_EQ(Server::getNewbieRemindDate(), 1700000002);
    EXPECT_FALSE(Server::haveUnSyncInfo());
    EXPECT_TRUE(events.empty());

    // A damaged stored number reads as nothing stored.
    InfoUtils::getInstance()->setStringForKey("Player", "BF98711E-D663-467A-967B-95C2B7DA7B39", "12ab");
    // The leading 12 is not taken as a number; the getter gives 0.
    EXPECT_EQ(Server::getLotteryDate(), 0);
}

}  // namespace
