/*
 * Keeps one record per achievement type, read from encrypted strings in the store, and turns
 * progress reports into notices, server changes and saves. realizeAchievement and setRealized work
 * out the new progress and pass it to advance, which leaves the save to the scheduler. Rewards
 * take the opposite order: the new count is saved first and sent to the server only if that
 * worked. Each successful save sends the change event.
 */
#include "model/Achievement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/core/Format.h"
#include "engine/core/Value.h"
#include "model/AchievementRecord.h"
#include "model/AchievementTable.h"
#include "model/NewbieTask.h"
#include "model/Present.h"
#include "server/Server.h"

namespace {

const char* const kStore = "Achievement";
const char* const kRecordsKey = "FAAEE7EA-3BFA-49B7-8307-FAAEDFBCB967";
const char* const kChangeEvent = "AchievementChange";
const char* const kBackgroundEvent = "ApplicationEnterBackground";
const char* const kSaveTimer = "SaveAchievements";

Achievement*& instance() {
    static Achievement* achievement = nullptr;
    return achievement;
}

// Progress at or past this condition is finished, and both progress methods then ignore further
// reports.
int32_t lastCondition(AchievementType type) {
    return static_cast<int32_t>(achievement_table::condition(type, ThreeStars));
}

// Progress only grows; a huge report stops at the largest count instead of wrapping negative.
int32_t saturatedSum(int32_t a, int32_t b) {
    // One operand is widened before adding: 2147483000 + 1000 gives 2147484000 in 64 bits and is
    // then cut to 2147483647.
    return static_cast<int32_t>(
        std::min<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::max()));
}

}  // namespace

Achievement* Achievement::getInstance() {
    if (!instance()) instance() = new Achievement();
    return instance();
}

void Achievement::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

Achievement::Achievement() {
    // Each type gets a zero record first, so a type that the store lacks or holds in unreadable
    // form starts from nothing.
    for (int32_t type = kFirstAchievementType; type <= kLastAchievementType; ++type) {
        AchievementInfo info;
        info.type = static_cast<AchievementType>(type);
        info.realized.setValue(0);
        info.rewarded.setValue(0);
        achievements.push_back(info);
    }

    const engine::Value stored = InfoUtils::getInstance()->valueForKey(kStore, kRecordsKey);
    if (stored.getType() == engine::Value::Type::VECTOR) {
        for (const engine::Value& entry : stored.asValueVector()) {
            if (entry.getType() != engine::Value::Type::STRING) continue;
            auto fields = achievement_record::parse(CommonUtils::decrypt(entry.asString().c_str()));
            // find's answer is used untested below, so isAchievementType may accept only types
            // created in the loop above. If a type is stored twice, the later entry wins.
            if (!fields || !isAchievementType(fields->type)) continue;
            AchievementInfo* info = find(static_cast<AchievementType>(fields->type));
            info->realized.setValue(fields->realized);
            info->rewarded.setValue(fields->rewarded);
        }
    }

    // The listener captures this and belongs to no node, so the destructor has to remove it.
    backgroundListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        kBackgroundEvent, [this](engine::EventCustom*) { saveAchievements(); });
}

Achievement::~Achievement() {
    // The director may already be gone at shutdown. While it exists, the timer and the listener
    // must go, as both would call into a freed object.
    if (engine::Director* director = engine::Director::existingInstance()) {
        director->getScheduler()->unschedule(kSaveTimer, this);
        director->getEventDispatcher()->removeEventListener(backgroundListener);
    }
}

// The pointer leads into the vector and holds only while no element is added or removed.
AchievementInfo* Achievement::find(AchievementType type) {
    auto found = std::find_if(achievements.begin(), achievements.end(),
                              [type](const AchievementInfo& info) { return info.type == type; });
    return found == achievements.end() ? nullptr : &*found;
}

void Achievement::realizeAchievement(AchievementType type, int count) {
    AchievementInfo* info = count > 0 ? find(type) : nullptr;
    if (!info || info->realized.value() >= lastCondition(type)) return;
    // The sum may pass the last condition: with a condition of 100, 95 plus 10 stores 105, whereas
    // setRealized would stop at 100.
    advance(*info, saturatedSum(info->realized.value(), count));
}

void Achievement::setRealized(AchievementType type, int value) {
    AchievementInfo* info = value > 0 ? find(type) : nullptr;
    if (!info) return;
    // With a last condition of 100 and progress 40, a value of 250 becomes 100, while 30 is
    // dropped by the next test.
    const int32_t target = std::min(value, lastCondition(type));
    if (info->realized.value() >= target) return;
    advance(*info, target);
}

void Achievement::advance(AchievementInfo& info, int32_t progress) {
    // Needs the old progress as well as the new, so it has to run before setValue.
    if (auto level = achievement_table::firstLevelCrossed(info.type, info.realized.value(), progress)) {
        CommonUtils::showTips(
            LocalLanguage::getInstance()->localizedFormat("AchievementRealized", {getIntro(info.type, *level)}));
    }
    info.realized.setValue(progress);
    // Tests the total, not the crossing, so each later advance past the first level reports again.
    if (progress >= static_cast<int64_t>(achievement_table::condition(info.type, OneStar)))
        NewbieTask::report(FirstAchievement);
    // Both callers stop once the last condition is met, so this is true only for the update that
    // reaches it.
    if (progress >= lastCondition(info.type)) Present::report(AchievementPresent);
    Server::change(AchievementRealized, std::to_string(info.type), std::to_string(progress), true);
    scheduleSave();
}

void Achievement::scheduleSave() {
    // Re-arming replaces the pending run, so every report of this frame is written once.
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { saveAchievements(); }, this, 0, 0,
                                                              0, false, kSaveTimer);
}

bool Achievement::rewardAchievement(AchievementType type) {
    AchievementInfo* info = find(type);
    if (!info) return false;
    const int32_t taken = info->rewarded.value();
    // Keeps the next level within 1 to 3. One call takes one level, so a player with all three
    // conditions met and nothing taken needs three calls.
    if (taken < 0 || taken > 2) return false;
    const auto next = static_cast<AchievementLevel>(taken + 1);
    if (info->realized.value() < static_cast<int64_t>(achievement_table::condition(type, next))) return false;

    // Stored before it is queued: a reward the device could not record is not taken, so the
    // caller grants nothing and the server is not told of a reward the player never got.
    info->rewarded.setValue(taken + 1);
    if (!saveAchievements()) {
        info->rewarded.setValue(taken);
        return false;
    }
    // The server gets the new total of rewarded levels, not a difference.
    Server::change(AchievementRewarded, std::to_string(type), std::to_string(taken + 1), true);
    return true;
}

// Undoes one rewardAchievement: a count of 2 goes back to 1. If the save fails, the 2 is restored
// and the server hears nothing.
bool Achievement::returnAchievementReward(AchievementType type) {
    AchievementInfo* info = find(type);
    if (!info || info->rewarded.value() < 1) return false;
    const int32_t taken = info->rewarded.value();
    info->rewarded.setValue(taken - 1);
    if (!saveAchievements()) {
        info->rewarded.setValue(taken);
        return false;
    }
    Server::change(AchievementRewarded, std::to_string(type), std::to_string(taken - 1), true);
    return true;
}

AchievementLevel Achievement::getAchievementLevel(unsigned rewarded) {
    return achievement_table::levelToShow(rewarded);
}

unsigned Achievement::getConditions(AchievementType type, AchievementLevel level) {
    return achievement_table::condition(type, level);
}

std::string Achievement::getIntro(AchievementType type, AchievementLevel level) {
    // Type 3 uses the text "AchievementIntro_3", filled with the number its level asks for.
    return LocalLanguage::getInstance()->localizedFormat(
        engine::format("AchievementIntro_%d", static_cast<int>(type)),
        {static_cast<int64_t>(getConditions(type, level))});
}

std::string Achievement::getSpriteName(AchievementType type) { return achievement_table::spriteName(type); }

// All records are written as one value, even if a single one changed. The event goes out only
// after the store accepted them, so listeners are not told of a failed save.
bool Achievement::saveAchievements() {
    engine::ValueVector records;
    for (const AchievementInfo& info : achievements) {
        const std::string text =
            achievement_record::format({info.type, info.realized.value(), info.rewarded.value()});
        records.emplace_back(CommonUtils::encrypt(text.c_str()));
    }
    if (!InfoUtils::getInstance()->setValueForKey(kStore, kRecordsKey, engine::Value(std::move(records))))
        return false;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kChangeEvent);
    return true;
}
