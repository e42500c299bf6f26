/*
 * Keeps the queue of unsent changes in the settings store as a list of enciphered lines, one for
 * each change. The constructor deciphers and parses them back into infos; saveInfos writes the
 * whole list again, reusing the cipher text of lines that have not changed. Callers edit infos
 * directly, so an edit survives a restart only after saveInfos. The switch in syncInfoMember also
 * decides which type numbers are accepted on loading.
 */
#include <cstdlib>
#include <memory>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/io/Settings.h"
#include "server/SyncInfo.h"

namespace {

const char* const kStore = "Sync";
const char* const kQueueKey = "D267E9E0-19E8-418D-ABAC-3BE0FAE8B8C2";

std::unique_ptr<Sync>& instance() {
    static std::unique_ptr<Sync> sync;
    return sync;
}

// "type|key|value" with key and value in their enciphered form (Base64 holds no "|").
bool parseLine(const std::string& line, SyncInfo* info) {
    const size_t first = line.find('|');
    // An empty number must be refused here: strtol would read it as 0 with nothing left over, and
    // the line would pass as AchievementRealized.
    if (first == std::string::npos || first == 0) return false;
    const size_t second = line.find('|', first + 1);
    if (second == std::string::npos) return false;
    const std::string number = line.substr(0, first);
    char* end = nullptr;
    const long type = std::strtol(number.c_str(), &end, 10);
    // Text after the digits, as in "7x", is refused. The range is tested before narrowing to 32
    // bits, where 4294967303 would wrap to 7 and pass as PropsNum.
    if (*end != '\0' || type < INT32_MIN || type > INT32_MAX || !isQueueableSyncInfoType(int32_t(type))) {
        return false;
    }
    info->type = SyncInfoType(type);
    info->key = line.substr(first + 1, second - first - 1);
    info->value = line.substr(second + 1);
    return true;
}

}  // namespace

// The cast is defined for any int32_t because the enum has a fixed underlying type; 13 and 14
// match no case and so give "".
bool isQueueableSyncInfoType(int32_t type) { return syncInfoMember(SyncInfoType(type))[0] != '\0'; }

const char* syncInfoMember(SyncInfoType type) {
    switch (type) {
        case AchievementRealized: return "acrl";
        case AchievementRewarded: return "acrw";
        case FishingInfo: return "fishing";
        case NewbieTaskRealized: return "ntrl";
        case NewbieTaskRewarded: return "ntrw";
        case PresentRealized: return "prl";
        case PresentRewarded: return "prw";
        case PropsNum: return "props";
        case PlayerLevel: return "pl";
        case RoleFragment: return "rf";
        case RoleLevel: return "rl";
        case TrainingDate: return "training";
        case TrainingPass: return "trainingpass";
        case LevelPassed: return "passed";
        case StarRewarded: return "starrewarded";
        case PlayerInfo: return "player";
    }
    return "";
}

Sync* Sync::getInstance() {
    if (!instance()) instance().reset(new Sync());
    return instance().get();
}

// Drops the queue in memory without saving it; the next getInstance reads the stored one again.
void Sync::destroyInstance() { instance().reset(); }

Sync::Sync() {
    const engine::Value stored = InfoUtils::getInstance()->valueForKey(kStore, kQueueKey);
    if (stored.getType() != engine::Value::Type::VECTOR) return;
    for (const engine::Value& element : stored.asValueVector()) {
        if (element.getType() != engine::Value::Type::STRING || element.asString().empty()) continue;
        SyncInfo info;
        // A line that cannot be read is dropped; the rest of the queue survives.
        if (parseLine(CommonUtils::decrypt(element.asString().c_str()), &info)) infos.push_back(std::move(info));
    }
}

bool Sync::saveInfos() {
    engine::ValueVector lines;
    lines.reserve(infos.size());
    const std::string& key = engine::Settings::current().storageKey;
    if (key != _cipherKey) {
        _ciphered.clear();
        _cipherKey = key;
    }
    _ciphered.resize(infos.size());
    // Lines are compared by position. After A leaves the queue A, B, C, B is compared with A's old
    // line and C with B's, so both are enciphered again. An entry added by the resize has an empty
    // text and is therefore enciphered too.
    for (size_t i = 0; i < infos.size(); ++i) {
        const SyncInfo& info = infos[i];
        CipheredLine& ciphered = _ciphered[i];
        if (ciphered.text.empty() || !(ciphered.info == info)) {
            const std::string line = std::to_string(int32_t(info.type)) + "|" + info.key + "|" + info.value;
            ciphered = {info, CommonUtils::encrypt(line.c_str())};
        }
        lines.emplace_back(ciphered.text);
    }
    return InfoUtils::getInstance()->setValueForKey(kStore, kQueueKey, engine::Value(std::move(lines)));
}
