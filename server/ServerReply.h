#pragma once
// Reading the game server's replies: the channel's acceptance test and the members the handlers
// check. Every member the game reads is a JSON string; numbers travel as decimal texts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <rapidjson/document.h>

class ServerReply {
public:
    // The deciphered text of a reply the channel accepts: the exchange succeeded, the body is the
    // storage cipher's Base64 text of whole blocks, and it deciphers to exactly one JSON object
    // whose "status" is the string "ok". nullopt otherwise.
    static std::optional<std::string> accept(bool exchangeSucceeded, const std::string& body);

    // The object of an accepted reply's text; nullopt when the text is not one JSON object.
    static std::optional<ServerReply> parse(const std::string& text);

    // A member that is a JSON string; nullopt when it is missing or of another kind.
    std::optional<std::string> string(const char* name) const;
    // A member that is a non-empty decimal text; nullopt otherwise.
    std::optional<int64_t> decimal(const char* name) const;
    const rapidjson::Value& object() const { return *_document; }

private:
    explicit ServerReply(std::shared_ptr<rapidjson::Document> document) : _document(std::move(document)) {}
    std::shared_ptr<rapidjson::Document> _document;
};

// A non-empty decimal text ("-" allowed in front) that fits 64 bits.
std::optional<int64_t> parseDecimal(const std::string& text);
// A reply's "lt" passes when it is at most 60 s away from the device clock now, either way.
bool isNearDeviceClock(int64_t echoedTime, int64_t deviceNow);
