#pragma once
// The bands of win shares the levels aim at, read from the design folder's bands.json, and the
// in-band test of a measured share.
#include <optional>
#include <string>
#include <vector>

// What decides a level's band: its place on the chart and what it brings.
struct LevelPlace {
    int level = 0;                 // 1 … 800
    std::string kind;              // step, time or boss
    bool introduces = false;       // a new kind of piece comes with it
    bool afterBoss = false;        // the level before it is a boss level
};

struct Band {
    double low = 0;    // shares, 0 … 1
    double high = 1;
    double centre() const { return (low + high) / 2; }
};

// A band around the section's centre: from centre − below to centre + above.
struct BandOffsets {
    double below = 0;
    double above = 0;
};

struct BandSettings {
    int firstSection = 2;   // the centre falls linearly from this section's share …
    double firstShare = 0.88;
    int lastSection = 54;   // … to this one's
    double lastShare = 0.35;
    std::vector<int> lessonLevels;
    Band lesson;
    std::vector<int> boosterLessonLevels;   // banded as levels that introduce a kind
    Band sectionOne;
    Band sectionOneBoss;
    BandOffsets stepAndTime;
    BandOffsets boss;
    BandOffsets introducing;
    double floor = 0.2;

    // Nothing, with the reason, on a damaged or incomplete file.
    static std::optional<BandSettings> parse(const std::string& json, std::string* error);
    static std::optional<BandSettings> read(const std::string& path, std::string* error);
};

// The section of a level, 1 … 54: fifteen levels a section, the last two of ten.
int sectionOf(int level);
// The last level of a section.
int sectionEnd(int section);
// The centre share of a section from the second one on.
double sectionCentre(const BandSettings& settings, int section);
Band bandOf(const BandSettings& settings, const LevelPlace& place);

// The 95 % margin of a share measured over `runs` runs, at least two points.
double shareMargin(double share, int runs);
bool inBand(const Band& band, double share, int runs);
