// The stores. A file that fails its digest is dropped before any model sees it, so the interesting
// inputs are files the digest vouches for (a store moved between the game's own writes, or written
// by an older version): each becomes every store's file, with its digest of record, and every model
// and the change queue read it as on a fresh start.
#include <fstream>

#include "common/InfoUtils.h"
#include "engine/core/Ref.h"
#include "engine/io/UserDefault.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzEnvironment.h"
#include "model/Achievement.h"
#include "model/Course.h"
#include "model/Fishing.h"
#include "model/Life.h"
#include "model/NewbieTask.h"
#include "model/Passed.h"
#include "model/Present.h"
#include "model/Props.h"
#include "model/PropsType.h"
#include "model/Role.h"
#include "model/RoleType.h"
#include "model/Task.h"
#include "server/Server.h"
#include "server/SyncInfo.h"

namespace fuzz_targets {

namespace {

const char* const kStores[] = {"Player", "Props", "Passed", "Achievement", "Task", "Role", "Fishing", "Course", "Sync"};

void forgetEverything() {
    Achievement::destroyInstance();
    Task::destroyInstance();
    Passed::destroyInstance();
    Role::destroyInstance();
    Present::destroyInstance();
    NewbieTask::destroyInstance();
    Sync::destroyInstance();
    InfoUtils::destroyInstance();
}

// Every store holds the input, vouched for by its digest (kept in memory: the readers ask the
// loaded settings, and a flush per input would only slow the search).
void storeEverywhere(const std::string& bytes) {
    const std::string& folder = fuzzEnvironment();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const char* store : kStores) {
        const std::string path = folder + "Info" + store + ".plist";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        settings->setStringForKey(std::string("Info") + store, InfoUtils::getInstance()->getInfoToken(path));
    }
}

void readEveryModel() {
    for (int kind = 0; kind <= Weeder; ++kind) Props::numOfProps(static_cast<PropsType>(kind));
    Fishing::getPutNum();
    Fishing::getPutDate();
    Fishing::getFeedDate();
    Fishing::getFeedDays();
    Fishing::nowWeight();
    Life::getLives();
    Life::getExtraLives();
    Life::getInfiniteLivesTime();
    Life::getFastFullLivesTime();
    Course::isNeedCourse(FirstLevelCourse);
    Server::getUsedDiamonds();
    Server::getLotteryDate();
    Server::getCheckInBeginDate();
    Server::getLatestCheckInDate();
    Server::getInvitationRewarded();

    Passed* passed = Passed::getInstance();
    for (unsigned section = 14; section < 800; section += 15) {
        passed->getStars(section);
        bool low = false, middle = false, high = false;
        passed->getStarRewardedInfo(section, &low, &middle, &high);
    }
    Passed::getMaxLevel();
    Role* role = Role::getInstance();
    role->getLevel();
    role->getNowExp();
    role->getNowRoleType();
    for (RoleType kind : kUpgradableRoles) {
        role->getRoleLevel(kind);
        role->getRoleGrade(kind);
        role->getRoleFragment(kind);
    }
    Task::getInstance()->getTasks();
    Achievement::getInstance()->getAchievements();
    Present::getInstance()->getPresents();
    NewbieTask::getInstance();
    Sync::getInstance();
}

}  // namespace

int store(const uint8_t* data, size_t size) {
    forgetEverything();
    storeEverywhere(std::string(reinterpret_cast<const char*>(data), size));
    forgetEverything();
    readEveryModel();
    forgetEverything();
    // No frame loop runs here to drain what the models handed to the pool.
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}

}  // namespace fuzz_targets
