// The storage cipher, its text form and the plain Base64 and MD5 helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "common/Aes256Cbc.h"
#include "common/CommonUtils.h"
#include "common/Md5.h"

namespace {

// Takes two digits for each byte, so "6b" becomes 107. A single digit left at the end is dropped,
// and empty text gives no bytes.
std::vector<uint8_t> fromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

using CipherTest = StoreTest;

// NIST SP 800-38A, F.2.5 and F.2.6 (CBC-AES256).
TEST(Aes256CbcTest, MatchesTheNistKnownAnswerInBothDirections) {
    const auto key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = fromHex("000102030405060708090a0b0c0d0e0f");
    const auto plain = fromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const auto cipher = fromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

    // The cipher works in place, so a copy is used and plain stays intact for the comparisons. The
    // decryption below starts from the bytes the encryption has just left in data.
    std::vector<uint8_t> data = plain;
    ASSERT_TRUE(Aes256Cbc::encrypt(key.data(), iv.data(), data.data(), data.size()));
    EXPECT_EQ(data, cipher);
    ASSERT_TRUE(Aes256Cbc::decrypt(key.data(), iv.data(), data.data(), data.size()));
    EXPECT_EQ(data, plain);
    EXPECT_EQ(iv, fromHex("000102030405060708090a0b0c0d0e0f")) << "the caller's IV must not advance";

    std::vector<uint8_t> partial = plain;
    // Twenty bytes are one block and four over. The call must refuse the whole buffer and leave
    // even the first, complete block untouched.
    partial.resize(20);
    EXPECT_FALSE(Aes256Cbc::encrypt(key.data(), iv.data(), partial.data(), partial.size()));
    EXPECT_TRUE(std::equal(partial.begin(), partial.end(), plain.begin()));
}

// The digest comes as lower-case hex, and empty input has a digest of its own instead of giving
// empty text.
TEST(Md5Test, MatchesTheRfcExamples) {
    EXPECT_EQ(Md5::hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5::hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

// Expected values computed with an independent AES implementation under kTestStorageKey padded
// with 15 zero bytes, the zero IV and zero padding.
TEST_F(CipherTest, TextFormMatchesIndependentVectors) {
    // Eight characters are padded to 16 bytes, which take 24 Base64 characters; the 17 of the next
    // text need two blocks, 32 bytes, and so 44 characters.
    EXPECT_EQ(CommonUtils::encrypt("Marivell"), "nrADbkPnQSXahSrS4yb2hg==");
    EXPECT_EQ(CommonUtils::encrypt("seventeen chars!!"), "L9HQaMyZgxGd+pRCHFLr8ITaKUmpfrEKQJupY7EoR7g=");
    EXPECT_EQ(CommonUtils::decrypt("L9HQaMyZgxGd+pRCHFLr8ITaKUmpfrEKQJupY7EoR7g="), "seventeen chars!!");
}

TEST_F(CipherTest, BlockFormEnciphersInPlaceWithTheZeroIv) {
    // The initialiser fills the other eight bytes with zeros. That equals the padding of the text
    // form, so the result is the same cipher block as for the string "Marivell", and after
    // deciphering the zeros end the C string.
    unsigned char block[16] = {'M', 'a', 'r', 'i', 'v', 'e', 'l', 'l'};
    CommonUtils::encrypt(block, 16);
    const auto expected = fromHex("9eb0036e43e74125da852ad2e326f686");   // "nrADbkPnQSXahSrS4yb2hg=="
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), block));
    CommonUtils::decrypt(block, 16);
    EXPECT_STREQ(reinterpret_cast<const char*>(block), "Marivell");

    unsigned char partial[20] = "not whole blocks";
    CommonUtils::encrypt(partial, 20);
    CommonUtils::decrypt(partial, 20);
    EXPECT_STREQ(reinterpret_cast<const char*>(partial), "not whole blocks") << "a partial block is left alone";
}

// Text that already fills its blocks gets no further one: 16 characters stay 16 bytes (24 in
// Base64), while 17 become 32 (44). A padding scheme that adds a block to full input would give 44
// for the 16 characters and break this length.
TEST_F(CipherTest, TextLengthsGiveWholeBlocksWithoutAnExtraOne) {
    struct Case {
        std::string text;
        size_t base64Length;
    };
    for (const Case& c : {Case{"a", 24}, Case{std::string(16, 'x'), 24}, Case{std::string(17, 'x'), 44},
                          Case{std::string(32, 'y'), 44}}) {
        const std::string sealed = CommonUtils::encrypt(c.text.c_str());
        EXPECT_EQ(sealed.size(), c.base64Length) << c.text.size() << " characters";
        EXPECT_EQ(CommonUtils::encrypt(c.text.c_str()), sealed) << "equal input gives equal output";
        EXPECT_EQ(CommonUtils::decrypt(sealed.c_str()), c.text);
    }
    EXPECT_EQ(CommonUtils::encrypt(""), "");
    EXPECT_EQ(CommonUtils::decrypt(""), "");
    // Eleven bytes in UTF-8, three for each of the two Chinese characters, so padding follows the
    // byte count and not the number of characters.
    const std::string utf8 = "海鱼|12|0";
    EXPECT_EQ(CommonUtils::decrypt(CommonUtils::encrypt(utf8.c_str()).c_str()), utf8);
}

TEST_F(CipherTest, DamagedTextsDecipherToNothing) {
    // The intact text has 44 characters for 32 bytes. Cuts at 20 and 24 characters are still valid
    // Base64, so those cases are caught by the block length (15 and 18 bytes are no multiple of
    // 16) and not by the decoder.
    const std::string good = CommonUtils::encrypt("seventeen chars!!");
    for (const std::string& damaged : {good.substr(0, good.size() - 3),   // truncated Base64
                                       std::string("QUJD"),                // 3 bytes: not a block
                                       good.substr(0, 20),                 // 15 bytes
                                       good.substr(0, 24),                 // 18 bytes
                                       std::string("not base64 at all!")}) {
        EXPECT_EQ(CommonUtils::decrypt(damaged.c_str()), "") << damaged;
    }
}

TEST_F(CipherTest, PlainBase64MatchesTheRfcAndStopsAtAZeroByte) {
    EXPECT_EQ(CommonUtils::base64Encrypt("foobar"), "Zm9vYmFy");
    EXPECT_EQ(CommonUtils::base64Encrypt("fo"), "Zm8=");
    EXPECT_EQ(CommonUtils::base64Decrypt("Zm9vYmFy"), "foobar");
    // The decoded bytes run on after the zero, but the result ends in front of it, as a C string
    // would.
    EXPECT_EQ(CommonUtils::base64Decrypt("Zm8AYmFy"), "fo");   // "fo\0bar"
    EXPECT_EQ(CommonUtils::base64Encrypt(""), "");
    EXPECT_EQ(CommonUtils::base64Decrypt(""), "");
    // The last character is missing. The first four alone would decode to "foo", yet no partial
    // result is handed out.
    EXPECT_EQ(CommonUtils::base64Decrypt("Zm9vYmF"), "") << "nothing decodes from broken Base64";
}

}  // namespace
