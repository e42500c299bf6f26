#include "model/Present.h"

#include <limits>
#include <optional>
#include <string>

#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "model/PresentSteps.h"
#include "model/StoredRecordFields.h"
#include "model/WholeDecimal.h"
#include "server/Server.h"

namespace {

const char* const kStore = "Player";
const char* const kPresentsKey = "AB51DBF8-4F96-4119-B8C2-001F318D79E0";
const char* const kAllDoneKey = "E2D47A5E-AFD2-473B-A324-E905393F709A";
const char* const kChangeEvent = "PresentChange";
constexpr int32_t kPresentCount = 5;

Present*& instance() {
    static Present* presents = nullptr;
    return presents;
}

// Counts stop at the top instead of wrapping back to 0, which would reopen a taken present.
uint32_t oneMore(uint32_t count) { return count == std::numeric_limits<uint32_t>::max() ? count : count + 1; }

void store(MaskedValue& value, uint32_t count) { value.setValue(static_cast<int32_t>(count)); }

}  // namespace

Present* Present::getInstance() {
    if (!instance()) instance() = new Present();
    return instance();
}

void Present::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

Present::Present() {
    for (int32_t type = 1; type <= kPresentCount; ++type) {
        PresentInfo info;
        info.type = type;
        info.realized.setValue(0);
        info.rewarded.setValue(0);
        presents.push_back(info);
    }
    const engine::Value list = InfoUtils::getInstance()->valueForKey(kStore, kPresentsKey);
    for (const engine::Value& entry : list.asValueVector()) {
        auto fields = decodeRecordFields(entry);
        if (!fields) continue;
        auto type = wholeDecimal<uint32_t>((*fields)[0]);
        auto realizedCount = wholeDecimal<uint32_t>((*fields)[1]);
        auto rewardedValue = wholeDecimal<uint32_t>((*fields)[2]);
        if (!type || !realizedCount || !rewardedValue) continue;
        if (PresentInfo* info = find(static_cast<int32_t>(*type))) {
            store(info->realized, *realizedCount);
            store(info->rewarded, *rewardedValue);
        }
    }
}

PresentInfo* Present::find(int32_t type) {
    for (PresentInfo& info : presents)
        if (info.type == type) return &info;
    return nullptr;
}

bool Present::allFinished() {
    return InfoUtils::getInstance()->stringForKey(kStore, kAllDoneKey) == "1";
}

void Present::report(PresentType type) {
    if (!allFinished()) getInstance()->realized(type);
}

void Present::realized(PresentType type) {
    PresentInfo* info = find(type);
    if (!info) return;
    store(info->realized, oneMore(info->realizedCount()));
    Server::change(PresentRealized, std::to_string(type), std::to_string(info->realizedCount()), true);
    savePresents();
}

bool Present::rewarded(PresentType type) {
    PresentInfo* info = find(type);
    return info && takeReward(*info, oneMore(info->rewardedValue()));
}

bool Present::setRewarded(PresentType type, unsigned value) {
    PresentInfo* info = find(type);
    return info && takeReward(*info, value);
}

// Stored before it is queued: a claim the device could not record is not taken, so the caller
// grants nothing and the server is not told of a present the player never got.
bool Present::takeReward(PresentInfo& info, uint32_t value) {
    const uint32_t before = info.rewardedValue();
    store(info.rewarded, value);
    if (!savePresents()) {
        store(info.rewarded, before);
        return false;
    }
    Server::change(PresentRewarded, std::to_string(info.type), std::to_string(value), true);
    return true;
}

bool Present::savePresents() {
    engine::ValueVector list;
    bool allDone = true;
    for (const PresentInfo& info : presents) {
        list.emplace_back(encodeRecordFields(info.type, info.realizedCount(), info.rewardedValue()));
        allDone = allDone && presentDone(static_cast<PresentType>(info.type), info.rewardedValue());
    }
    InfoUtils* stores = InfoUtils::getInstance();
    if (!stores->setValueForKey(kStore, kPresentsKey, engine::Value(std::move(list)))) return false;
    // After the list: a flag stored for a list that was refused would close a present not taken.
    // A refused flag only leaves the finished presents counting; the next save sets it.
    if (allDone) stores->setStringForKey(kStore, kAllDoneKey, "1");
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kChangeEvent);
    return true;
}
