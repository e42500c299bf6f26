/*
 * Hands callbacks to the classes that announce or need progress. The lambdas capture nothing and
 * fetch their singleton when they run, so a Passed that was destroyed and made again is still the
 * one asked.
 */
#include "model/ModelLinks.h"

#include "common/TrainingMaps.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Passed.h"
#include "model/RoleLinks.h"
#include "server/Server.h"
#include "server/ServerStateReload.h"

void installModelLinks() {
    RoleLinks::setPlayerLevelReached(
        [](int level) { Achievement::getInstance()->setRealized(UpdateAchievement, level); });
    RoleLinks::setUnlockedRolesCounted(
        [](int count) { Achievement::getInstance()->setRealized(UnlockAchievement, count); });
    RoleLinks::setRoleUpgraded([] { NewbieTask::report(UpgradeRole); });
    TrainingMaps::setPassedLevelCountSource([] { return Passed::getInstance()->getPassedNum(); });
    Server::setStateReloader(&reloadWholeState);
}
