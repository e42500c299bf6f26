#pragma once
// Which account a reply was asked for. Replies arrive long after their request: one that was sent
// before the account changed (a log-out, another login) must not touch the new account's state.
#include <string>

namespace server_account {

struct Stamp {
    unsigned generation = 0;
    std::string playerId;
};

// The count of passport changes so far.
unsigned generation();
// The account as it stands: that count and the stored player id.
Stamp current();
// Called on every passport change.
void advanceGeneration();
// True while nothing has changed the account since `stamp` was taken.
bool stillCurrent(const Stamp& stamp);

}  // namespace server_account
