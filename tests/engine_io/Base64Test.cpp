/*
 * Checks encoding and decoding against known pairs, through round trips over all byte values, and
 * with text that decode must refuse by returning nullopt.
 */
#include <gtest/gtest.h>

#include "engine/io/Base64.h"

namespace {

TEST(Base64Test, Rfc4648Vectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(engine::base64::encode(plain), encoded) << plain;
        EXPECT_EQ(engine::base64::decode(encoded), plain) << encoded;
    }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // Steps of 37 leave remainders 0, 1 and 2 modulo 3, so all the padding forms occur.
    for (size_t length = 0; length <= bytes.size(); length += 37) {
        const std::string part = bytes.substr(0, length);
        const std::string text = engine::base64::encode(part);
        // Integer division rounds up to whole groups: 37 bytes give 39 / 3 * 4 = 52 characters.
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        EXPECT_EQ(engine::base64::decode(text), part);
    }
    // These bits split into 62, 63 and 60, which covers the two symbols that the URL-safe alphabet
    // replaces.
    EXPECT_EQ(engine::base64::encode("\xfb\xff"), "+/8=");
}

TEST(Base64Test, InvalidTextIsRefused) {
    const char* invalid[] = {
        "Zm9",          // not a multiple of four
        "Zm9vY",        // ditto
        "Zm9v!mFy",     // outside the alphabet
        "Zm=v",         // padding inside
        "Zg==Zm8=",     // padding before the end
        "Z===",         // too much padding
        "====",
        "Zm9v\nYmFy",   // line breaks
        " Zm9vYmFy",    // spaces
        "Zm9vYmFy ",
        "Zm9v-mFy",     // URL-safe alphabet
    };
    for (const char* text : invalid) {
        EXPECT_EQ(engine::base64::decode(text), std::nullopt) << text;
    }
    // The explicit length keeps the zero byte in and the size at a multiple of four, so only the
    // byte itself can cause the refusal.
    EXPECT_EQ(engine::base64::decode(std::string("Zm9v\0mFy", 8)), std::nullopt);
}

}  // namespace
