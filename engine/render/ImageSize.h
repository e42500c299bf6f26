#pragma once
// Reads a picture's size in pixels from its PNG or JPEG header, without decoding it.
#include <cstddef>
#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

struct PixelSize {
    int width = 0, height = 0;
};

// Null for data that is neither a well-formed PNG nor JPEG header, or that gives a zero size.
std::optional<PixelSize> readImageSize(const unsigned char* data, size_t length);

}  // namespace engine
