#pragma once
// The report's picture: every level's win share against its band along the chart.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/report/LevelReport.h"

struct PlotColour {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const PlotColour&) const = default;
};

namespace winrate_plot {

constexpr int kWidth = 1600;
constexpr int kHeight = 600;
constexpr PlotColour kBackground{255, 255, 255};
constexpr PlotColour kRibbon{205, 228, 246};
constexpr PlotColour kStep{31, 119, 180};
constexpr PlotColour kTime{255, 127, 14};
constexpr PlotColour kBoss{214, 39, 40};
constexpr PlotColour kAverage{40, 40, 40};
constexpr PlotColour kSectionLine{200, 200, 200};
constexpr PlotColour kAxis{0, 0, 0};

// Where a level and a share fall in the picture, for levels 1 … lastLevel.
int xOf(int level, int lastLevel);
int yOf(double share);
PlotColour kindColour(const std::string& kind);

}  // namespace winrate_plot

// Draws the picture and saves it as a PNG; false, with the reason, when it cannot.
bool saveWinratePlot(const std::vector<LevelFigures>& levels, const std::string& path, std::string* error);
