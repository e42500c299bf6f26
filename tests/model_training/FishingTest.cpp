// The pond model over its store: a batch from putting to harvest on the server clock, what is
// queued, announced and reported to the other models, and what bad stores and refused writes leave.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/AtomicFile.h"
#include "model/Achievement.h"
#include "model/Fishing.h"
#include "model/NewbieTask.h"
#include "model/Role.h"
#include "engine/scene/Node.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/model_training/PondFixture.h"

namespace {

using FishingTest = PondFixture;

// Keys of the stored fry count and put day, needed to write raw text past the setters. They must
// match the model's own keys: with a wrong one the model would find nothing, read zero, and the
// test of unreadable values would pass without testing anything.
const std::string kPutNumKey = "D70C437D-7F67-42D3-B7FF-99BA0A419797";
const std::string kPutDateKey = "E884D650-EBD9-4BA8-8DAC-A927F864F6B2";

int achievementProgress(AchievementType type) {
    // The types count from 1 and the list from 0, so the list has to stay in the order of the
    // enum.
    return Achievement::getInstance()->getAchievements()[type - 1].realized.value();
}

// Ten fry put during day 0.
void putTen(int64_t day0) {
    // One hour into the day, so the stored put day has to be cut back to day0 and cannot be the
    // bare clock time.
    Server::setServerTime(day0 + 3600);
    Fishing::put(10);
}

TEST_F(FishingTest, NothingHappensWithoutTheServerClock) {
    Fishing::setPutNum(10);
    Fishing::setPutDate(kDay0);
    EXPECT_FALSE(Fishing::canFeed());
    EXPECT_FALSE(Fishing::canHarvest());
    Fishing::feed();
    EXPECT_EQ(Fishing::harvest(), 0u);
    EXPECT_EQ(Fishing::getFeedDays(), 0u);

    // A put day of zero stands for a pond without a batch, yet putting is still refused while the
    // clock is unset. The empty queue and the event count of zero also show that the bare setters
    // used above neither queue nor announce.
    Fishing::setPutDate(0);
    EXPECT_FALSE(Fishing::canPut());
    Fishing::put(10);
    EXPECT_EQ(Fishing::getPutDate(), 0);
    EXPECT_TRUE(queued(FishingInfo).empty());
    EXPECT_EQ(fishingEvents, 0);
}

TEST_F(FishingTest, BestBatchIsFedOncePerPondDayAndHarvestedForItsWeight) {
    ASSERT_TRUE(Server::setJoinTime(kDay0));
    putTen(kDay0);
    EXPECT_EQ(Fishing::getPutNum(), 10u);
    EXPECT_EQ(Fishing::getPutDate(), kDay0);   // the start of the UTC day
    EXPECT_EQ(queued(FishingInfo), (std::vector<QueuedChange>{{FishingInfo, "pnum", "10"},
                                                              {FishingInfo, "pdate", std::to_string(kDay0)}}));
    EXPECT_EQ(fishingEvents, 1);
    EXPECT_FALSE(Fishing::canPut());
    EXPECT_EQ(achievementProgress(FishAchievement), 10);
    // The newbie task counts the putting, once, while the achievement above counts the ten fry.
    EXPECT_EQ(NewbieTask::getInstance()->getNewbieTasks()[PutFry - 1].realized.value(), 1);

    Fishing::put(5);   // the pond is taken
    EXPECT_EQ(Fishing::getPutNum(), 10u);

    for (int day = 1; day <= 6; ++day) {
        Server::setServerTime(kDay0 + day * kDay + 500);
        ASSERT_TRUE(Fishing::canFeed()) << day;
        Fishing::feed();
        EXPECT_EQ(Fishing::getFeedDays(), unsigned(day));
        EXPECT_EQ(Fishing::getFeedDate(), kDay0 + day * kDay);
        // A second feeding in the same pond day does nothing.
        Server::setServerTime(kDay0 + (day + 1) * kDay - 1);
        Fishing::feed();
        EXPECT_EQ(Fishing::getFeedDays(), unsigned(day));
    }
    // Places 0 and 1 still hold the put. Place 2 carries the sixth feeding's day and not the
    // first's, so a newer change takes over from the queued one with the same key.
    EXPECT_EQ(queued(FishingInfo)[2], (QueuedChange{FishingInfo, "fdate", std::to_string(kDay0 + 6 * kDay)}));
    EXPECT_EQ(queued(FishingInfo)[3], (QueuedChange{FishingInfo, "fdays", "6"}));
    // One put and six feedings; the refused put and the repeated feedings announced nothing.
    EXPECT_EQ(fishingEvents, 7);

    // Still the pond day of the last feeding: no harvest yet.
    EXPECT_EQ(Fishing::harvest(), 0u);
    EXPECT_EQ(Fishing::getPutNum(), 10u);

    Server::setServerTime(kDay0 + 7 * kDay + 1);
    EXPECT_FALSE(Fishing::canFeed());   // six feedings are the most
    // Each fish weighs 20 at the start and gains 30 per fed day, so 10 * (20 + 6 * 30) = 2000.
    EXPECT_EQ(Fishing::nowWeight(), 2000u);
    clearQueue();
    EXPECT_EQ(Fishing::harvest(), 2000u);
    EXPECT_EQ(queued(FishingInfo), (std::vector<QueuedChange>{{FishingInfo, "pnum", "0"},
                                                              {FishingInfo, "pdate", "0"},
                                                              {FishingInfo, "fdate", "0"},
                                                              {FishingInfo, "fdays", "0"}}));
    EXPECT_EQ(fishingEvents, 8);
    EXPECT_EQ(achievementProgress(HarvestAchievement), 2000);
    EXPECT_EQ(Fishing::harvest(), 0u);   // harvested once only

    // Dropping what is held in memory makes the checks below read the zeros from the store. The
    // server clock survives this, which canPut needs.
    restart();
    EXPECT_EQ(Fishing::getPutNum(), 0u);
    EXPECT_EQ(Fishing::getPutDate(), 0);
    EXPECT_EQ(Fishing::getFeedDate(), 0);
    EXPECT_EQ(Fishing::getFeedDays(), 0u);
    EXPECT_TRUE(Fishing::canPut());
    EXPECT_EQ(Fishing::nowWeight(), 0u);
}

TEST_F(FishingTest, UnfedBatchWeighsLessAndWaitsOneWholeDay) {
    putTen(kDay0);
    Server::setServerTime(kDay0 + kDay);
    EXPECT_EQ(Fishing::harvest(), 0u);
    Server::setServerTime(kDay0 + 2 * kDay + 20);
    // Two unfed days add 10 each: 10 * (20 + 2 * 10) = 400.
    EXPECT_EQ(Fishing::harvest(), 400u);
}

TEST_F(FishingTest, UnreadableStoredValuesReadAsZero) {
    // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit number can hold. It must
    // read as zero and not wrap, and the put day keeps to the same limit.
    for (const char* text : {"", "ten", "-5", "99999999999", "4294967296"}) {
        storeText("Fishing", kPutNumKey, text);
        storeText("Fishing", kPutDateKey, text);
        EXPECT_EQ(Fishing::getPutNum(), 0u) << text;
        EXPECT_EQ(Fishing::getPutDate(), 0) << text;
    }
}

// The store write has to come before the queue, the event and the achievement, as none of them may
// show a put that was not stored.
TEST_F(FishingTest, RefusedPutLeavesThePondEmpty) {
    Server::setServerTime(kDay0 + 60);
    failStoreWritesAfter(0);   // the fry and the day go in one write
    Fishing::put(10);
    engine::setAtomicWriteFaultHook({});
    EXPECT_EQ(Fishing::getPutNum(), 0u);
    EXPECT_EQ(Fishing::getPutDate(), 0);
    EXPECT_TRUE(queued(FishingInfo).empty());
    EXPECT_EQ(fishingEvents, 0);
    EXPECT_EQ(achievementProgress(FishAchievement), 0);
    EXPECT_TRUE(Fishing::canPut());
}

TEST_F(FishingTest, RefusedHarvestPaysNothingAndKeepsTheBatch) {
    putTen(kDay0);
    clearQueue();
    fishingEvents = 0;
    Server::setServerTime(kDay0 + 3 * kDay);
    // The hook answers whether a step may go on, so the write is stopped at the rename.
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
    EXPECT_EQ(Fishing::harvest(), 0u);
    engine::setAtomicWriteFaultHook({});
    EXPECT_TRUE(queued(FishingInfo).empty());
    EXPECT_EQ(fishingEvents, 0);
    EXPECT_EQ(achievementProgress(HarvestAchievement), 0);

    restart();
    EXPECT_EQ(Fishing::getPutNum(), 10u);
    EXPECT_EQ(Fishing::getPutDate(), kDay0);
    // With the hook lifted the same batch still pays in full: 10 * (20 + 3 * 10) = 500.
    EXPECT_EQ(Fishing::harvest(), 500u);
}

TEST_F(FishingTest, CapacityAndFishFollowTheModels) {
    Role::getInstance()->level.setValue(11);
    EXPECT_EQ(Fishing::maxFishingNum(), 15u);
    EXPECT_EQ(Fishing::bestFishingDays(), 6u);

    putTen(kDay0);
    engine::Node* fish = Fishing::nowFishNode();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->getNumberOfRunningActions(), 1u);   // its looping timeline
}

}  // namespace
