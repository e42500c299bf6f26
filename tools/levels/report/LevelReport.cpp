/*
 * Turns simulated runs into difficulty figures and writes these as CSV or Markdown. reportFigures
 * sorts the runs by level and training map and has levelFigures reduce each level's runs to
 * shares, medians and stars; reportCsv and reportMarkdown then work from the resulting
 * ReportFigures alone. The Markdown additionally sums levels into Group objects by section, kind
 * and stretch of the chart. Divisions by a count go through share() or a check for zero, so levels
 * without runs or wins give zeros rather than invalid numbers.
 */
#include "tools/levels/report/LevelReport.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Format.h"
#include "tools/levels/calibrate/LevelRows.h"

using engine::format;

namespace {

// The order is shared by position: lossShares uses these indexes, and both kWhy and the lost_
// columns of the CSV follow them. A new ending has to be added in the same place in each, and the
// array sizes and loops of 4 have to grow with it.
const char* const kLosses[] = {"limit", "butterfly", "no-move", "cap"};
const char* const kKinds[] = {"step", "time", "boss"};
// Stars needed for the three chest grades, as a first value and a step: 24, 33 and 42 for sections
// of fifteen levels, 15, 21 and 27 for sections of ten.
constexpr int kFifteenLevelGrade = 24, kFifteenLevelGradeStep = 9;
constexpr int kTenLevelGrade = 15, kTenLevelGradeStep = 6;

double share(int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0.0; }

// Takes a copy because it sorts. The values 3, 8, 5 give 5, and 3, 8, 5, 4 give 4.5, the mean of
// the middle two. An empty list gives 0, which readers cannot tell from a real median of 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Goes through the runs once for wins, stars and losses, derives the shares, and then walks the
// star shares for the good win. An empty run list is allowed and leaves the counts and shares at
// zero.
LevelFigures levelFigures(const DesignTable& table, const LevelRow& row, const BandSettings& bands,
                          const std::vector<const RunRecord*>& runs) {
    LevelFigures f;
    f.level = row.level;
    f.section = sectionOf(row.level);
    f.kind = row.kind;
    f.goal = row.goal;
    f.colours = table.cell(row.row, "colours");
    f.board = table.cell(row.row, "board");
    f.targets = table.cell(row.row, "targets");
    f.boss = table.cell(row.row, "boss");
    f.introduces = table.cell(row.row, "introduces");
    f.limit = row.limit;
    f.band = bandOf(bands, row.place);
    f.runs = static_cast<int>(runs.size());
    std::vector<double> left;
    std::vector<int> stars(4, 0), losses(4, 0);
    int starSum = 0;
    for (const RunRecord* run : runs) {
        if (run->end == "won") {
            ++f.wins;
            // What is left of the limit, in seconds on time levels and in moves otherwise: a limit
            // of 30 won in 22 moves leaves 8. Only wins enter the median.
            left.push_back(row.limit - (row.kind == "time" ? run->seconds : run->moves));
            // The clamp guards the index into the four counters; starSum below adds the unclamped
            // number.
            ++stars[static_cast<size_t>(std::clamp(run->stars, 0, 3))];
            starSum += run->stars;
            continue;
        }
        // The comparison adds 0 or 1. An ending that is not in kLosses raises no counter but still
        // counts among the runs.
        for (size_t i = 0; i < 4; ++i) losses[i] += run->end == kLosses[i];
    }
    f.winShare = share(f.wins, f.runs);
    f.margin = shareMargin(f.winShare, f.runs);
    f.inBand = inBand(f.band, f.winShare, f.runs);
    f.medianLeft = median(left);
    for (size_t i = 0; i < 4; ++i) {
        // The two lists have different bases: star shares are parts of the wins, loss shares are
        // parts of the whole number of runs.
        f.starShares.push_back(share(stars[i], f.wins));
        f.lossShares.push_back(share(losses[i], f.runs));
    }
    f.meanStars = share(starSum, f.wins);
    // The stars of the win at the upper quartile: what a section played well once brings.
    double below = 0;
    // Adds the star shares from 0 upwards until three quarters of the wins are covered. Shares of
    // 0.1, 0.3, 0.4 and 0.2 reach 0.1, 0.4 and then 0.8, so a good win has 2 stars. The small
    // tolerance accepts a sum that rounding left just below 0.75. A level never won keeps the
    // default.
    for (int s = 0; s < 4; ++s) {
        below += f.starShares[size_t(s)];
        if (f.wins > 0 && below >= 0.75 - 1e-9) {
            f.goodWinStars = s;
            break;
        }
    }
    for (const RunRecord* run : runs) {
        // Zero moves on a won run means that the level was decided before the player did anything.
        f.winsBeforeFirstSwap += run->end == "won" && run->moves == 0;
        f.capped += run->end == "cap";
    }
    return f;
}

std::string yesNo(bool value) { return value ? "yes" : "no"; }

// Why a level is out of band, in a designer's words: what ends the lost runs, or how much of
// the limit the wins leave.
std::string outOfBandReason(const LevelFigures& f) {
    // Only meant for levels whose inBand is false: whatever is not above the band's upper end is
    // described as too hard. Both callers test inBand first.
    if (f.winShare > f.band.high)
        return format("too easy: wins with %.0f %s of %d left", f.medianLeft, f.kind == "time" ? "s" : "moves", f.limit);
    size_t cause = 0;
    // Picks the largest loss share; the strict comparison keeps the earlier cause on a tie. Shares
    // of 0.5, 0, 0.2 and 0 give "the limit runs out in 50 % of the runs".
    for (size_t i = 1; i < f.lossShares.size(); ++i)
        if (f.lossShares[i] > f.lossShares[cause]) cause = i;
    static const char* const kWhy[] = {"the limit runs out", "the butterfly escapes", "no move is left", "the run is capped"};
    return format("too hard: %s in %.0f %% of the runs (limit %d)", kWhy[cause], 100 * f.lossShares[cause], f.limit);
}

// Running sums over a set of levels, with the means worked out on request. The mean win share
// gives each level the same weight, while the mean stars are weighted by wins: 10 wins at 2.0 and
// 30 wins at 3.0 give 2.75.
struct Group {
    int levels = 0, inBand = 0, wins = 0;
    double shareSum = 0, starSum = 0;
    void add(const LevelFigures& f) {
        ++levels;
        inBand += f.inBand;
        shareSum += f.winShare;
        wins += f.wins;
        starSum += f.meanStars * f.wins;
    }
    double meanShare() const { return share(1, levels) * shareSum; }
    double meanStars() const { return wins ? starSum / wins : 0; }
};

}  // namespace

// Returns nothing when the table's rows cannot be read; error is handed to readLevelRows for the
// reason. The figures follow the order of the table, and runs of a level that has no row there are
// left out.
std::optional<ReportFigures> reportFigures(const DesignTable& table, const BandSettings& bands,
                                           const std::vector<RunRecord>& runs, uint32_t firstSeed, int runsPerLevel,
                                           std::string* error) {
    const auto rows = readLevelRows(table, error);
    if (!rows) return std::nullopt;
    // The lists point into the caller's runs instead of copying them. They are used only within
    // this function, and the figures keep no pointer to a run.
    std::map<int, std::vector<const RunRecord*>> levels, maps;
    // A training number other than 0 marks a training run; the remaining runs belong to their
    // level.
    for (const RunRecord& run : runs) (run.training ? maps[run.training] : levels[run.level]).push_back(&run);
    ReportFigures figures;
    figures.runsPerLevel = runsPerLevel;
    figures.firstSeed = firstSeed;
    // operator[] makes an empty list for a level that was not played, so it still gets an entry
    // with zero runs.
    for (const LevelRow& row : *rows) figures.levels.push_back(levelFigures(table, row, bands, levels[row.level]));
    for (const auto& [map, played] : maps) {
        TrainingFigures t{map, static_cast<int>(played.size()), 0, 0};
        for (const RunRecord* run : played) {
            t.meanScore += run->finalScore;
            t.meanLight += run->light;
        }
        // Until here the two fields hold sums; multiplying by one over the number of runs turns
        // them into means.
        t.meanScore = share(1, t.runs) * t.meanScore;
        t.meanLight = share(1, t.runs) * t.meanLight;
        figures.training.push_back(t);
    }
    return figures;
}

// The header and the row below must keep the same order: 16 values from the first format, then
// four star shares and four loss shares make the 24 columns.
std::string reportCsv(const ReportFigures& figures) {
    std::string text =
        "level,section,kind,goal,colours,board,limit,targets,boss,introduces,band_low,band_high,win_share,margin,"
        "in_band,median_left,stars_0,stars_1,stars_2,stars_3,lost_limit,lost_butterfly,lost_no_move,lost_cap\n";
    for (const LevelFigures& f : figures.levels) {
        text += format("%d,%d,%s,%s,%s,%s,%d,%s,%s,%s,%.3f,%.3f,%.3f,%.3f,%s,%.1f", f.level, f.section, f.kind.c_str(),
                       f.goal.c_str(), f.colours.c_str(), f.board.c_str(), f.limit, f.targets.c_str(), f.boss.c_str(),
                       f.introduces.c_str(), f.band.low, f.band.high, f.winShare, f.margin, yesNo(f.inBand).c_str(),
                       f.medianLeft);
        for (const double s : f.starShares) text += format(",%.3f", s);
        for (const double s : f.lossShares) text += format(",%.3f", s);
        text += "\n";
    }
    return text;
}

std::string reportMarkdown(const ReportFigures& figures) {
    std::string md = "# Level difficulty\n\n";
    // The last seed is the first plus the number of runs minus one: 200 runs from seed 1 are
    // printed as 1-200. Taking at least one run keeps the range from ending before it starts.
    md += format("Each level played %d times (seeds %u-%u) by the simulated player: a new player who always takes the "
                 "hint's move, thinks 2.5 s a move (4 s on time levels) and uses no booster, role or continue. A "
                 "level is in band when its win share lies within its band widened by the share's 95 %% margin (at "
                 "least two points).\n\n",
                 figures.runsPerLevel, figures.firstSeed,
                 figures.firstSeed + static_cast<uint32_t>(std::max(figures.runsPerLevel, 1)) - 1);

    int neverWon = 0, capped = 0, early = 0, outOfBand = 0;
    for (const LevelFigures& f : figures.levels) {
        // A level without runs also has no wins and is counted here.
        neverWon += f.wins == 0;
        capped += f.capped;
        early += f.winsBeforeFirstSwap;
        outOfBand += !f.inBand;
    }
    md += format("Levels never won: %d. Runs ended at the cap: %d. Runs won before the first swap: %d. Levels out "
                 "of band: %d.\n\n",
                 neverWon, capped, early, outOfBand);

    // The ordered map hands the sections out in ascending order, which the rise from one section
    // to the next depends on.
    std::map<int, Group> sections;
    std::map<std::string, Group> kinds;
    for (const LevelFigures& f : figures.levels) {
        sections[f.section].add(f);
        kinds[f.kind].add(f);
    }
    md += "## Sections\n\nChests: whether a player who wins every level of the section once, each at its mean stars "
          "of a win (rounded), opens the section's three chest grades; and whether one who plays the section well "
          "once, each level won as well as the best quarter of the wins, does. Rise: how far the mean win share "
          "lies above the section before.\n\n"
          "| section | levels | in band | mean win share | rise | mean stars of a win | stars at those wins | chests | "
          "stars at good wins | chests |\n"
          "|---|---|---|---|---|---|---|---|---|---|\n";
    // No mean share is negative, so −1 marks that there is no section before; the first row's rise
    // stays blank.
    double before = -1;
    for (const auto& [section, group] : sections) {
        int stars = 0, good = 0;
        for (const LevelFigures& f : figures.levels) {
            if (f.section != section || f.wins == 0) continue;
            // Rounded level by level before summing, because a single win brings whole stars:
            // means of 2.4 and 2.6 count as 2 and 3. Levels never won add nothing to either total.
            stars += static_cast<int>(std::lround(f.meanStars));
            good += f.goodWinStars;
        }
        // Sections that end at level 780 or earlier use the grades for fifteen levels, later ones
        // the grades for ten.
        const bool fifteen = sectionEnd(section) <= 780;
        auto chests = [fifteen](int total) {
            std::string text;
            for (int grade = 0; grade < 3; ++grade) {
                // For fifteen levels and a total of 35 stars the cell reads "24:yes 33:yes 42:no".
                const int needed = fifteen ? kFifteenLevelGrade + kFifteenLevelGradeStep * grade
                                           : kTenLevelGrade + kTenLevelGradeStep * grade;
                text += (grade ? " " : "") + format("%d:%s", needed, yesNo(total >= needed).c_str());
            }
            return text;
        };
        const std::string rise = before < 0 ? "" : format("%+.3f", group.meanShare() - before);
        before = group.meanShare();
        md += format("| %d | %d | %d | %.3f | %s | %.2f | %d | %s | %d | %s |\n", section, group.levels, group.inBand,
                     group.meanShare(), rise.c_str(), group.meanStars(), stars, chests(stars).c_str(), good,
                     chests(good).c_str());
    }

    md += "\n## Along the chart\n\n| sections | levels | in band | mean win share | mean stars of a win |\n"
          "|---|---|---|---|---|\n";
    // The ranges are constants and include both ends. A row is printed even when no level falls
    // into it, with zeros.
    for (const auto& [first, last] : {std::pair{1, 10}, {11, 30}, {31, 54}}) {
        Group group;
        for (const LevelFigures& f : figures.levels)
            if (f.section >= first && f.section <= last) group.add(f);
        md += format("| %d-%d | %d | %d | %.3f | %.2f |\n", first, last, group.levels, group.inBand, group.meanShare(),
                     group.meanStars());
    }
    md += "\n## In band by kind\n\n| kind | levels | in band |\n|---|---|---|\n";
    // Goes by kKinds rather than by the map's content, so the three rows come in this order, and a
    // kind without levels is shown with zeros.
    for (const char* kind : kKinds)
        md += format("| %s | %d | %d |\n", kind, kinds[kind].levels, kinds[kind].inBand);

    md += "\n## Levels out of band\n\n";
    int out = 0;
    for (const LevelFigures& f : figures.levels) {
        if (f.inBand) continue;
        // The counter doubles as a flag: the table head is written with the first level found, and
        // "None." stands in its place when there was none.
        if (!out++) md += "| level | kind | goal | win share | band | reason |\n|---|---|---|---|---|---|\n";
        md += format("| %d | %s | %s | %.3f | %.3f-%.3f | %s |\n", f.level, f.kind.c_str(), f.goal.c_str(), f.winShare,
                     f.band.low, f.band.high, outOfBandReason(f).c_str());
    }
    if (!out) md += "None.\n";

    md += "\n## Every level\n\n| level | kind | goal | win share | band | mean stars of a win | stars of a good win | "
          "note |\n|---|---|---|---|---|---|---|---|\n";
    // Repeats the levels listed above among the others; the note is blank for a level in band and
    // holds the same reason as before for one out of band.
    for (const LevelFigures& f : figures.levels)
        md += format("| %d | %s | %s | %.2f | %.2f-%.2f | %.2f | %d | %s |\n", f.level, f.kind.c_str(), f.goal.c_str(),
                     f.winShare, f.band.low, f.band.high, f.meanStars, f.goodWinStars,
                     f.inBand ? "" : outOfBandReason(f).c_str());

    md += "\n## Training maps\n\n| map | runs | mean score | mean light |\n|---|---|---|---|\n";
    // Sums the maps' means, so in the closing average a map counts once, however many runs it had.
    // The closing line is left out without training runs, which also avoids dividing by zero.
    double light = 0;
    for (const TrainingFigures& t : figures.training) {
        md += format("| %d | %d | %.0f | %.1f |\n", t.map, t.runs, t.meanScore, t.meanLight);
        light += t.meanLight;
    }
    if (!figures.training.empty())
        md += format("\nMean light of a training game: %.1f\n", light / static_cast<double>(figures.training.size()));
    return md;
}
