#pragma once
// Standard Base64 (RFC 4648, with padding).
#include <optional>
#include <string>

namespace engine::base64 {

std::string encode(const std::string& bytes);
// nullopt when the text is not valid Base64.
std::optional<std::string> decode(const std::string& text);

}  // namespace engine::base64
