#pragma once
// Reading the server's "loadRank" reply into rows. Pure: the texts it depends on come in.
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "screens/RankInfo.h"

struct RankReply {
    int me = 0;   // the local player's 1-based rank; 0 when not ranked
    std::vector<RankInfo> rows;
};

// What a row's name depends on besides the row.
struct RankNaming {
    std::string ownId;       // the player id; a row with it reads `you`
    std::string you;         // the localised "You"
    std::string guestName;   // the localised "GuestName"
    bool chinese = false;    // no space between the guest name and the id
};

// The rows of an accepted reply object; nullopt when a row's "plv", "prole", "prolelv" or "score"
// is missing or no decimal number, so that a damaged reply caches nothing. "me" counts as a JSON
// integer or a decimal text, anything else as absent; elements of "list" that are not objects are
// skipped.
std::optional<RankReply> readRankReply(const rapidjson::Value& reply, const RankNaming& naming);
