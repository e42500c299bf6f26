#include "common/Aes256Cbc.h"

#include <cstring>

#include <mbedtls/aes.h>

namespace {

bool run(int mode, const uint8_t* key, const uint8_t* iv, uint8_t* data, size_t length) {
    if (length % Aes256Cbc::kBlockSize != 0) return false;
    if (length == 0) return true;
    mbedtls_aes_context ctx;
    mbedtls_aes_init(&ctx);
    const int keyBits = static_cast<int>(Aes256Cbc::kKeySize * 8);
    int rc = mode == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc(&ctx, key, keyBits)
                                         : mbedtls_aes_setkey_dec(&ctx, key, keyBits);
    // mbed TLS advances the IV it is given; the caller's stays as it was.
    unsigned char chain[Aes256Cbc::kBlockSize];
    std::memcpy(chain, iv, sizeof chain);
    // CBC in place is safe: mbed TLS keeps the previous ciphertext block before overwriting it.
    if (rc == 0) rc = mbedtls_aes_crypt_cbc(&ctx, mode, length, chain, data, data);
    mbedtls_aes_free(&ctx);
    return rc == 0;
}

}  // namespace

bool Aes256Cbc::encrypt(const uint8_t key[kKeySize], const uint8_t iv[kBlockSize], uint8_t* data, size_t length) {
    return run(MBEDTLS_AES_ENCRYPT, key, iv, data, length);
}

bool Aes256Cbc::decrypt(const uint8_t key[kKeySize], const uint8_t iv[kBlockSize], uint8_t* data, size_t length) {
    return run(MBEDTLS_AES_DECRYPT, key, iv, data, length);
}
