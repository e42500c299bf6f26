#pragma once
// The server's copy of one player.
#include <cstdint>
#include <map>
#include <string>

namespace devserver {

struct PlayerCopy {
    std::string uid;
    std::string passportType;
    std::string account;
    std::string nickname;     // as the login sent it (plain Base64)
    std::string picture;      // as the login sent it (plain Base64)
    int64_t joinTime = 0;
    // The version of this copy: never empty; every accepted upload replaces it.
    std::string token;
    // Invitations: the id whose invite code this player accepted ("" while none), and how many of
    // the players who accepted this player's code "getreward" has paid for so far.
    std::string acceptedCode;
    unsigned invitationRewarded = 0;
    // Mirrored progress, by upload member ("props", "passed", "player", …), then by key.
    std::map<std::string, std::map<std::string, std::string>> progress;

    // The value under a member and key, or `fallback` when none was uploaded.
    std::string value(const std::string& member, const std::string& key,
                      const std::string& fallback = "0") const;
};

// The members under which the game uploads its changes, one per kind of change.
bool isUploadMember(const std::string& name);

}  // namespace devserver
