// The server's copy overwriting the local progress: every model takes the copy's values, what the
// copy leaves out is reset, nothing is queued, the stores keep the result across a restart, and
// the models announce their changes in order.
#include "common/TrainingType.h"
#include "model/Achievement.h"
#include "model/Fishing.h"
#include "model/Life.h"
#include "model/NewbieTask.h"
#include "model/Passed.h"
#include "model/Present.h"
#include "model/Props.h"
#include "model/Role.h"
#include "model/Task.h"
#include "model/Training.h"
#include "server/Server.h"
#include "tests/server_reload/ReloadFixture.h"
#include "tests/server_reload/ReplyText.h"

namespace {

// This is 28800 seconds into the day that starts at 1799971200. The full copy's taskDate,
// 1799990000, lies in the same day, which leaves 57600 seconds until the next one. Its
// fullLivesTime is 900 seconds ahead and its fastFullTime 3600 seconds ahead.
constexpr int64_t kServerNow = 1800000000;

struct Pair {
    int32_t type;
    int32_t realized;
    int32_t rewarded;
    bool operator==(const Pair&) const = default;
};

// Brings achievements, newbie tasks and presents to one comparable form. The models' order is
// kept, so a comparison checks positions as well as values.
template <class Info>
std::vector<Pair> pairs(const std::vector<Info>& records) {
    std::vector<Pair> out;
    for (const Info& info : records)
        out.push_back({static_cast<int32_t>(info.type), info.realized.value(), info.rewarded.value()});
    return out;
}

// Types count from 1 and indexes from 0, so the record of type 4 is at index 3.
std::vector<Pair> zeroed(int32_t count) {
    std::vector<Pair> out;
    for (int32_t type = 1; type <= count; ++type) out.push_back({type, 0, 0});
    return out;
}

struct Row {
    int32_t levelIndex, stars, score;
    bool operator==(const Row&) const = default;
};

std::vector<Row> results() {
    std::vector<Row> rows;
    for (const PassedInfo& info : Passed::getInstance()->getPassed())
        rows.push_back({info.levelIndex.value(), info.stars.value(), info.score.value()});
    return rows;
}

// Packs the three chests of a section into one number: low is 1, middle 2 and high 4, so 3 means
// that low and middle were taken. The section is named by a level index, such as 14 or 29.
int chestMask(unsigned section) {
    bool low = false, middle = false, high = false;
    Passed::getInstance()->getStarRewardedInfo(section, &low, &middle, &high);
    return (low ? 1 : 0) | (middle ? 2 : 0) | (high ? 4 : 0);
}

// Several entries test a rule of the reload. Achievement type 99 has no record to land in, coins
// come twice (111 under "props", 1200 under "player"), and "rateVersion" is empty. Anchors, newbie
// task 3, the first role, one training mode and the chests at 14 are left out, although
// playSomeLocally() gives each of them a value, so a missed reset becomes visible.
const std::map<std::string, std::string> kFullCopy = {
    {"achievement", R"([{"type":"4","realized":"12","rewarded":"1"}, {"type":"99","realized":"5","rewarded":"1"}])"},
    {"fishing", R"([{"putnum":"20","putdate":"1799884800","feeddate":"1799900000","feeddays":"2"}])"},
    {"newbietask", R"([{"tid":"1","realized":"1","rewarded":"1"}, {"tid":"2","realized":"1","rewarded":"0"}])"},
    {"present", R"([{"type":"5","realized":"0","rewarded":"3"}])"},
    {"props", R"([{"props":"15","num":"6"}, {"props":"1","num":"111"}])"},
    {"role", R"([{"role":"3","lv":"2","fragment":"40"}])"},
    {"training", R"([{"type":"1","joindate":"1799884800"}])"},
    {"invitation", R"([{"num":"2","inviter":"5"}])"},
    {"player", R"([{"usedDiamonds":"60","diamonds":"75","coins":"1200","lv":"7","exp":"90","light":"30",
        "fish":"44","lotteryDate":"1799990000","checkInBegin":"1799500000","latestCheckIn":"1799900000",
        "taskDate":"1799990000","shareDate":"1799000000","rateVersion":"","shareVersion":"2.0",
        "fullLivesTime":"1800000900","extraLives":"3","infiniteTime":"0","fastFullTime":"1800003600",
        "updateTime":"t9"}])"},
    {"starrewarded", R"([{"lv":"29","rewarded":"3"}])"},
    {"passed", R"([{"lv":"0","stars":"2","score":"800"}])"},
};

class StateReloadTest : public ReloadFixture {
protected:
    // Local progress that the copies below do not share.
    static void playSomeLocally() {
        // Anchor is missing from the full copy and has to fall to 0, while Net is listed there and
        // has to go from 2 to 6.
        Props::changeNumOfProps(Anchor, 4, false);
        Props::changeNumOfProps(Net, 2, false);
        Role* role = Role::getInstance();
        role->upgradeRole(MoveRole);
        role->addRoleFragment(30, MoveRole, false);
        role->addExp(static_cast<unsigned>(role->getUpgradeExp()));
        Passed* passed = Passed::getInstance();
        // Fifteen results, for levels 0 to 14, are in place before the low chest at 14 is taken.
        // The full copy knows only level 0, with 2 stars and 800 points, so the reload must both
        // drop rows and lower one.
        for (unsigned level = 0; level < 15; ++level) passed->pass(level, 3, 900);
        passed->starReward(14, LowGrade);
        Achievement::getInstance()->realizeAchievement(SignAchievement, 3);
        Present::getInstance()->realized(CostPresent);
        // Index 2 is the task of type 3. The value is set directly in the record, past the model's
        // own methods, so the list has to be saved explicitly.
        NewbieTask::getInstance()->getNewbieTasks()[2].realized.setValue(1);
        NewbieTask::getInstance()->saveNewbieTasks();
        Life::setExtraLives(4, false);
        // Both versions start at "1.0", which lets the later checks tell a kept version from a
        // replaced one.
        Server::setRateVersion("1.0", false);
        Server::setShareVersion("1.0", false);
        Server::setLotteryDate(1799000000, false);
        Server::setCheckInBeginDate(1799000000, false);
        Server::setLatestCheckInDate(1799000000, false);
        Training::setDate(MoveMode, 1799020800, false);
        Training::setDate(TimeMode, 1799020800, false);
        Fishing::setPutNum(7);
        // The daily list exists already: its first draw queues its own day, which is the task
        // model's rule, not the reload's.
        Task::getInstance();
    }

    // What the full copy reads as, from memory or, after a restart, from the stores.
    static void expectFullCopy() {
        // The list stays at 11 records although the copy names type 99: an unknown type is passed
        // over and does not make the whole copy fail.
        std::vector<Pair> achievements = zeroed(11);
        achievements[3] = {4, 12, 1};
        EXPECT_EQ(pairs(Achievement::getInstance()->getAchievements()), achievements);
        // Tasks 1 and 2 come from the copy. Task 3, realized locally, has to be back at zero.
        std::vector<Pair> newbie = zeroed(7);
        newbie[0] = {1, 1, 1};
        newbie[1] = {2, 1, 0};
        EXPECT_EQ(pairs(NewbieTask::getInstance()->getNewbieTasks()), newbie);
        std::vector<Pair> presents = zeroed(5);
        presents[4] = {5, 0, 3};
        EXPECT_EQ(pairs(Present::getInstance()->getPresents()), presents);

        EXPECT_EQ(Fishing::getPutNum(), 20u);
        EXPECT_EQ(Fishing::getPutDate(), 1799884800);
        EXPECT_EQ(Fishing::getFeedDate(), 1799900000);
        EXPECT_EQ(Fishing::getFeedDays(), 2u);

        EXPECT_EQ(Props::numOfProps(Anchor), 0);   // not listed: no stored count
        EXPECT_EQ(Props::numOfProps(Net), 6);
        EXPECT_EQ(Props::numOfProps(Coin), 1200);   // the player value comes later and wins
        EXPECT_EQ(Props::numOfProps(Diamond), 75);
        EXPECT_EQ(Props::numOfProps(Light), 30);
        EXPECT_EQ(Props::numOfProps(Harvest), 44);

        const Role* role = Role::getInstance();
        EXPECT_EQ(role->getLevel(), 7);
        EXPECT_EQ(role->getNowExp(), 90);
        // The first role was upgraded and given 30 fragments locally. The copy lists only role 3,
        // so both values return to 0.
        EXPECT_EQ(role->getRoleLevel(MoveRole), 0u);
        EXPECT_EQ(role->getRoleFragment(MoveRole), 0);
        EXPECT_EQ(role->getRoleLevel(ScoreRole), 2u);
        EXPECT_EQ(role->getRoleFragment(ScoreRole), 40);

        // The copy's single training row has type 1, which is TimeMode. MoveMode had a local date
        // and loses it.
        EXPECT_EQ(Training::getDate(MoveMode), 0);
        EXPECT_EQ(Training::getDate(TimeMode), 1799884800);
        EXPECT_EQ(Server::getInvitationRewarded(), 2u);
        EXPECT_TRUE(Server::getIsInvited());
        EXPECT_EQ(Server::getUsedDiamonds(), 60u);
        EXPECT_EQ(Server::getLotteryDate(), 1799990000);
        EXPECT_EQ(Server::getCheckInBeginDate(), 1799500000);
        EXPECT_EQ(Server::getLatestCheckInDate(), 1799900000);
        EXPECT_TRUE(Server::isRate("1.0"));   // an empty version stores nothing
        // Here the copy's "2.0" takes the place of the local "1.0", unlike the rate version above,
        // which keeps its local value.
        EXPECT_TRUE(Server::isShare("2.0"));
        EXPECT_EQ(Life::getExtraLives(), 3);
        EXPECT_EQ(Life::getInfiniteLivesTime(), 0);
        EXPECT_EQ(Life::getFastFullLivesTime(), 1800003600);

        // The chest taken locally at 14 is gone, and the "3" for 29 reads as the low and middle
        // chests.
        EXPECT_EQ(chestMask(14), 0);
        EXPECT_EQ(chestMask(29), 3);
        EXPECT_EQ(results(), (std::vector<Row>{{0, 2, 800}}));
    }
};

TEST_F(StateReloadTest, TheCopyReplacesEveryModelQueuesNothingAndSurvivesARestart) {
    // The server time has to be set before the task list is first built and before the refresh
    // time is read, because that time is counted from it.
    Server::setServerTime(kServerNow);
    playSomeLocally();
    // Local play may leave entries of its own in the queue. Comparing the length before and after
    // the reload therefore counts just what the reload adds.
    const size_t queuedBefore = queued();

    reload(replyText(kFullCopy));
    expectFullCopy();
    // The task day of the copy (1799990000 lies in the day from 1799971200) renews one day on.
    EXPECT_EQ(Task::getInstance()->getRefreshTime(), 1799971200 + 86400 - kServerNow);
    EXPECT_EQ(queued(), queuedBefore);

    // The first pass could be met by values held in memory alone. The second one fails for a model
    // that took the copy but did not store it.
    restart();
    expectFullCopy();
}

TEST_F(StateReloadTest, AnEmptyCopyResetsEverythingButTheVersions) {
    playSomeLocally();
    // With no arrays given, the required ones are present but empty, "player" holds only its
    // "updateTime", and "starrewarded" is absent altogether.
    reload(replyText({}));

    EXPECT_EQ(pairs(Achievement::getInstance()->getAchievements()), zeroed(11));
    EXPECT_EQ(pairs(NewbieTask::getInstance()->getNewbieTasks()), zeroed(7));
    EXPECT_EQ(pairs(Present::getInstance()->getPresents()), zeroed(5));
    // Coins and diamonds fall to 0 as well: an empty copy does not bring back the start values of
    // a fresh install.
    for (PropsType kind : {Coin, Diamond, Light, Harvest, Anchor, Net}) EXPECT_EQ(Props::numOfProps(kind), 0) << kind;
    const Role* role = Role::getInstance();
    for (RoleType type : kUpgradableRoles) {
        EXPECT_EQ(role->getRoleLevel(type), 0u) << type;
        EXPECT_EQ(role->getRoleFragment(type), 0) << type;
    }
    // The level is the exception among the resets: it goes to 1, its lowest value here, and not to
    // 0.
    EXPECT_EQ(role->getLevel(), 1);
    EXPECT_EQ(role->getNowExp(), 0);
    EXPECT_EQ(Training::getDate(MoveMode), 0);
    EXPECT_EQ(Training::getDate(TimeMode), 0);
    EXPECT_EQ(Server::getLotteryDate(), 0);
    EXPECT_EQ(Server::getCheckInBeginDate(), 0);
    EXPECT_EQ(Server::getLatestCheckInDate(), 0);
    EXPECT_EQ(Fishing::getPutNum(), 0u);
    EXPECT_EQ(Life::getExtraLives(), 0);
    // A version missing from the copy acts like an empty one: the local "1.0" stays.
    EXPECT_TRUE(Server::isRate("1.0"));
    EXPECT_TRUE(Server::isShare("1.0"));
    // The chest at 14 is cleared even though the reply has no "starrewarded" array.
    EXPECT_EQ(chestMask(14), 0);
    EXPECT_TRUE(results().empty());

    // The zeros must have been stored too, or the restart would bring back the upgraded role, the
    // items and the fifteen results.
    restart();
    EXPECT_EQ(Role::getInstance()->getRoleLevel(MoveRole), 0u);
    EXPECT_EQ(Props::numOfProps(Coin), 0);
    EXPECT_TRUE(results().empty());
}

TEST_F(StateReloadTest, ModelsAnnounceTheirChangesInTheOrderOfTheOverwrite) {
    // Listening starts before the reload and after SetUp(), so the log holds the overwrite's
    // events and nothing earlier.
    listenToModelEvents();
    reload(replyText({{"props", R"([{"props":"15","num":"6"}])"}, {"starrewarded", "[]"}}));
    // The whole list is compared, so an extra, missing or swapped event fails. Only Net gets a new
    // count, yet the other models announce themselves too: the events follow the overwrite, not a
    // difference in value. TrainingChange and CkeckInChange each come twice, and RoleInfoChange
    // comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"AchievementChange", "FishingChange", "NewbieTaskChange",
                                                "PresentChange", "Net", "TrainingChange", "TrainingChange",
                                                "Diamond", "Coin", "Light", "Harvest", "LotteryChange",
                                                "CkeckInChange", "CkeckInChange", "LifeChange",
                                                "StarRewardedChange", "PassedChange", "RoleInfoChange"}));
}

}  // namespace
