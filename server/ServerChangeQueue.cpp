/*
 * Keeps the local changes the server has yet to take, one entry for each type and key, in the list
 * held by Sync. A change is ciphered, put in the list and stored before a synchronisation is
 * armed. The timer then starts Server::syncInfo.
 */
#include "common/CommonUtils.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "server/Server.h"
#include "server/ServerTimers.h"

void Server::change(SyncInfoType type, const std::string& key, const std::string& value, bool syncNow) {
    if (!isQueueableSyncInfoType(type)) return;
    const std::string cipheredKey = CommonUtils::encrypt(key.c_str());
    const std::string cipheredValue = CommonUtils::encrypt(value.c_str());

    Sync* sync = Sync::getInstance();
    bool replaced = false;
    // Keys are compared in ciphered form, so a match needs encrypt to give the same text for the
    // same key.
    for (SyncInfo& info : sync->infos) {
        if (info.type == type && info.key == cipheredKey) {
            info.value = cipheredValue;
            replaced = true;
            break;
        }
    }
    if (!replaced) sync->infos.push_back({type, cipheredKey, cipheredValue});
    // A failed write keeps the change in memory; the next successful one stores the whole queue.
    sync->saveInfos();
    if (syncNow) syncInfoOneByOne();
}

bool Server::haveUnSyncInfo() { return !Sync::getInstance()->infos.empty(); }

void Server::syncInfoOneByOne() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule("SyncInfo", server_timers::target());
    scheduler->schedule([](float) { Server::syncInfo(nullptr); }, server_timers::target(), 0, 0, 0, false,
                        "SyncInfo");
}
