/*
 * Takes the game's POST bodies apart and puts replies together. A request body is stripped to its
 * cipher text, decrypted, parsed as JSON and flattened into a map of strings; a failed check along
 * the way gives nullopt and no partial result. A reply goes the other way, from JSON text to
 * cipher text, and writeJsonObject can supply that text from a map. The functions share no mutable
 * state.
 */
#include "tools/devserver/WireFormat.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "common/CommonUtils.h"
#include "engine/io/BoundedJson.h"

namespace devserver {

std::optional<Members> readRequestBody(const std::string& body) {
    static const std::string prefix = "data=";
    if (body.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    // The value ends at the first '&', a character Base64 never uses, so in "data=QUJD&t=5" only
    // "QUJD" is kept. Without an '&' the rest of the body is taken.
    const size_t end = body.find('&', prefix.size());
    const std::string data = body.substr(prefix.size(), end == std::string::npos ? std::string::npos
                                                                                  : end - prefix.size());
    if (data.empty()) return std::nullopt;
    const std::string text = CommonUtils::decrypt(data.c_str());

    rapidjson::Document document;
    if (!engine::parseBoundedJson(text, document) || !document.IsObject()) return std::nullopt;
    Members members;
    for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it) {
        // One number, null or nested value rejects the whole request, so callers never see an
        // object with members left out.
        if (!it->value.IsString()) return std::nullopt;
        // The explicit lengths keep zero bytes inside names and values. When a name occurs twice,
        // the later value replaces the earlier one.
        members[std::string(it->name.GetString(), it->name.GetStringLength())] =
            std::string(it->value.GetString(), it->value.GetStringLength());
    }
    return members;
}

std::string writeJsonObject(const Members& members) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [name, value] : members) {
        writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string encipherReply(const std::string& jsonText) {
    // The text passes as a C string, so it must hold no zero byte; rapidjson's Writer escapes
    // control characters, so writeJsonObject's output meets this.
    return CommonUtils::encrypt(jsonText.c_str());
}

}  // namespace devserver
