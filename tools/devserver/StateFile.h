#pragma once
// The JSON form of the server's state file.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/devserver/PlayerCopy.h"

namespace devserver {

struct StateFile {
    uint64_t nextUid = 100001;
    uint64_t serial = 0;
    std::vector<PlayerCopy> players;
};

std::string writeStateFile(const StateFile& state);
// False, with a sentence in `error`, when the text is not a state file.
bool readStateFile(const std::string& text, StateFile* state, std::string* error);

}  // namespace devserver
