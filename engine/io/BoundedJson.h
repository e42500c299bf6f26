#pragma once
// Parsing JSON that comes from outside the program (settings files, server replies, requests).
// rapidjson's default parser recurses once per nesting level, so a few hundred kilobytes of "["
// would overflow the stack; this parse runs without recursion and refuses any text nested deeper
// than a real document of ours ever is.
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace engine {

constexpr unsigned kMaxJsonDepth = 64;

// Fills `document` from `text`, which must hold one JSON value and nothing but white space after
// it. False when it does not, or nests arrays and objects deeper than kMaxJsonDepth; `problem`
// then says why and at which offset. The document holds nothing usable after a failure.
bool parseBoundedJson(std::string_view text, rapidjson::Document& document, std::string* problem = nullptr);

}  // namespace engine
