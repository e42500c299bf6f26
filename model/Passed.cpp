/*
 * Holds the won levels and the opened chests in memory and keeps each as its own enciphered list
 * in the store. A won level enters through pass(), which appends or improves a result and lets
 * reportProgress() carry it to the beginner tasks, the store and the server queue. A chest enters
 * through starReward(), which takes its change back when the write fails. The position in passed
 * doubles as the level index, so that vector must stay in order and without gaps.
 */
#include "model/Passed.h"

#include <optional>
#include <string>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/core/Format.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/PassedRecords.h"
#include "model/PassedSections.h"
#include "model/Role.h"
#include "server/Server.h"

namespace {

const char* const kStore = "Passed";
const char* const kResultsKey = "BF3B1117-A3AF-4D66-A3F6-7F6739D81A3A";
const char* const kChestsKey = "ED545A32-0EB6-4AAB-BB65-3D1DEB2359C5";
const char* const kResultsEvent = "PassedChange";
const char* const kChestsEvent = "StarRewardedChange";

Passed*& instance() {
    static Passed* passed = nullptr;
    return passed;
}

// The deciphered texts of a stored list; entries that are no text read as empty.
std::vector<std::string> storedTexts(const char* key) {
    std::vector<std::string> texts;
    const engine::Value list = InfoUtils::getInstance()->valueForKey(kStore, key);
    // Anything but a list loads as no progress.
    if (list.getType() != engine::Value::Type::VECTOR) return texts;
    // Entries that are no text still take a place as empty strings; the parsers reject those
    // because they hold no '|'.
    for (const engine::Value& entry : list.asValueVector())
        texts.push_back(entry.getType() == engine::Value::Type::STRING ? CommonUtils::decrypt(entry.asString().c_str())
                                                                        : std::string());
    return texts;
}

void dispatch(const char* event) { engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event); }

}  // namespace

Passed* Passed::getInstance() {
    if (!instance()) instance() = new Passed();
    return instance();
}

void Passed::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

Passed::Passed() {
    loadResults();
    loadChests();
}

void Passed::loadResults() {
    // readResults() returns only indexes that equal their position. They are appended directly,
    // not through pass(), so loading saves, reports and queues nothing.
    for (const passed_records::Result& result : passed_records::readResults(storedTexts(kResultsKey))) {
        PassedInfo info;
        info.levelIndex.setValue(result.levelIndex);
        info.stars.setValue(result.stars);
        info.score.setValue(result.score);
        passed.push_back(info);
    }
}

void Passed::loadChests() {
    // Entries that do not parse are skipped, and a section listed twice keeps the last mask.
    for (const std::string& text : storedTexts(kChestsKey))
        if (std::optional<passed_records::Chest> chest = passed_records::parseChest(text))
            starRewarded[chest->sectionLastIndex] = chest->mask;
}

int Passed::getMaxLevel() { return static_cast<int>(passed_sections::kLevelCount); }

unsigned Passed::getStars(unsigned sectionLastIndex) const {
    unsigned stars = 0;
    // The second bound stops at the levels won so far. For last index 29 the section starts at 15;
    // with 20 levels won, only levels 15 to 19 are added up.
    for (size_t index = passed_sections::firstIndex(sectionLastIndex); index <= sectionLastIndex && index < passed.size();
         ++index)
        stars += static_cast<unsigned>(passed[index].stars.value());
    return stars;
}

int Passed::getSectionGradeStars(unsigned sectionLastIndex, StarSectionGrade grade) {
    return passed_sections::gradeStars(sectionLastIndex, grade);
}

unsigned Passed::pass(unsigned levelIndex, unsigned stars, unsigned score) {
    const size_t count = passed.size();
    unsigned previousScore = 0;
    // With 5 levels won, index 5 is a first win, 0 to 4 are replays, and 6 would leave a gap, so
    // it is refused.
    if (levelIndex > count) return 0;
    if (levelIndex == count) {
        PassedInfo info;
        info.levelIndex.setValue(static_cast<int32_t>(levelIndex));
        info.stars.setValue(static_cast<int32_t>(stars));
        info.score.setValue(static_cast<int32_t>(score));
        passed.push_back(info);
        // Indexes start at 0, so winning index 14 reports 15 levels. Replays skip this because
        // they do not raise the count.
        Achievement::getInstance()->setRealized(LevelAchievement, static_cast<int>(levelIndex) + 1);
    } else {
        PassedInfo& info = passed[levelIndex];
        previousScore = static_cast<unsigned>(info.score.value());
        // An equal score is no improvement either: nothing is saved, reported or queued.
        if (previousScore >= score) return previousScore;
        // The stars follow the better score, even when there are fewer of them.
        info.stars.setValue(static_cast<int32_t>(stars));
        info.score.setValue(static_cast<int32_t>(score));
    }
    // Must follow the change to passed, because savePassed() writes whatever the vector holds at
    // that moment.
    reportProgress(levelIndex, stars, score);
    return previousScore;
}

void Passed::reportProgress(unsigned levelIndex, unsigned stars, unsigned score) {
    // Index 29 is the 30th level and index 14 the 15th. One call reports at most one of the two
    // tasks, and an improved replay reports as well as a first win.
    if (levelIndex >= 29)
        NewbieTask::report(PassLevel30);
    else if (levelIndex >= 14)
        NewbieTask::report(PassLevel15);
    savePassed();
    // The queued text is stars, score, level, role type and role level in that order, with the
    // role figures read now. A win with 3 stars and 5200 points starts with "3,5200,".
    const Role* role = Role::getInstance();
    const RoleType nowRole = role->getNowRoleType();
    Server::change(LevelPassed, std::to_string(levelIndex),
                   engine::format("%d,%d,%d,%d,%d", static_cast<int>(stars), static_cast<int>(score), role->getLevel(),
                                  static_cast<int>(nowRole), static_cast<int>(role->getRoleLevel(nowRole))),
                   true);
}

void Passed::savePassed() {
    // The whole list is rewritten each time in index order, which readResults() depends on at the
    // next load.
    engine::ValueVector list;
    for (const PassedInfo& info : passed) {
        const std::string text =
            passed_records::formatResult({info.levelIndex.value(), info.stars.value(), info.score.value()});
        list.emplace_back(CommonUtils::encrypt(text.c_str()));
    }
    InfoUtils::getInstance()->setValueForKey(kStore, kResultsKey, engine::Value(std::move(list)));
    // Screens follow the results held in memory, which changed even when the write failed.
    dispatch(kResultsEvent);
}

void Passed::getStarRewardedInfo(unsigned sectionLastIndex, bool* low, bool* middle, bool* high) const {
    const auto found = starRewarded.find(sectionLastIndex);
    // A section without an entry has had no chest taken.
    const int mask = found == starRewarded.end() ? 0 : found->second;
    // The order must match the grade numbers, since the grade is both the array index and the bit.
    // Mask 5 (binary 101) sets low and high and clears middle.
    bool* flags[] = {low, middle, high};
    for (int grade = LowGrade; grade <= HighGrade; ++grade)
        if (flags[grade]) *flags[grade] = (mask >> grade) & 1;
}

bool Passed::starReward(unsigned sectionLastIndex, StarSectionGrade grade) {
    bool taken[3] = {};
    getStarRewardedInfo(sectionLastIndex, &taken[LowGrade], &taken[MiddleGrade], &taken[HighGrade]);
    if (grade >= LowGrade && grade <= HighGrade) taken[grade] = true;
    // The mask is rebuilt from the three flags, so bits already set survive: taking the middle
    // chest on top of mask 1 gives 3.
    int mask = 0;
    for (int bit = LowGrade; bit <= HighGrade; ++bit)
        if (taken[bit]) mask |= 1 << bit;

    const auto found = starRewarded.find(sectionLastIndex);
    // Tells a section with no entry from one whose mask is 0, so that undoing a failed write can
    // erase the entry it added.
    const std::optional<int> before =
        found == starRewarded.end() ? std::nullopt : std::optional<int>(found->second);
    // Changed before saving because saveStarRewarded() writes the map itself and takes no
    // argument.
    starRewarded[sectionLastIndex] = mask;
    if (!saveStarRewarded()) {
        // An unstored chest is not paid, so it must neither stay taken nor reach the server.
        if (before)
            starRewarded[sectionLastIndex] = *before;
        else
            starRewarded.erase(sectionLastIndex);
        return false;
    }
    // The server gets the section's full mask, not just the new grade: low and middle taken sends
    // 3.
    Server::change(StarRewarded, std::to_string(sectionLastIndex), std::to_string(mask), true);
    return true;
}

bool Passed::saveStarRewarded() {
    engine::ValueVector list;
    for (const auto& [section, mask] : starRewarded)
        list.emplace_back(CommonUtils::encrypt(passed_records::formatChest({section, mask}).c_str()));
    // Unlike savePassed(), a failed write sends no event, as starReward() then puts the old mask
    // back.
    if (!InfoUtils::getInstance()->setValueForKey(kStore, kChestsKey, engine::Value(std::move(list)))) return false;
    dispatch(kChestsEvent);
    return true;
}
