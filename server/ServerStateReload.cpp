/*
 * Writes a downloaded copy into the models, one helper for each larger part of it, called in turn
 * by reloadWholeState. The helpers for recorded progress share a pattern: zero or clear what is
 * held locally, fill in what the copy names, then save once the values are in. Nothing here
 * reports a failure or undoes a step, so the copy has to be fit to apply before the first helper
 * runs. Items are reset before the player's currencies are written, and the role event goes out
 * after all parts are in place.
 */
#include "server/ServerStateReload.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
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
#include "server/LoadedCopy.h"
#include "server/Server.h"

namespace {

using namespace loaded_copy;

void dispatch(const char* event) { engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event); }

// Searches the records in order and gives nullptr for a type the model does not hold, which the
// callers skip. The pointer leads into the vector itself, so it is good only until the vector
// grows or is rebuilt.
template <class Info>
Info* recordOf(std::vector<Info>& records, int32_t type) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [type](const Info& info) { return static_cast<int32_t>(info.type) == type; });
    return found == records.end() ? nullptr : &*found;
}

void reloadAchievements(const std::vector<Progress>& loaded) {
    Achievement* model = Achievement::getInstance();
    // Zeroing every record first is what resets an achievement the copy leaves out. With local
    // types 1 and 2 and a copy holding only type 2 with realized 5 and rewarded 1, type 1 ends at
    // 0 and 0, type 2 at 5 and 1. If a type is listed twice, the later entry stands.
    for (AchievementInfo& info : model->achievements) {
        info.realized.setValue(0);
        info.rewarded.setValue(0);
    }
    for (const Progress& progress : loaded) {
        if (AchievementInfo* info = recordOf(model->achievements, progress.type)) {
            info->realized.setValue(progress.realized);
            info->rewarded.setValue(progress.rewarded);
        }
    }
    model->saveAchievements();
}

void reloadPond(const Pond& pond) {
    Fishing::setPutNum(pond.putNum);
    Fishing::setPutDate(static_cast<long>(pond.putDate));
    Fishing::setFeedDate(static_cast<long>(pond.feedDate));
    Fishing::setFeedDays(pond.feedDays);
    // Sent once all four values are set, so that a listener does not read a half-updated pond.
    dispatch("FishingChange");
}

void reloadNewbieTasks(const std::vector<NewbieFlags>& loaded) {
    NewbieTask* model = NewbieTask::getInstance();
    std::vector<NewbieTaskInfo>& records = model->getNewbieTasks();
    for (NewbieTaskInfo& info : records) {
        info.realized.setValue(0);
        info.rewarded.setValue(0);
    }
    for (const NewbieFlags& flags : loaded) {
        if (NewbieTaskInfo* info = recordOf(records, flags.type)) {
            // The copy holds booleans here but the model holds numbers: true becomes 1 and false
            // 0.
            info->realized.setValue(flags.realized ? 1 : 0);
            info->rewarded.setValue(flags.rewarded ? 1 : 0);
        }
    }
    model->saveNewbieTasks();
}

void reloadPresents(const std::vector<Progress>& loaded) {
    Present* model = Present::getInstance();
    std::vector<PresentInfo>& records = model->getPresents();
    for (PresentInfo& info : records) {
        info.realized.setValue(0);
        info.rewarded.setValue(0);
    }
    for (const Progress& progress : loaded) {
        if (PresentInfo* info = recordOf(records, progress.type)) {
            info->realized.setValue(progress.realized);
            info->rewarded.setValue(progress.rewarded);
        }
    }
    model->savePresents();
}

void reloadItems(const std::vector<std::pair<int32_t, unsigned>>& items) {
    // The reset has to come first: the loop does not visit a kind missing from the copy, which
    // would otherwise keep its old count.
    Props::resetAllProps();
    for (const auto& [kind, count] : items) Props::setNum(static_cast<PropsType>(kind), count);
}

void reloadRoles(const std::vector<RoleState>& loaded) {
    Role* role = Role::getInstance();
    for (auto type = std::rbegin(kUpgradableRoles); type != std::rend(kUpgradableRoles); ++type) {
        role->roleLevels[*type].setValue(0);
        role->roleFragments[*type].setValue(0);
    }
    // Only the upgradable roles are stored; anything else the copy names would live in memory only.
    for (const RoleState& state : loaded) {
        if (!isUpgradableRole(state.role)) continue;
        role->roleLevels[static_cast<RoleType>(state.role)].setValue(state.level);
        role->roleFragments[static_cast<RoleType>(state.role)].setValue(state.fragments);
    }
    role->saveRolesLevel();
    role->saveRolesFragment();
}

void reloadTraining(const LoadedCopy& copy) {
    Training::setDate(MoveMode, static_cast<long>(copy.moveModeDate), true);
    Training::setDate(TimeMode, static_cast<long>(copy.timeModeDate), true);
}

// Must run after reloadItems: Diamond, Coin, Light and Harvest are Props counts too, and a later
// reset of all props would undo what is written here.
void reloadPlayer(const PlayerValues& values) {
    Server::setUsedDiamonds(values.usedDiamonds);
    Props::setNum(Diamond, values.diamonds);
    Props::setNum(Coin, values.coins);
    Role* role = Role::getInstance();
    role->level.setValue(values.level);
    role->exp.setValue(values.exp);
    role->saveLvAndExp();
    Props::setNum(Light, values.light);
    Props::setNum(Harvest, values.fish);
    Server::setLotteryDate(values.lotteryDate, true);
    Server::setCheckInBeginDate(values.checkInBegin, true);
    Server::setLatestCheckInDate(values.latestCheckIn, true);
    Task::getInstance()->setTaskRefreshTimeByServer(static_cast<long>(values.taskDate));
    Server::setShareDate(values.shareDate, true);
    // An empty version stores nothing: the local one stays.
    Server::setRateVersion(values.rateVersion, true);
    Server::setShareVersion(values.shareVersion, true);
    Life::setRenewFullLivesTime(static_cast<long>(values.fullLivesTime), true);
    Life::setExtraLives(values.extraLives, true);
    Life::setInfiniteLivesTime(static_cast<long>(values.infiniteTime), true);
    Life::setFastFullLivesTime(static_cast<long>(values.fastFullTime), true);
    dispatch("LifeChange");
}

void reloadChests(const std::map<unsigned, int32_t>& chests) {
    Passed* passed = Passed::getInstance();
    // Masks are replaced, not combined: local masks {1: 3, 2: 1} and a copy with {1: 4} leave {1:
    // 4}, and an empty copy leaves no entry.
    passed->starRewarded.clear();
    for (const auto& [section, mask] : chests) passed->starRewarded[section] = mask;
    passed->saveStarRewarded();
}

// Rebuilds the list in the copy's order. The save also runs when the copy has no results, so that
// the old ones do not stay in the store.
void reloadResults(const std::vector<LevelResult>& results) {
    Passed* passed = Passed::getInstance();
    passed->passed.clear();
    for (const LevelResult& result : results) {
        PassedInfo info;
        info.levelIndex.setValue(result.levelIndex);
        info.stars.setValue(result.stars);
        info.score.setValue(result.score);
        passed->passed.push_back(info);
    }
    passed->savePassed();
}

}  // namespace

void reloadWholeState(const LoadedCopy& copy) {
    reloadAchievements(copy.achievements);
    reloadPond(copy.pond);
    reloadNewbieTasks(copy.newbieTasks);
    reloadPresents(copy.presents);
    reloadItems(copy.items);
    reloadRoles(copy.roles);
    reloadTraining(copy);
    Server::setInvitationRewarded(copy.invitationRewarded);
    Server::setInvited(copy.invited);
    reloadPlayer(copy.player);
    reloadChests(copy.chests);
    reloadResults(copy.passed);
    dispatch("RoleInfoChange");
}
