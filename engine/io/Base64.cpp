#include "engine/io/Base64.h"

#include <mbedtls/base64.h>

namespace engine::base64 {

namespace {

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// mbed TLS also accepts line breaks and some spaces; stored and transmitted texts are one unbroken
// padded run, so anything else is refused before it gets there.
bool isStrictBase64(const std::string& text) {
    if (text.size() % 4 != 0) return false;
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (size_t i = 0; i + padding < text.size(); ++i) {
        if (!isAlphabet(text[i])) return false;
    }
    return true;
}

}  // namespace

std::string encode(const std::string& bytes) {
    if (bytes.empty()) return "";
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t needed = 0;
    mbedtls_base64_encode(nullptr, 0, &needed, src, bytes.size());   // asks for the size (with NUL)
    std::string out(needed, '\0');
    size_t written = 0;
    if (mbedtls_base64_encode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &written, src,
                              bytes.size()) != 0) {
        return "";
    }
    out.resize(written);
    return out;
}

std::optional<std::string> decode(const std::string& text) {
    if (!isStrictBase64(text)) return std::nullopt;
    if (text.empty()) return std::string();
    const auto* src = reinterpret_cast<const unsigned char*>(text.data());
    std::string out(text.size() / 4 * 3, '\0');
    size_t written = 0;
    if (mbedtls_base64_decode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &written, src,
                              text.size()) != 0) {
        return std::nullopt;
    }
    out.resize(written);
    return out;
}

}  // namespace engine::base64
