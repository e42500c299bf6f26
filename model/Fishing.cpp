/*
 * Carries out the pond's actions on values kept in the device's store and leaves the conditions
 * and weights to FishingRules. Each action takes one snapshot of the pond and one server time,
 * asks the rules, writes its values together, queues them for the server, sends the event and then
 * reports to tasks or achievements. A refusal or a failed write ends the action before anything is
 * queued, so the server is not told of a step the device did not keep.
 */
#include "model/Fishing.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/timeline/CSLoader.h"
#include "model/Achievement.h"
#include "model/FishingRules.h"
#include "model/NewbieTask.h"
#include "model/Role.h"
#include "model/Task.h"
#include "server/Server.h"
#include "server/ServerReply.h"

namespace {

const char* const kStore = "Fishing";
const char* const kEvent = "FishingChange";

// One pond value under its two names: storeKey in the device's store, changeKey in the changes
// sent to the server. Changing a storeKey would make values already stored read as 0.
struct PondValue {
    const char* storeKey;
    const char* changeKey;
};
const PondValue kPutNum{"D70C437D-7F67-42D3-B7FF-99BA0A419797", "pnum"};
const PondValue kPutDate{"E884D650-EBD9-4BA8-8DAC-A927F864F6B2", "pdate"};
const PondValue kFeedDate{"FF80631E-A15E-47B2-809D-24EC3A78252D", "fdate"};
const PondValue kFeedDays{"A0AADE66-B49C-4627-8D1E-7B62D10E554B", "fdays"};

// Days are 32-bit values and counts unsigned; anything outside reads as 0, which also keeps the
// day arithmetic far from overflow.
int64_t readValue(const PondValue& value, int64_t largest) {
    const std::optional<int64_t> number = parseDecimal(InfoUtils::getInstance()->stringForKey(kStore, value.storeKey));
    // 0 is also the pond's own mark for empty or never fed, so an unreadable put date opens the
    // pond for a new batch.
    return number && *number >= 0 && *number <= largest ? *number : 0;
}

// Gathers the four values so that an action judges and computes on one state, even after it has
// overwritten the store.
FishingRules::Pond readPond() {
    FishingRules::Pond pond;
    pond.fry = Fishing::getPutNum();
    pond.putDay = Fishing::getPutDate();
    pond.feedTime = Fishing::getFeedDate();
    pond.feedDays = Fishing::getFeedDays();
    return pond;
}

void storeOne(const PondValue& value, int64_t number) {
    InfoUtils::getInstance()->setStringForKey(kStore, value.storeKey, std::to_string(number));
}

// Writes every value or none, in one write, so a restart can never bring back a harvested batch or
// lose a paid step.
bool storeAll(const std::vector<std::pair<const PondValue*, int64_t>>& values) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [value, number] : values) texts.emplace_back(value->storeKey, std::to_string(number));
    return InfoUtils::getInstance()->setStringsForKeys(kStore, texts);
}

// In a group of changes only the last passes syncNow as true, so the earlier ones are already
// queued when the sync is asked for.
void queue(const PondValue& value, int64_t number, bool syncNow) {
    Server::change(FishingInfo, value.changeKey, std::to_string(number), syncNow);
}

void announce() { engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEvent); }

}  // namespace

unsigned Fishing::getPutNum() {
    return static_cast<unsigned>(readValue(kPutNum, std::numeric_limits<unsigned>::max()));
}
// The 32-bit limit keeps the cast exact even where long has only 32 bits.
long Fishing::getPutDate() { return static_cast<long>(readValue(kPutDate, std::numeric_limits<int32_t>::max())); }
long Fishing::getFeedDate() { return static_cast<long>(readValue(kFeedDate, std::numeric_limits<int32_t>::max())); }
unsigned Fishing::getFeedDays() {
    return static_cast<unsigned>(readValue(kFeedDays, std::numeric_limits<unsigned>::max()));
}

void Fishing::setPutNum(unsigned count) { storeOne(kPutNum, count); }
void Fishing::setPutDate(long day) { storeOne(kPutDate, day); }
void Fishing::setFeedDate(long time) { storeOne(kFeedDate, time); }
void Fishing::setFeedDays(unsigned days) { storeOne(kFeedDays, days); }

// The three checks read the store and the clock anew on each call. The actions repeat them, so an
// answer that has gone stale on the screen does no harm.
bool Fishing::canPut() { return FishingRules::canPut(readPond(), Server::getServerTime()); }
bool Fishing::canFeed() { return FishingRules::canFeed(readPond(), Server::getServerTime()); }
bool Fishing::canHarvest() { return FishingRules::canHarvest(readPond(), Server::getServerTime()); }

// The count is taken as given: the caller keeps it above 0 and within maxFishingNum.
void Fishing::put(unsigned count) {
    const int64_t now = Server::getServerTime();
    if (!FishingRules::canPut(readPond(), now)) return;
    // Both the check and the stored day come from the same clock reading, so midnight cannot fall
    // between them.
    const int64_t day = CommonUtils::formatDay(static_cast<long>(now));
    if (!storeAll({{&kPutNum, count}, {&kPutDate, day}})) return;
    queue(kPutNum, count, false);
    queue(kPutDate, day, true);
    // Sent after the write, so a listener that reads the pond finds the new batch.
    announce();
    NewbieTask::report(PutFry);
    Achievement::getInstance()->realizeAchievement(FishAchievement, static_cast<int>(count));
}

void Fishing::feed() {
    const FishingRules::Pond pond = readPond();
    const int64_t now = Server::getServerTime();
    if (!FishingRules::canFeed(pond, now)) return;
    // Stores the start of the current pond day, not the moment of feeding, so a late feeding does
    // not push back the next one.
    const int64_t time = FishingRules::pondDayStart(pond, now);
    const int64_t feedings = int64_t(pond.feedDays) + 1;
    if (!storeAll({{&kFeedDate, time}, {&kFeedDays, feedings}})) return;
    queue(kFeedDate, time, false);
    queue(kFeedDays, feedings, true);
    announce();
    Task::getInstance()->realizeTask(FoodTask, 1);
}

unsigned Fishing::harvest() {
    // This copy must be taken before the values are zeroed, since the weight is worked out from it
    // further down.
    const FishingRules::Pond pond = readPond();
    const int64_t now = Server::getServerTime();
    if (!FishingRules::canHarvest(pond, now)) return 0;
    // If this write fails the batch stays in the pond and can be harvested later; the 0 returned
    // then means nothing was taken.
    if (!storeAll({{&kPutDate, 0}, {&kPutNum, 0}, {&kFeedDate, 0}, {&kFeedDays, 0}})) return 0;
    queue(kPutNum, 0, false);
    queue(kPutDate, 0, false);
    queue(kFeedDate, 0, false);
    queue(kFeedDays, 0, true);
    announce();
    // nowWeight() would read the emptied pond here and give 0. The snapshot and the time used for
    // the check give the weight the batch had.
    const unsigned weight = FishingRules::totalWeight(pond, now);
    NewbieTask::report(HarvestFish);
    Achievement::getInstance()->realizeAchievement(HarvestAchievement, static_cast<int>(weight));
    return weight;
}

unsigned Fishing::nowWeight() { return FishingRules::totalWeight(readPond(), Server::getServerTime()); }

unsigned Fishing::bestFishingDays() { return FishingRules::kBestDays; }

unsigned Fishing::maxFishingNum() { return FishingRules::capacity(Role::getInstance()->getLevel()); }

engine::Node* Fishing::nowFishNode() {
    const unsigned fry = getPutNum();
    // Guards the division for an empty pond. Otherwise it recovers the weight per fish from the
    // total: 12 fry at 80 make 960, and 960 / 12 is 80 again, which picks look 2.
    const unsigned perFish = fry == 0 ? 0 : nowWeight() / fry;
    const std::string file = "fishery-fish" + std::to_string(FishingRules::fishLook(perFish)) + ".csb";
    engine::TimelineNode* fish = engine::CSLoader::createNode(file);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    fish->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    return fish;
}
