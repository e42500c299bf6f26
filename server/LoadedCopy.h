#pragma once
// The server's whole copy of a player as a "loadinfo" reply lists it, read into plain numbers
// and checked whole before anything local is touched. Every element member travels as a string.
//
// The reload overwrites every model, so a copy is taken whole or not at all: each element must
// hold what its model would read back from its own store, or the copy is refused and nothing
// changes. Elements that are not objects are skipped. A record element (achievement, beginner
// task, present, item, role, training date, section chest, level result) must hold every number
// member as a decimal text within the range its model stores. Of "fishing", "invitation" and
// "player" only the last object element counts; a member they leave out takes its default, but
// one that is there must be readable. The last "player" element must carry a non-empty
// "updateTime", the version the next token check compares. Level results must run 0, 1, 2, … in
// array order, since a stored gap drops the whole list on the next start.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "model/PassedRecords.h"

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

using LevelResult = passed_records::Result;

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
    std::string token;   // the copy's version: the sync token once it is applied
};

// The copy a reply holds; nullopt when a required array is missing or not an array, or any
// element breaks the rules above.
std::optional<LoadedCopy> read(const rapidjson::Value& reply);

}  // namespace loaded_copy
