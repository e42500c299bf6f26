#pragma once
// The one way to the game server, the server clock, the player's identity and login, the queue of
// unsent changes and its synchronisation, the small stored player dates and the player pictures.
// Static operations only; the state lives in the source files.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "server/PassportType.h"
#include "server/SyncInfo.h"

namespace engine {
class Sprite;
}
namespace loaded_copy {
struct LoadedCopy;
}

class Server {
public:
    using Parameters = std::map<std::string, std::string>;
    // (accepted, the reply's JSON text); the text is "" when the reply was refused.
    using ReplyCallback = std::function<void(bool accepted, const std::string& reply)>;
    // The overall result of a login or a synchronisation; may be empty.
    using ResultCallback = std::function<void(bool ok)>;
    // Overwrites the local progress with a "loadinfo" copy that passed every check of the exchange.
    using StateReloader = std::function<void(const loaded_copy::LoadedCopy& copy)>;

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

    // --- identity, passport and login ---
    // The player id the server assigned at login; "" before the first accepted login.
    static std::string getIDCode();
    static bool setIDCode(const std::string& id);
    static int64_t getJoinTime();
    static bool setJoinTime(int64_t time);
    // True once a login kind was chosen (a passport account is stored).
    static bool isPassportChose();
    static int getPassportType();
    // The stored account, or the device id when none is stored.
    static std::string getPassportAccount();
    // The stored nickname; with none stored and `forDisplay`, the guest name followed by the
    // player id (after a space, except in Chinese).
    static std::string getPassportNickname(bool forDisplay);
    static std::string getPassportImageUrl();
    static std::string getToken();
    static void setToken(const std::string& token);
    // Stores the new identity, drops the token, the player id and the queue, then logs in and
    // synchronises. An empty account is a log-out: the callback gets true at once. Replies still
    // in flight for the previous account are not applied.
    static void changePassport(PassportType type, const std::string& account, const std::string& nickname,
                               const std::string& imageUrl, ResultCallback callback);
    // The guest sign-in: the device id as the account. Refused (false at once, nothing stored) when
    // the platform gives no device id, since an empty account would mean a log-out.
    static void changeToGuestPassport(ResultCallback callback);
    // Logs in with the stored passport, then synchronises; the callback gets the synchronisation's
    // result, or false when the login failed. Asked for while a login of the same passport is in
    // flight, it sends nothing and the callback gets that login's outcome.
    static void login(ResultCallback callback);

    // --- synchronisation ---
    // "tokencheck", then "syncinfo" uploading the queue when the server holds the copy this device
    // last saw, else "loadinfo" replacing the local state. False when it cannot start (no server
    // clock, no player id, one already running) or fails; true when the server took the queue,
    // had nothing new to take, or its copy was loaded.
    static void syncInfo(ResultCallback callback);
    // What a loaded copy is handed to; none until the player models exist.
    static void setStateReloader(StateReloader reloader);

    // --- player pictures ---
    // The framed, masked picture of a player (108 points wide): from the cache in the writable
    // folder, else the default picture until the download arrives. The flag does not matter.
    static engine::Sprite* getPlayerImageSprite(const std::string& imageUrl, bool flag);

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
