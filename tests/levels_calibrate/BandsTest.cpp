// The bands of the chart from the shipped bands.json, and the in-band test with its margin.
#include <gtest/gtest.h>

#include "tools/levels/calibrate/Bands.h"

namespace {

BandSettings shipped() {
    std::string error;
    // The path starts at the source directory given by the build, so the test does not depend on
    // the folder it is run from.
    const auto settings = BandSettings::read(std::string(MARIVELL_SOURCE_DIR) + "/assets/levels/design/bands.json", &error);
    EXPECT_TRUE(settings) << error;
    // A failed read is already reported above; default settings let the calling test go on without
    // touching an empty optional.
    return settings.value_or(BandSettings{});
}

TEST(Bands, SectionsCountFifteenLevelsThenTen) {
    EXPECT_EQ(sectionOf(1), 1);
    EXPECT_EQ(sectionOf(15), 1);
    EXPECT_EQ(sectionOf(16), 2);
    // 52 sections of 15 levels end at 780; from 781 on a section has 10, so 800 closes section 54.
    EXPECT_EQ(sectionOf(780), 52);
    EXPECT_EQ(sectionOf(781), 53);
    EXPECT_EQ(sectionOf(790), 53);
    EXPECT_EQ(sectionOf(791), 54);
    EXPECT_EQ(sectionOf(800), 54);
    EXPECT_EQ(sectionEnd(1), 15);
    EXPECT_EQ(sectionEnd(53), 790);
    EXPECT_EQ(sectionEnd(54), 800);
}

TEST(Bands, OfLevels) {
    const BandSettings bands = shipped();
    // The centre falls in a straight line from 0.88 in section 2 to 0.35 in section 54: 0.53 over
    // 52 steps.
    EXPECT_DOUBLE_EQ(sectionCentre(bands, 2), 0.88);
    EXPECT_DOUBLE_EQ(sectionCentre(bands, 54), 0.35);
    // Section 28 is 26 steps after section 2, which gives 0.88 − 0.265 = 0.615.
    const double c28 = 0.88 - 0.53 * 26 / 52;   // section 28, levels 406-420
    const double c29 = 0.88 - 0.53 * 27 / 52;
    const struct {
        const char* name;
        // The flags are, in order, a level that introduces a kind and a level that follows a boss.
        LevelPlace place;
        double low, high;
    } cases[] = {
        {"lesson level", {3, "step", true, false}, 0.95, 1.0},
        {"lesson level 5", {5, "step", false, false}, 0.95, 1.0},
        {"section 1", {7, "time", false, false}, 0.90, 1.0},
        {"section 1's boss", {15, "boss", false, false}, 0.80, 1.0},
        {"after the first boss", {16, "step", false, true}, 0.88, 1.0},
        {"booster lesson", {32, "step", false, false}, 0.88 - 0.53 / 52, 1.0},
        {"step level", {410, "step", false, false}, c28 - 0.10, c28 + 0.10},
        {"time level", {411, "time", false, false}, c28 - 0.10, c28 + 0.10},
        {"boss level", {420, "boss", false, false}, c28 - 0.20, c28},
        {"introduces a kind", {412, "step", true, false}, c28, c28 + 0.15},
        {"after a boss", {421, "time", false, true}, c29, c29 + 0.15},
        {"section 53 of ten levels", {785, "step", false, false}, 0.88 - 0.53 * 51 / 52 - 0.10, 0.88 - 0.53 * 51 / 52 + 0.10},
        {"the 20 % floor, section 54's boss", {800, "boss", false, false}, 0.20, 0.35},
        {"section 54's step", {795, "step", false, false}, 0.25, 0.45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Band band = bandOf(bands, c.place);
        // Bands are cut to between 0.20 and 1.0: the boss of section 54 would start at 0.35 − 0.20
        // = 0.15 and is raised to 0.20.
        EXPECT_NEAR(band.low, c.low, 1e-9);
        EXPECT_NEAR(band.high, c.high, 1e-9);
    }
}

TEST(Bands, InBandWithTheMargin) {
    const Band band{0.40, 0.60};
    const struct {
        double share;
        int runs;
        bool in;
    } cases[] = {
        {0.50, 100, true},   {0.60, 100, true},  {0.69, 100, true},  // 0.69: margin 0.0906
        {0.71, 100, false},  {0.31, 100, true},  {0.29, 100, false},
        {0.615, 10000, true}, {0.625, 10000, false},   // the margin is at least two points
    };
    // The margin widens the band on both sides. Over 100 runs 0.69 is within 0.60 + 0.0906, while
    // 0.71 has a margin of 0.089 and is outside.
    for (const auto& c : cases) EXPECT_EQ(inBand(band, c.share, c.runs), c.in) << c.share << " over " << c.runs;
    EXPECT_NEAR(shareMargin(0.5, 100), 0.098, 1e-9);
    // With every run won the computed margin would be 0, so the minimum of 0.02 applies.
    EXPECT_DOUBLE_EQ(shareMargin(1.0, 100), 0.02);
}

TEST(Bands, ADamagedFileIsRefused) {
    std::string error;
    EXPECT_FALSE(BandSettings::parse("[]", &error));
    EXPECT_FALSE(BandSettings::parse("{\"floor\": 20}", &error));
    // The floor is present, so the error names the first thing that is missing.
    EXPECT_EQ(error, "bands: missing or bad \"centre\"");
}

}  // namespace
