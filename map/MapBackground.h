#pragma once
// The map's background: a column of tiles just taller than the screen, moved from one end to the
// other as the chart scrolls, with twelve pictures cycling upward without end. The background
// scrolls at 5 % of the chart's speed, so it stands at 0.95 × the scroll distance in the chart.
#include <string>
#include <vector>

namespace map_background {

constexpr int kPictureCount = 12;
constexpr float kParallaxRatio = 0.05f;

// A tile's height for a picture of texWidth × texHeight drawn across the scene's width: rounded
// down, then made even. 0 for a picture without area.
float tileHeight(float texWidth, float texHeight, float sceneWidth);
// Tiles enough to cover the screen with one to spare; 0 without a tile height.
int tileCount(float sceneHeight, float tileHeight);
// The centre y of tile i before any scrolling.
float tileY(int index, float tileHeight);
// The picture number (1 … 12) for a tile centred at y, below the first tile too.
int pictureNumber(float y, float tileHeight);
std::string pictureFile(int number);

// One recycling step for a scroll distance d (|offset y|): moves the bottom tile above the top one
// when the view's top edge has passed the top tile, else the top tile below the bottom one when
// its bottom edge has passed the bottom tile. Returns the moved tile's index, or −1 when none moved.
int recycleOnce(std::vector<float>& tileYs, float d, float sceneHeight, float tileHeight);
// Steps until no tile moves; calls `moved(index)` after each move.
template <typename Moved>
void recycle(std::vector<float>& tileYs, float d, float sceneHeight, float tileHeight, Moved moved) {
    for (int index; (index = recycleOnce(tileYs, d, sceneHeight, tileHeight)) >= 0;) moved(index);
}

}  // namespace map_background
