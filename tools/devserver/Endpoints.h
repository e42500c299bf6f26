#pragma once
// The game server's answers: one reply object per endpoint of the game's protocol.
#include <cstdint>
#include <optional>
#include <string>

#include "tools/devserver/PlayerStore.h"
#include "tools/devserver/WireFormat.h"

namespace devserver {

// The JSON text of the reply to one request, or nullopt for an endpoint the server does not know.
// A request the server cannot serve gets a reply whose "status" is "fail".
std::optional<std::string> answerRequest(PlayerStore& players, const std::string& endpoint,
                                         const Members& request, int64_t now);

// The "loadinfo" reply object of a copy; `inviter` names the player whose code it accepted.
std::string loadInfoReply(const PlayerCopy& copy, const std::string& inviter);
// The "loadRank" reply object: every player's result of the level, best score first, at most 100
// rows; "me" is the 1-based place of the player `uid` when that player has a row.
std::string loadRankReply(const PlayerStore& players, const std::string& levelIndex, const std::string& uid);

// The invitation replies; nullopt when `me` is no player.
std::optional<std::string> loadInviteeReply(const PlayerStore& players, const std::string& me);
std::optional<std::string> acceptInvitationReply(PlayerStore& players, const std::string& me,
                                                 const std::string& code);
std::optional<std::string> getRewardReply(PlayerStore& players, const std::string& me);

}  // namespace devserver
