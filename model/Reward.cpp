/*
 * Answers what an event pays, either by a switch on its type or by a bounds-checked lookup in a
 * constant table. Level results go through starGain, which pays only the difference to the earlier
 * best, while prize lists are built as a new RewardMap for each call. Apart from the random item
 * of RewardsTask, equal arguments give equal answers.
 */
#include "model/Reward.h"

#include <algorithm>
#include <array>
#include <random>

#include "common/RandomDevice.h"

namespace {

constexpr unsigned kInvitationDiamonds = 50;

// Indexed by stars 0 to 3; any other star count is worth nothing.
constexpr std::array<int, 4> kExpByStars = {0, 60, 80, 100};
// levelPassedFragment pays half of what is gained here, so three stars on a first pass give 30 / 2
// = 15. Even entries keep that halving exact.
constexpr std::array<int, 4> kFragmentsByStars = {0, 12, 18, 30};

int byStars(const std::array<int, 4>& table, uint32_t stars) { return stars < table.size() ? table[stars] : 0; }

// What the stars add over the best result before. The comparison is unsigned, so a negative
// previous result earns nothing, and the gain is never negative for a star count off the table.
int starGain(const std::array<int, 4>& table, unsigned stars, int previousStars) {
    const uint32_t previous = static_cast<uint32_t>(previousStars);
    if (stars <= previous) return 0;
    // Going from 1 star to 3 earns 100 - 60 = 40 experience. With 5 stars after 2 the difference
    // would be 0 - 80, which is raised to 0.
    return std::max(0, byStars(table, stars) - byStars(table, previous));
}

// One of the life item Power3 and the in-level boosters, with equal chances.
PropsType drawRewardsTaskItem() {
    std::minstd_rand generator(RandomDevice::seed());
    // Both ends are included, and what lies between them is set by the order of PropsType: a kind
    // added to that stretch of the enum joins the draw.
    std::uniform_int_distribution<int32_t> pick(Power3, Reset);
    // Power5 gets the loop started and is the one result it throws back.
    int32_t item = Power5;
    while (item == Power5) item = pick(generator);
    return static_cast<PropsType>(item);
}

// The row number is the step. A row may pay several kinds, as step 4 does with 3000 Coin and 60
// Food, but naming a kind twice in one row would keep only the first count.
const std::array<RewardMap, 7> kSignPresentSteps = {{
    {{Power1, 3}},
    {{Fragment, 50}},
    {{Power3, 2}},
    {{Coin, 5000}},
    {{Coin, 3000}, {Food, 60}},
    {{Power5, 2}},
    {{Coin, 5000}, {Fragment, 100}},
}};

const std::array<RewardMap, 6> kCostPresentSteps = {{
    {{Coin, 500}},
    {{Fragment, 50}},
    {{Food, 120}},
    {{Anchor, 1}, {Net, 1}, {Reset, 1}},
    {{Step, 1}, {Time, 1}, {Double, 1}},
    {{Coin, 5000}, {Fragment, 100}, {Food, 180}},
}};

struct Prize {
    PropsType type;
    unsigned count;
};

const std::array<Prize, 30> kCheckInDays = {{
    {Coin, 500},   {Food, 12},     {Reset, 1},    {Coin, 1000},    {Power1, 1},   {Fragment, 20},
    {Exchange, 1}, {Coin, 1500},   {Food, 36},    {Anchor, 1},     {Coin, 2500},  {Power3, 1},
    {Fragment, 50}, {Diamond, 30}, {Coin, 3000},  {Food, 66},      {Magic, 1},    {Coin, 4000},
    {Power5, 1},   {Fragment, 80}, {Double, 1},   {Coin, 5000},    {Food, 110},   {Net, 1},
    {Coin, 6000},  {Power3, 2},    {Fragment, 120}, {Diamond, 60}, {Coin, 7500},  {Fragment, 200},
}};

const std::array<Prize, 12> kLotterySectors = {{
    {Coin, 8000}, {Power1, 1}, {Food, 60},  {Net, 1},      {Double, 1}, {None, 1},
    {Coin, 3000}, {Power5, 1}, {Fragment, 60}, {Magic, 1}, {Reset, 1},  {Diamond, 100},
}};

template <size_t N>
RewardMap stepOf(const std::array<RewardMap, N>& steps, unsigned step) {
    return step < steps.size() ? steps[step] : RewardMap{};
}

}  // namespace

unsigned Reward::invitation() { return kInvitationDiamonds; }

int Reward::levelPassedExp(unsigned stars, int previousStars) { return starGain(kExpByStars, stars, previousStars); }

int Reward::levelPassedFragment(unsigned stars, int previousStars) {
    // Halving the difference does not punish replays: 1 star and then 3 pay 6 + 9, the same 15 as
    // 3 stars at once.
    return starGain(kFragmentsByStars, stars, previousStars) / 2;
}

RewardMap Reward::levelSection(StarSectionGrade grade) {
    switch (grade) {
        case LowGrade: return {{Coin, 2000}};
        case MiddleGrade: return {{Fragment, 50}};
        case HighGrade: return {{Diamond, 30}};
    }
    return {};
}

RewardMap Reward::task(TaskType type) {
    switch (type) {
        case RateTask:
        case ShareTask: return {{Diamond, 30}};
        case RewardsTask: return {{drawRewardsTaskItem(), 1}};
        // Every other task type lands here, so unlike the other switches this one has no empty
        // answer.
        default: return {{Coin, 300}};
    }
}

RewardMap Reward::achievement(AchievementLevel level) {
    switch (level) {
        case OneStar: return {{Coin, 1000}};
        case TwoStars: return {{Coin, 3000}};
        case ThreeStars: return {{Diamond, 50}};
    }
    return {};
}

RewardMap Reward::newbieTask(NewbieTaskType type) {
    switch (type) {
        case PutFry: return {{Food, 20}};
        case PlayTraining: return {{Coin, 1500}};
        case PassLevel15: return {{Fragment, 30}};
        case FirstAchievement: return {{Coin, 3000}};
        case PassLevel30: return {{Double, 1}};
        case UpgradeRole: return {{Fragment, 80}};
        case HarvestFish: return {{Diamond, 30}, {Food, 30}};
    }
    return {};
}

RewardMap Reward::present(PresentType type, unsigned step) {
    switch (type) {
        case SignPresent: return stepOf(kSignPresentSteps, step);
        case TaskPresent: return {{Coin, 2000}, {Power3, 1}};
        case AchievementPresent: return {{Diamond, 30}, {Power5, 1}};
        case RechargePresent: return {{Fragment, 30}, {Food, 60}, {Power5, 1}};
        case CostPresent: return stepOf(kCostPresentSteps, step);
    }
    return {};
}

RewardMap Reward::checkIn(unsigned day) {
    // Day 0 must be turned away before the subtraction, which would wrap it to a huge index. Day
    // 14 reads row 13, 30 Diamond.
    if (day < 1 || day > kCheckInDays.size()) return {};
    const Prize& prize = kCheckInDays[day - 1];
    return {{prize.type, prize.count}};
}

RewardMap Reward::lottery(unsigned sector) {
    if (sector >= kLotterySectors.size()) return {};
    const Prize& prize = kLotterySectors[sector];
    // The None sector comes back as {None: 1}, which a caller can tell from the empty map of a
    // sector off the wheel.
    return {{prize.type, prize.count}};
}
