#pragma once
// The one way to the game server, the server clock, the queue of unsent changes and the small
// stored player dates. Static operations only; the state lives in the source files.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "server/SyncInfo.h"

class Server {
public:
    using Parameters = std::map<std::string, std::string>;
    // (accepted, the reply's JSON text); the text is "" when the reply was refused.
    using ReplyCallback = std::function<void(bool accepted, const std::string& reply)>;

    // --- request channel ---
    // Sends one request and returns at once. The callback runs once on the main thread when the
    // exchange ends: (true, the reply object's text) when the reply deciphers to one JSON object
    // whose "status" is "ok", else (false, ""). A reply can come long after the call (up to the
    // time-outs): a caller that is a screen passes its liveness token as `owner`, and the reply is
    // dropped once the owner is gone (the mask is still removed). With `immediate` false the
    // request waits behind the earlier non-immediate ones.
    static void connect(const std::string& endpoint, const Parameters& parameters, ReplyCallback callback,
                        bool showMask, bool immediate, std::optional<engine::AliveToken> owner = std::nullopt);
    // Tests: how long a request may take in all; 60 s unless changed.
    static void setReadTimeout(long seconds);

    // --- handshake and server clock ---
    static void serverHandshake();
    // Cancels the keep-alive and clears the clock (going to the background).
    static void serverDisconnect();
    static void setServerTime(int64_t time);
    // Unix seconds; 0 while no server time is known (below 1 means none).
    static int64_t getServerTime();

    // --- queue of unsent changes ---
    // Queues one change (replacing a queued one of the same type and key) and stores the queue;
    // with `syncNow` a synchronisation starts on the next frame. The reserved types are never queued.
    static void change(SyncInfoType type, const std::string& key, const std::string& value, bool syncNow);
    static bool haveUnSyncInfo();
    // Arms the one-shot "SyncInfo" timer: one synchronisation on the next frame, however often it
    // is armed before then.
    static void syncInfoOneByOne();

    // --- seams for the identity and synchronisation code ---
    // What follows a handshake that passed every check, once the clock is set.
    static void setHandshakeFollowUp(std::function<void()> followUp);
    // What the "SyncInfo" timer runs.
    static void setSyncRunner(std::function<void()> runner);

    // --- stored player dates and versions ---
    static unsigned getUsedDiamonds();
    static void setUsedDiamonds(unsigned count);
    static void addUsedDiamonds(unsigned count);
    static int64_t getLotteryDate();
    static bool setLotteryDate(int64_t date, bool fromServer);
    static int64_t getCheckInBeginDate();
    static bool setCheckInBeginDate(int64_t date, bool fromServer);
    static int64_t getLatestCheckInDate();
    static bool setLatestCheckInDate(int64_t date, bool fromServer);
    static bool setShareDate(int64_t date, bool fromServer);
    static bool isShareToday();
    static bool setRateVersion(const std::string& version, bool fromServer);
    static bool setShareVersion(const std::string& version, bool fromServer);
    static bool isRate(const std::string& version);
    static bool isShare(const std::string& version);
    static unsigned getInvitationRewarded();
    static void setInvitationRewarded(unsigned count);
    static bool getIsInvited();
    static void setInvited(bool invited);
    static int64_t getInviteRemindDate();
    static bool setInviteRemindDate(int64_t date);
    static int64_t getActivityRemindDate();
    static bool setActivityRemindDate(int64_t date);
    static int64_t getNewbieRemindDate();
    static bool setNewbieRemindDate(int64_t date);
};
