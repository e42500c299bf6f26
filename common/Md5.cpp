/*
 * Hashes the whole byte string in one call and writes each digest byte as two hex digits, high
 * half first.
 */
#include "common/Md5.h"

#include <mbedtls/md5.h>

std::string Md5::hex(const std::string& bytes) {
    unsigned char digest[16];
    mbedtls_md5_ret(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (unsigned char b : digest) {
        // The byte 0x0a gives "0a": leading zeros stay, so the length is always 32.
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0x0f]);
    }
    return out;
}
