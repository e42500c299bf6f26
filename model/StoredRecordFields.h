#pragma once
// The stored form shared by the beginner-task and present records: one enciphered text per record,
// "type|realized|rewarded".
#include <array>
#include <optional>
#include <string>

#include "engine/core/Value.h"

// "%d|%d|%d" of the three numbers, enciphered for the store.
std::string encodeRecordFields(long long type, long long realized, long long rewarded);

// The three field texts of one stored entry: deciphered, split at the first "|" and the rest again
// at its first "|" (so the last field may itself hold a "|"). None for an entry that is no text,
// does not decipher or lacks either separator.
std::optional<std::array<std::string, 3>> decodeRecordFields(const engine::Value& entry);
