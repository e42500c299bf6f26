/*
 * Checks two pure helpers of the desktop build: the colour that stands in for a picture, chosen
 * from its name, and the conversion between design coordinates and output pixels, with the window
 * size that goes with it. The colour tests compare results with each other more than with fixed
 * values, so shades can be tuned as long as names stay distinguishable.
 */
#include <gtest/gtest.h>

#include "desktop/PlaceholderColor.h"
#include "desktop/ViewMapping.h"

using engine::Color3B;

namespace {

TEST(PlaceholderColorTest, FishNamesGiveTheirOwnColour) {
    const Color3B red = placeholderColor("red"), blue = placeholderColor("blue"), white = placeholderColor("white");
    // Full words, capitals and single letters between dashes all count as colours, whatever
    // prefix, suffix or extension surrounds them.
    const std::vector<std::pair<std::string, Color3B>> cases = {
        {"fish-red.png", red},           {"FishRed", red},          {"fish-sick-r-remove.csb", red},
        {"fish_blue_2.png", blue},       {"fish-frozen-b-remove", blue}, {"game-fish-white.png", white},
        {"fish-r-body.png", red},        {"game-fish-b-sick.png", blue},
    };
    for (const auto& [name, colour] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(placeholderColor(name), colour);
    }
    // Loose bounds, so that "red" really looks red and "blue" blue; the comparisons above would
    // also pass with the wrong hues.
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 100);
    EXPECT_GT(blue.b, 200);
}

TEST(PlaceholderColorTest, FishMarksAndTheColourBombStandApartFromEveryFishColour) {
    std::vector<Color3B> fish;
    for (const char* colour : {"red", "green", "blue", "yellow", "purple", "white"})
        fish.push_back(placeholderColor(colour));
    const std::vector<std::string> others = {"fish-mark-line-h.png", "fish-mark-sad.png", "fish-mark-colourful.png",
                                             "fish-mark-frozen.png", "fish-mark-paralysis.png",
                                             "fish-starfish-body.png"};
    for (const std::string& name : others) {
        SCOPED_TRACE(name);
        for (const Color3B& colour : fish) EXPECT_NE(placeholderColor(name), colour);
    }
    EXPECT_NE(placeholderColor("fish-mark-sad.png"), placeholderColor("fish-mark-frozen.png"));
    EXPECT_EQ(placeholderColor("fish-mark-line-h.png"), placeholderColor("fish-mark-bomb.png"))
        << "the special marks differ by shape";
}

TEST(PlaceholderColorTest, OtherNamesGetASteadyColourOfTheirOwn) {
    EXPECT_EQ(placeholderColor("button-play.png"), placeholderColor("button-play.png"));
    EXPECT_NE(placeholderColor("button-play.png"), placeholderColor("button-close.png"));
    // A letter alone is a colour only in a fish name.
    EXPECT_NE(placeholderColor("icon-r.png"), placeholderColor("red"));
}

TEST(ViewMappingTest, TheVisibleRectFillsTheOutputWithYFlipped) {
    ViewMapping m;
    // The output has half the design size, and the origin is off zero to show it is subtracted: x
    // = 394 gives (394 - 10) / 2 = 192. Design y grows upwards and pixel y downwards, so y = 0
    // lands on 683.
    m.visible = engine::Rect(10, 0, 768, 1366);
    m.pixelWidth = 384;
    m.pixelHeight = 683;
    EXPECT_TRUE(m.toPixels({10, 0}).equals({0, 683}));
    EXPECT_TRUE(m.toPixels({778, 1366}).equals({384, 0}));
    EXPECT_TRUE(m.toPixels({394, 683}).equals({192, 341.5f}));
    EXPECT_TRUE(m.toDesign(192, 341.5f).equals({394, 683}, 1e-3f));
}

TEST(ViewMappingTest, TheWindowKeepsTheFrameShapeAndFitsTheScreen) {
    // The height limits here: 1080 * 1080 / 1920 = 607.5, cut down to 607. The last case works the
    // same way, 1125 * 1000 / 2436 = 461.8 giving 461.
    EXPECT_EQ(fitWindow({1080, 1920}, {1920, 1080}), engine::Size(607, 1080));
    EXPECT_EQ(fitWindow({1080, 1920}, {4000, 4000}), engine::Size(1080, 1920));   // never enlarged
    EXPECT_EQ(fitWindow({1125, 2436}, {1000, 1000}), engine::Size(461, 1000));
}

}  // namespace
