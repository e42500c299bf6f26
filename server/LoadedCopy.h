#pragma once
// The server's whole copy of a player as a "loadinfo" reply lists it, read into plain numbers
// before anything local is touched. Every element member travels as a string.
//
// Elements that are not objects are skipped. A record element that lacks a member or holds a
// number that does not fit is skipped as well. Of "fishing", "invitation" and "player" only the
// last object element counts; a member missing there, or unreadable, takes its default. Counts that
// are stored unsigned (items, spent diamonds, fry, feeds, invitation rewards, section indices) must
// not be negative.
// Level results are taken while they run 0, 1, 2, … in array order: the first element out of
// that order or unreadable ends them, since a stored gap would be unreadable on the next start.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace loaded_copy {

struct Progress {
    int32_t type = 0;
    int32_t realized = 0;
    int32_t rewarded = 0;
    bool operator==(const Progress&) const = default;
};

struct NewbieFlags {
    int32_t type = 0;
    bool realized = false;
    bool rewarded = false;
    bool operator==(const NewbieFlags&) const = default;
};

struct Pond {
    unsigned putNum = 0;
    int64_t putDate = 0;
    int64_t feedDate = 0;
    unsigned feedDays = 0;
    bool operator==(const Pond&) const = default;
};

struct RoleState {
    int32_t role = 0;
    int32_t level = 0;
    int32_t fragments = 0;
    bool operator==(const RoleState&) const = default;
};

struct PlayerValues {
    unsigned usedDiamonds = 0;
    unsigned diamonds = 0;
    unsigned coins = 0;
    int32_t level = 1;
    int32_t exp = 0;
    unsigned light = 0;
    unsigned fish = 0;
    int64_t lotteryDate = 0;
    int64_t checkInBegin = 0;
    int64_t latestCheckIn = 0;
    int64_t taskDate = 0;
    int64_t shareDate = 0;
    std::string rateVersion;
    std::string shareVersion;
    int64_t fullLivesTime = 0;
    int32_t extraLives = 0;
    int64_t infiniteTime = 0;
    int64_t fastFullTime = 0;
    bool operator==(const PlayerValues&) const = default;
};

struct LevelResult {
    int32_t levelIndex = 0;
    int32_t stars = 0;
    int32_t score = 0;
    bool operator==(const LevelResult&) const = default;
};

struct LoadedCopy {
    std::vector<Progress> achievements;
    Pond pond;
    std::vector<NewbieFlags> newbieTasks;
    std::vector<Progress> presents;
    std::vector<std::pair<int32_t, unsigned>> items;   // (item kind, count) in array order
    std::vector<RoleState> roles;
    int64_t moveModeDate = 0;
    int64_t timeModeDate = 0;
    unsigned invitationRewarded = 0;
    bool invited = false;
    PlayerValues player;
    std::map<unsigned, int32_t> chests;   // section's last level index → chest mask
    std::vector<LevelResult> passed;
};

// Reads the arrays of a reply whose required arrays the exchange has already checked; an array
// that is missing or of another kind reads as empty.
LoadedCopy read(const rapidjson::Value& reply);

}  // namespace loaded_copy
