#pragma once
// The queue of unsent changes: what the server mirrors, recorded as small (type, key, value)
// changes that survive restarts.
#include <cstdint>
#include <string>
#include <vector>

// The numbers are stored in the queue and must never shift; 13 and 14 are reserved.
enum SyncInfoType : int32_t {
    AchievementRealized = 0,
    AchievementRewarded = 1,
    FishingInfo = 2,
    NewbieTaskRealized = 3,
    NewbieTaskRewarded = 4,
    PresentRealized = 5,
    PresentRewarded = 6,
    PropsNum = 7,
    PlayerLevel = 8,
    RoleFragment = 9,
    RoleLevel = 10,
    TrainingDate = 11,
    TrainingPass = 12,
    LevelPassed = 15,
    StarRewarded = 16,
    PlayerInfo = 17,
};

// A type that may be queued: one of the values above, the reserved ones excepted.
bool isQueueableSyncInfoType(int32_t type);
// The request member a type is uploaded under ("props", "passed", …); "" for other numbers.
const char* syncInfoMember(SyncInfoType type);

// One queued change; key and value are held enciphered with the storage cipher, so equal keys
// compare equal in that form.
struct SyncInfo {
    SyncInfoType type = AchievementRealized;
    std::string key;
    std::string value;

    bool operator==(const SyncInfo&) const = default;
};

class Sync {
public:
    // The queue, loaded from the store on first use.
    static Sync* getInstance();
    static void destroyInstance();

    // Writes the whole queue to the store; true when the store was written.
    bool saveInfos();

    // In the order each (type, key) was first queued.
    std::vector<SyncInfo> infos;

private:
    Sync();

    // The stored form of a queued line, kept with the line it was made from: a save enciphers
    // only the lines that changed since the last one.
    struct CipheredLine {
        SyncInfo info;
        std::string text;
    };
    std::vector<CipheredLine> _ciphered;   // by position in the queue at the last save
    std::string _cipherKey;                // the storage key they were enciphered with
};
