// The queue of unsent changes: one change per (type, key) in first-queued order, stored at once,
// read back after a restart, and never holding the reserved types.
#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "server/Server.h"
#include "tests/server/ServerFixture.h"

namespace {

// Queues changes through Server::change and checks them from two sides: the list queuedChanges()
// reports, and the raw value InfoUtils holds under "Sync". A restart between the two makes the
// second reading come from storage alone. The last test leaves the contents aside and watches when
// a synchronisation starts.
const char* const kQueueKey = "D267E9E0-19E8-418D-ABAC-3BE0FAE8B8C2";

// Both singletons have to go: with InfoUtils left alive, a new Sync could read values still held
// in memory and prove nothing about storage.
void restart() {
    Sync::destroyInstance();
    InfoUtils::destroyInstance();
}

class ChangeQueueTest : public ServerFixture {};

TEST_F(ChangeQueueTest, SameTypeAndKeyReplacesInPlaceAndSurvivesRestart) {
    EXPECT_FALSE(Server::haveUnSyncInfo());
    Server::change(PropsNum, "1", "500", false);
    Server::change(AchievementRealized, "1", "3", false);
    Server::change(PropsNum, "2", "12", false);
    // Overwrites 500 at the front of the queue, so five calls leave four entries and "1" still
    // comes before "2".
    Server::change(PropsNum, "1", "700", false);
    Server::change(PlayerInfo, "ratever", "", false);

    const std::vector<PlainChange> expected = {
        {PropsNum, "1", "700"}, {AchievementRealized, "1", "3"}, {PropsNum, "2", "12"}, {PlayerInfo, "ratever", ""}};
    EXPECT_EQ(queuedChanges(), expected);
    EXPECT_TRUE(Server::haveUnSyncInfo());

    restart();
    EXPECT_EQ(queuedChanges(), expected);

    // Each stored element is the enciphered "type|key|value" of the enciphered key and value.
    const engine::Value stored = InfoUtils::getInstance()->valueForKey("Sync", kQueueKey);
    ASSERT_EQ(stored.asValueVector().size(), 4u);
    // Key and value are enciphered before the join; their Base64 alphabet has no "|", so the
    // separators stay unambiguous.
    EXPECT_EQ(CommonUtils::decrypt(stored.asValueVector()[0].asString().c_str()),
              "7|" + CommonUtils::encrypt("1") + "|" + CommonUtils::encrypt("700"));
}

TEST_F(ChangeQueueTest, ReservedAndUnknownTypesAreNeverQueued) {
    // The last argument asks for a synchronisation at once, and even that must not let these types
    // in. The null value below shows that not even an empty list was written.
    for (int type : {13, 14, 18, -1}) Server::change(SyncInfoType(type), "1", "1", true);
    EXPECT_FALSE(Server::haveUnSyncInfo());
    EXPECT_TRUE(InfoUtils::getInstance()->valueForKey("Sync", kQueueKey).isNull());

    Server::change(LevelPassed, "0", "3,1200,5,1,2", false);
    Server::change(StarRewarded, "14", "7", false);
    Server::change(PlayerInfo, "useddiams", "60", false);
    restart();
    EXPECT_EQ(queuedChanges(), (std::vector<PlainChange>{
                            {15, "0", "3,1200,5,1,2"}, {16, "14", "7"}, {17, "useddiams", "60"}}));
}

TEST_F(ChangeQueueTest, DamagedStoredLinesAreDroppedAndTheRestLoads) {
    const std::string key = CommonUtils::encrypt("1");
    const std::string value = CommonUtils::encrypt("5");
    auto line = [](const std::string& text) { return engine::Value(CommonUtils::encrypt(text.c_str())); };
    // Of seven elements only the sixth is whole. The others lack a field, carry a reserved,
    // non-numeric or empty type, or are not usable strings; the bad ones ahead of it show that
    // loading goes on past them.
    InfoUtils::getInstance()->setValueForKey(
        "Sync", kQueueKey,
        engine::Value(engine::ValueVector{line("7|" + key), line("13|" + key + "|" + value),
                                          line("x|" + key + "|" + value), engine::Value(5), engine::Value(""),
                                          line("7|" + key + "|" + value), line("|" + key + "|" + value)}));
    restart();
    EXPECT_EQ(queuedChanges(), (std::vector<PlainChange>{{PropsNum, "1", "5"}}));
}

TEST_F(ChangeQueueTest, SyncNowArmsOneSynchronisationOnTheNextFrame) {
    readyToSync();
    Server::change(PropsNum, "1", "1", false);
    frames(2);
    EXPECT_EQ(syncsStarted(), 0u);

    // Two urgent changes and an explicit request within one frame must merge into one start, which
    // waits for the next frame.
    Server::change(PropsNum, "1", "2", true);
    Server::change(PropsNum, "2", "2", true);
    Server::syncInfoOneByOne();
    EXPECT_EQ(syncsStarted(), 0u);
    frames(1);
    EXPECT_EQ(syncsStarted(), 1u);
    frames(5);
    EXPECT_EQ(syncsStarted(), 1u);
}

}  // namespace
