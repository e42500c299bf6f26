#pragma once
// A built picture's pixels, read with SDL_image, for tests of how the pictures are laid out.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct PicturePixels {
    struct Rgba {
        uint8_t r, g, b, a;
    };
    int width = 0, height = 0;
    std::vector<Rgba> pixels;   // row by row from the top

    const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

std::optional<PicturePixels> readPicture(const std::filesystem::path& file);
