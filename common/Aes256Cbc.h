#pragma once
// AES-256 in CBC mode over whole 16-byte blocks, in place, with the key and IV given by the caller.
#include <cstddef>
#include <cstdint>

class Aes256Cbc {
public:
    static constexpr size_t kBlockSize = 16;
    static constexpr size_t kKeySize = 32;

    // False (and the data untouched) when `length` is not a whole number of blocks.
    static bool encrypt(const uint8_t key[kKeySize], const uint8_t iv[kBlockSize], uint8_t* data, size_t length);
    static bool decrypt(const uint8_t key[kKeySize], const uint8_t iv[kBlockSize], uint8_t* data, size_t length);
};
