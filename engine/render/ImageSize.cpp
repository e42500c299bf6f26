/*
 * Finds a picture's dimensions by reading only its header bytes. readImageSize picks the format
 * from the leading signature and passes the data to pngSize or jpegSize. Both check the length
 * before they read a field and send the result through checked, which refuses zero and oversized
 * values.
 */
#include "engine/render/ImageSize.h"

#include <cstring>

namespace engine {

namespace {

uint32_t bigEndian32(const unsigned char* p) {
    // Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 would not
    // fit a signed int. The bytes 00 00 01 02 give 258.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint16_t bigEndian16(const unsigned char* p) { return uint16_t((p[0] << 8) | p[1]); }

std::optional<PixelSize> checked(uint32_t width, uint32_t height) {
    constexpr uint32_t kLargest = 1u << 16;   // far beyond any picture the game ships
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return PixelSize{int(width), int(height)};
}

std::optional<PixelSize> pngSize(const unsigned char* data, size_t length) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (length < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    return checked(bigEndian32(data + 16), bigEndian32(data + 20));
}

bool isFrameHeader(unsigned char marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments from just after the two-byte start marker to the first frame header. Every
// branch that continues moves pos forward, so the loop ends on any input.
std::optional<PixelSize> jpegSize(const unsigned char* data, size_t length) {
    size_t pos = 2;
    while (pos + 4 <= length) {
        if (data[pos] != 0xFF) return std::nullopt;
        unsigned char marker = data[pos + 1];
        if (marker == 0xFF) { ++pos; continue; }   // fill byte
        // These markers stand alone, with no length field after them.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { pos += 2; continue; }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;   // image data before any frame header
        uint16_t segment = bigEndian16(data + pos + 2);
        if (segment < 2) return std::nullopt;
        if (isFrameHeader(marker)) {
            if (pos + 9 > length) return std::nullopt;
            // After the marker and length come one byte of sample precision, then height, then
            // width, so height is at offset 5 and width at 7.
            return checked(bigEndian16(data + pos + 7), bigEndian16(data + pos + 5));
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        pos += 2 + segment;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> readImageSize(const unsigned char* data, size_t length) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data) return std::nullopt;
    if (length >= 8 && std::memcmp(data, kPng, 8) == 0) return pngSize(data, length);
    if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return jpegSize(data, length);
    return std::nullopt;
}

}  // namespace engine
