// The digit sheets as the character-map labels read them: one cell a character from the first the
// label names, each cell the width the label is given, and digits that fill their cells, so that a
// number reads as one word ("32", not "3 2").
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/art/BuiltArt.h"
#include "tests/art/PicturePixels.h"

namespace {

struct Sheet {
    const char* name;
    int cells;                  // 11 where "/" comes before the digits
    int cellWidth, cellHeight;  // points, as the labels are made
};

const Sheet kSheets[] = {
    {"game-score-digit-r.png", 10, 23, 33}, {"game-score-digit-g.png", 10, 23, 33},
    {"game-score-digit-b.png", 10, 23, 33}, {"game-score-digit-y.png", 10, 23, 33},
    {"game-score-digit-p.png", 10, 23, 33}, {"game-score-digit-w.png", 10, 23, 33},
    {"game-score-digit.png", 10, 33, 44},   {"game-target-digit.png", 10, 19, 26},
    {"window-dmd-digit.png", 10, 33, 44},   {"window-fail-digit.png", 10, 33, 44},
    {"window-start-digit.png", 10, 60, 80}, {"map-level-digit.png", 10, 24, 32},
    {"start-attribute-digit.png", 11, 47, 70}, {"window-rewards-digit.png", 11, 20, 28},
    {"window-rewardsbig-digit.png", 11, 23, 34},
};

struct Ink {
    int left = -1, right = -1;   // the columns of a cell its character's ink spans, from the cell's left
    bool empty() const { return left < 0; }
    int width() const { return right - left + 1; }
};

Ink inkOf(const PicturePixels& picture, int cell, int cellWidth) {
    Ink ink;
    for (int x = 0; x < cellWidth; ++x)
        for (int y = 0; y < picture.height; ++y)
            if (picture.at(cell * cellWidth + x, y).a > 128) {
                if (ink.empty()) ink.left = x;
                ink.right = x;
                break;
            }
    return ink;
}

TEST(DigitSheetsTest, CellsAreTheLabelsAndTheDigitsFillThem) {
    std::string error;
    const std::string& assets = builtAssets(&error);
    ASSERT_FALSE(assets.empty()) << error;
    for (const Sheet& sheet : kSheets)
        for (const auto& [folder, scale] : {std::pair{"hd", 1}, std::pair{"fhd", 2}}) {
            SCOPED_TRACE(std::string(folder) + "/" + sheet.name);
            const auto picture = readPicture(std::filesystem::path(assets) / folder / sheet.name);
            ASSERT_TRUE(picture);
            const int cellWidth = sheet.cellWidth * scale;
            ASSERT_EQ(picture->width, sheet.cells * cellWidth);
            ASSERT_EQ(picture->height, sheet.cellHeight * scale);
            const int first = sheet.cells - 10;   // the cell of "0"
            if (first > 0) {
                EXPECT_FALSE(inkOf(*picture, 0, cellWidth).empty()) << "the sign before the digits";
            }
            // The blank between two digits side by side, at its widest, against the narrowest digit;
            // "1" is narrow in any face and is left out.
            int widestBlank = 0, narrowest = cellWidth;
            for (int a = 0; a < 10; ++a) {
                const Ink left = inkOf(*picture, first + a, cellWidth);
                ASSERT_FALSE(left.empty()) << "digit " << a;
                if (a == 1) continue;
                narrowest = std::min(narrowest, left.width());
                for (int b = 0; b < 10; ++b) {
                    if (b == 1) continue;
                    const Ink right = inkOf(*picture, first + b, cellWidth);
                    widestBlank = std::max(widestBlank, cellWidth - 1 - left.right + right.left);
                }
            }
            EXPECT_LE(widestBlank * 4, narrowest) << widestBlank << " blank pixels between digits of " << narrowest;
        }
}

}  // namespace
