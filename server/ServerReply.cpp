/*
 * Turns a raw reply body into checked values. A body must decode, decipher, parse and carry the
 * status "ok" before its text is passed on; callers parse that text again to read its members.
 * Each refusal is an empty optional, so callers need one test.
 */
#include "server/ServerReply.h"

#include <charconv>

#include "common/CommonUtils.h"
#include "engine/io/Base64.h"
#include "engine/io/BoundedJson.h"

namespace {

constexpr int64_t kDeviceClockTolerance = 60;

}  // namespace

std::optional<std::string> ServerReply::accept(bool exchangeSucceeded, const std::string& body) {
    if (!exchangeSucceeded || body.empty()) return std::nullopt;
    // Deciphering is only meaningful for Base64 of whole cipher blocks; anything else is refused
    // before it can decipher to stray bytes.
    const std::optional<std::string> bytes = engine::base64::decode(body);
    // 24 Base64 characters that decode to 16 bytes pass; 17 bytes are refused.
    if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
    std::string text = CommonUtils::decrypt(body.c_str());
    if (text.empty()) return std::nullopt;
    const std::optional<ServerReply> reply = parse(text);
    if (!reply) return std::nullopt;
    // A missing or non-string status gives an empty optional, which is unequal to "ok".
    if (reply->string("status") != std::optional<std::string>("ok")) return std::nullopt;
    return text;
}

std::optional<ServerReply> ServerReply::parse(const std::string& text) {
    auto document = std::make_shared<rapidjson::Document>();
    // Anyone on the network path can send a reply: it is parsed without recursion and bounded.
    if (!engine::parseBoundedJson(text, *document) || !document->IsObject()) return std::nullopt;
    return ServerReply(std::move(document));
}

std::optional<std::string> ServerReply::string(const char* name) const {
    const auto member = _document->FindMember(name);
    if (member == _document->MemberEnd() || !member->value.IsString()) return std::nullopt;
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

std::optional<int64_t> ServerReply::decimal(const char* name) const {
    const std::optional<std::string> text = string(name);
    return text ? parseDecimal(*text) : std::nullopt;
}

std::optional<int64_t> parseDecimal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number: "12a", " 5" and "+5" are refused, "-5" is taken, and a
    // value beyond int64_t sets the error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool isNearDeviceClock(int64_t echoedTime, int64_t deviceNow) {
    // The tolerance is applied to the device time because the echoed one comes from outside, and
    // subtracting it could overflow. With 1000 on the device, 940 to 1060 pass.
    return echoedTime >= deviceNow - kDeviceClockTolerance && echoedTime <= deviceNow + kDeviceClockTolerance;
}
