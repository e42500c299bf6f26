// The pictures the screens stretch as nine slices, with the cap insets they give: what a stretch
// repeats (the centre column across, the centre row down) matches the caps' inner edges, so a
// corner, an outline or a sign never lies where the picture is stretched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/art/BuiltArt.h"
#include "tests/art/PicturePixels.h"

namespace {

struct Stretched {
    const char* name;
    int left, top, width, height;   // cap insets in points: the centre rectangle
    bool across, down;              // the ways the screens stretch it
};

const Stretched kStretched[] = {
    {"window-bg.png", 24, 90, 2, 2, true, true},
    {"window-bar.png", 4, 4, 2, 2, true, true},
    {"map-top-power.png", 73, 63, 2, 1, true, false},
    {"map-top-coin.png", 72, 65, 2, 1, true, false},
    {"map-top-dmd.png", 73, 63, 2, 1, true, false},
    {"window-power-lable.png", 29, 24, 2, 2, true, false},
    {"window-box-bg.png", 19, 19, 2, 2, true, true},
    {"window-start-box.png", 14, 10, 2, 1, true, true},
    {"window-bag-amount.png", 24, 22, 2, 1, true, false},
    {"btn-g-l.png", 14, 39, 2, 2, true, false},
    {"btn-b-l.png", 14, 39, 2, 2, true, false},
    {"btn-r-l.png", 14, 39, 2, 2, true, false},
    {"btn-forbid-l.png", 14, 39, 2, 2, true, false},
    {"btn-g-m.png", 9, 27, 2, 2, true, false},
    {"window-start-rank-bg.png", 9, 50, 2, 1, true, true},
    {"window-box-pic.png", 30, 100, 2, 1, true, false},
    {"window-activity-bar.png", 14, 60, 2, 1, true, false},
    {"common-rewards-amount.png", 14, 12, 2, 1, true, false},
    {"window-rewards-getbg.png", 7, 7, 1, 1, true, true},
    {"window-title-bg.png", 7, 41, 1, 2, true, false},
    {"window-rank-lable.png", 29, 24, 2, 2, true, false},
    {"login-wechat-bg.png", 14, 53, 2, 2, true, false},
    {"window-fishery-bar.png", 4, 4, 2, 2, true, true},
    {"window-sign-lable.png", 24, 19, 2, 2, true, false},
    {"window-white-bg.png", 2, 2, 1, 1, true, true},
    {"window-dialog.png", 30, 60, 1, 1, true, true},
    {"window-activity-bg.png", 19, 19, 2, 2, true, true},
    {"window-input.png", 9, 9, 2, 2, true, false},
    {"window-convert-box.png", 24, 10, 2, 1, true, true},
    {"window-convert-btn.png", 12, 35, 1, 1, true, false},
    {"window-role-progress-bg.png", 14, 14, 2, 2, true, false},
    {"window-role-bg.png", 14, 18, 2, 2, true, true},
    {"window-bag-box.png", 14, 14, 2, 2, true, true},
    {"window-newbie-pic.png", 30, 100, 2, 1, true, false},
    {"window-target-bg.png", 9, 9, 2, 2, true, true},
    {"window-buy-bg.png", 14, 14, 2, 2, true, true},
    {"window-task-bg.png", 9, 9, 2, 2, true, true},
    {"game-boss-flood1.png", 9, 9, 2, 1, true, false},
    {"game-top-bg.png", 124, 79, 2, 1, true, false},
    {"game-top-progress-bg.png", 9, 9, 2, 2, true, false},
    {"course-bg.png", 22, 22, 1, 1, true, true},
};

// How far two lines of pixels differ at most, colours weighted by their opacity.
int difference(const PicturePixels& picture, int a, int b, bool columns) {
    const int length = columns ? picture.height : picture.width;
    int most = 0;
    for (int i = 0; i < length; ++i) {
        const auto& p = columns ? picture.at(a, i) : picture.at(i, a);
        const auto& q = columns ? picture.at(b, i) : picture.at(i, b);
        for (auto [x, y] : {std::pair{p.r, q.r}, std::pair{p.g, q.g}, std::pair{p.b, q.b}})
            most = std::max(most, std::abs(x * p.a - y * q.a) / 255);
        most = std::max(most, std::abs(p.a - q.a));
    }
    return most;
}

TEST(NineSlicePicturesTest, WhatAStretchRepeatsMatchesTheCapsBesideIt) {
    constexpr int kTolerance = 30;
    std::string error;
    const std::string& assets = builtAssets(&error);
    ASSERT_FALSE(assets.empty()) << error;
    for (const Stretched& s : kStretched) {
        SCOPED_TRACE(std::string("fhd/") + s.name);
        const auto picture = readPicture(std::filesystem::path(assets) / "fhd" / s.name);
        ASSERT_TRUE(picture);
        // The centre in pixels of the picture, two a point; a cap may be empty.
        const int x0 = 2 * s.left, x1 = 2 * (s.left + s.width), y0 = 2 * s.top, y1 = 2 * (s.top + s.height);
        ASSERT_TRUE(x0 < x1 && x1 <= picture->width && y0 < y1 && y1 <= picture->height);
        const auto compare = [&](int first, int end, int size, bool columns) {
            const int middle = (first + end) / 2;
            for (int line : {first - 1, first, end - 1, end}) {
                if (line < 0 || line >= size) continue;
                EXPECT_LE(difference(*picture, line, middle, columns), kTolerance)
                    << (columns ? "column " : "row ") << line << " against " << middle;
            }
        };
        if (s.across) compare(x0, x1, picture->width, true);
        if (s.down) compare(y0, y1, picture->height, false);
    }
}

}  // namespace
