/*
 * Looks up in one constant table what progress a star needs and which picture a type has, and
 * tells which star a change of progress reaches. Types and levels count from 1, the table from 0.
 * One range check stands before it, so an unknown type never picks a row.
 */
#include "model/AchievementTable.h"

namespace achievement_table {

namespace {

struct Row {
    unsigned conditions[3];
    const char* pictureWord;
};

// Indexed by type - 1.
constexpr Row kRows[] = {
    {{7, 14, 30}, "sign"},
    {{1, 5, 10}, "invite"},
    {{3, 30, 100}, "lottery"},
    {{5, 50, 150}, "props"},
    {{1, 3, 5}, "unlock"},   // 2 x level - 1
    {{2, 12, 28}, "update"},
    {{30, 300, 600}, "level"},
    {{2, 20, 100}, "training"},
    {{100, 1000, 10000}, "light"},
    {{10, 100, 1000}, "fish"},
    {{800, 20000, 200000}, "harvest"},
};
// A type added at the end of the enum without its row stops the build here instead of reading past
// the table.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kLastAchievementType);

const Row* rowOf(int32_t type) { return isAchievementType(type) ? &kRows[type - 1] : nullptr; }

}  // namespace

unsigned condition(int32_t type, int32_t level) {
    const Row* row = rowOf(type);
    if (!row || level < OneStar || level > ThreeStars) return 0;
    return row->conditions[level - 1];
}

std::string spriteName(int32_t type) {
    const Row* row = rowOf(type);
    return row ? std::string("window-achievement-") + row->pictureWord + ".png" : std::string();
}

AchievementLevel levelToShow(unsigned rewarded) {
    if (rewarded == 0) return OneStar;
    if (rewarded == 1) return TwoStars;
    return ThreeStars;
}

std::optional<AchievementLevel> firstLevelCrossed(int32_t type, int64_t from, int64_t to) {
    if (!rowOf(type)) return std::nullopt;
    for (AchievementLevel level : {OneStar, TwoStars, ThreeStars}) {
        const int64_t needed = condition(type, level);
        // Arriving at a threshold counts, starting on it does not: sign-in days going from 6 to 7
        // give OneStar, from 7 to 8 nothing. A jump from 0 to 14 meets two thresholds and still
        // gives OneStar.
        if (from < needed && needed <= to) return level;
    }
    return std::nullopt;
}

}  // namespace achievement_table
