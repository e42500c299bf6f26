/*
 * Works out the background column as plain numbers: how tall and how many the tiles are, where
 * they start, which picture each shows and which one to move next. tileHeight comes first because
 * the other sums take its result, and 0 from it makes tileCount 0 and recycleOnce answer −1.
 */
#include "map/MapBackground.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"

namespace map_background {

float tileHeight(float texWidth, float texHeight, float sceneWidth) {
    if (!(texWidth > 0) || !(texHeight > 0)) return 0;
    float height = std::floor(texHeight * sceneWidth / texWidth);
    if (std::fmod(height, 2.0f) != 0) height += 1;
    return height;
}

int tileCount(float sceneHeight, float tileHeight) {
    return tileHeight > 0 ? int(std::ceil(sceneHeight / tileHeight)) + 1 : 0;
}

float tileY(int index, float tileHeight) { return std::floor(tileHeight / 2 + tileHeight * float(index)); }

int pictureNumber(float y, float tileHeight) {
    long u = std::lround((y - tileHeight / 2) / tileHeight);
    // The remainder of a negative number is negative or 0, so 12 is added and a second remainder
    // taken: u = −1 gives 11 and picture 12, u = −12 gives 0 and picture 1.
    if (u < 0) u = u % kPictureCount + kPictureCount;
    return int(u % kPictureCount) + 1;
}

std::string pictureFile(int number) { return engine::format("map-bg%d.jpg", number); }

int recycleOnce(std::vector<float>& tileYs, float d, float sceneHeight, float tileHeight) {
    if (tileYs.empty() || !(tileHeight > 0)) return -1;
    const auto top = std::max_element(tileYs.begin(), tileYs.end());
    const auto bottom = std::min_element(tileYs.begin(), tileYs.end());
    // Moving by the whole column's height keeps the tiles adjoining: three tiles of 1000 at 500,
    // 1500 and 2500 become 3500, 1500 and 2500. With the count from tileCount, a move cannot set
    // off its own reverse.
    const float shift = tileHeight * float(tileYs.size());
    const float base = (1 - kParallaxRatio) * d;
    if (d + sceneHeight > base + *top + tileHeight / 2) {
        *bottom += shift;
        return int(bottom - tileYs.begin());
    }
    if (d < base + *bottom - tileHeight / 2) {
        *top -= shift;
        return int(top - tileYs.begin());
    }
    return -1;
}

}  // namespace map_background
