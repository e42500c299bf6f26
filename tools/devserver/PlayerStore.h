#pragma once
// Every player copy the server keeps, optionally mirrored to a JSON state file (rewritten
// atomically after every change). Thread-safe: requests arrive on the HTTP server's workers.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/devserver/PlayerCopy.h"
#include "tools/devserver/WireFormat.h"

namespace devserver {

class PlayerStore {
public:
    // An empty path keeps the copies in memory only.
    explicit PlayerStore(std::string statePath);

    // Reads the state file; a missing file is an empty state. False (with `error`) when the file
    // cannot be read as a state.
    bool load(std::string* error);

    // The copy of a passport, created with a fresh token on its first login.
    PlayerCopy login(const std::string& passportType, const std::string& account,
                     const std::string& nickname, const std::string& picture, int64_t now);
    std::optional<PlayerCopy> player(const std::string& uid) const;
    // Every copy, in player id order.
    std::vector<PlayerCopy> players() const;
    // Applies an upload made against `token`, the copy's current version; returns the new token,
    // or nullopt for an unknown player or a stale token (the copy is then unchanged).
    std::optional<std::string> applyUpload(const std::string& uid, const std::string& token,
                                           const Members& upload, int64_t now);

    // --- invitations (a player's invite code is its id) ---
    struct InvitationState {
        unsigned invitees = 0;        // players who accepted this player's code
        bool acceptedCode = false;    // this player accepted someone's code
    };
    // nullopt for an unknown player.
    std::optional<InvitationState> invitationState(const std::string& uid) const;

    enum class AcceptOutcome { Accepted, AlreadyAccepted, OwnCode, NoSuchCode };
    struct Acceptance {
        AcceptOutcome outcome = AcceptOutcome::NoSuchCode;
        // The nickname, as its login sent it, of the code's owner (Accepted) or of the player whose
        // code was accepted before (AlreadyAccepted); "" otherwise.
        std::string inviterNickname;
    };
    // `uid` accepts the invite code `code` (its own code in any letter case is refused); nullopt
    // for an unknown player. Recorded only when Accepted.
    std::optional<Acceptance> acceptInvitation(const std::string& uid, const std::string& code);
    // How many players who accepted the code of `uid` had not been paid for yet; they count as
    // paid from now on. nullopt for an unknown player.
    std::optional<unsigned> collectInvitationRewards(const std::string& uid);
    // The inviter that "loadinfo" names for a copy: the nickname of the player whose code it
    // accepted, else that player's id; "" when the copy accepted no code.
    std::string inviterName(const PlayerCopy& copy) const;

    // Tests: hand the copy a new token as if another device had played; "" for an unknown player.
    std::string replaceToken(const std::string& uid, int64_t now);
    // Tests: put a prepared copy in place (a missing token is made up).
    void putPlayer(PlayerCopy copy, int64_t now);

private:
    std::string newToken(int64_t now);
    unsigned inviteesOf(const std::string& uid) const;
    void save() const;

    mutable std::mutex _mutex;
    std::string _statePath;
    std::map<std::string, PlayerCopy> _players;
    uint64_t _nextUid = 100001;
    uint64_t _serial = 0;
};

}  // namespace devserver
