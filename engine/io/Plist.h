#pragma once
// XML property lists: dictionaries, arrays, strings, integers, reals, booleans and data (kept as the
// decoded bytes in a string value).
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace engine::plist {

// Parses a property list whose root is a dictionary; nullopt when the text is malformed.
std::optional<ValueMap> parseDictionary(const std::string& xml);
// Parses any property list; nullopt when the text is malformed.
std::optional<Value> parse(const std::string& xml);
std::string write(const ValueMap& dict);

}  // namespace engine::plist
