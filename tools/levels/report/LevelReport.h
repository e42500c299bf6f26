#pragma once
// The difficulty report's figures: per level from its report runs and its design row, per
// section, and the training maps; written as report.csv and report.md (no timings, so the same
// runs give the same files).
#include <string>
#include <vector>

#include "tools/levels/DesignTable.h"
#include "tools/levels/calibrate/Bands.h"
#include "tools/sim/RunRecord.h"

struct LevelFigures {
    int level = 0;
    int section = 0;
    std::string kind, goal, colours, board, targets, boss, introduces;
    int limit = 0;
    Band band;
    int runs = 0;
    double winShare = 0;
    double margin = 0;
    bool inBand = false;
    double medianLeft = 0;              // moves or seconds left at a win
    std::vector<double> starShares;     // 0, 1, 2 and 3 stars among the wins
    std::vector<double> lossShares;     // limit, butterfly, no move, cap among all runs
    double meanStars = 0;               // of a win
    int goodWinStars = 0;               // of a win better than three in four
    int wins = 0;
    int winsBeforeFirstSwap = 0;
    int capped = 0;                     // runs ended at the simulator's cap
};

struct TrainingFigures {
    int map = 0;
    int runs = 0;
    double meanScore = 0;
    double meanLight = 0;
};

struct ReportFigures {
    int runsPerLevel = 0;
    uint32_t firstSeed = 0;
    std::vector<LevelFigures> levels;
    std::vector<TrainingFigures> training;
};

// The figures of every row of the level table from the runs (levels and training maps).
std::optional<ReportFigures> reportFigures(const DesignTable& table, const BandSettings& bands,
                                           const std::vector<RunRecord>& runs, uint32_t firstSeed, int runsPerLevel,
                                           std::string* error);
std::string reportCsv(const ReportFigures& figures);
std::string reportMarkdown(const ReportFigures& figures);
