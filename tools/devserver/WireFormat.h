#pragma once
// The game's wire format as the server side sees it: "data=" + the storage cipher's Base64 text of a
// JSON object of string members + "&t=" + the device time; replies are the cipher's Base64 text of
// a JSON object.
#include <map>
#include <optional>
#include <string>

namespace devserver {

using Members = std::map<std::string, std::string>;

// The request object of a raw POST body, or nullopt when the body is not in the game's form. The
// Base64 text is taken as it stands: it is not URL-encoded, so it must not be form-decoded.
std::optional<Members> readRequestBody(const std::string& body);

// A JSON object of string members, written compactly.
std::string writeJsonObject(const Members& members);

// The reply body for a reply object's JSON text.
std::string encipherReply(const std::string& jsonText);

}  // namespace devserver
