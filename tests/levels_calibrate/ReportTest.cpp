// The report of a fake result set of three levels: golden report.csv and report.md lines, and the
// picture's size, ribbon and dots.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "tests/support/Harness.h"
#include "tools/levels/report/LevelReport.h"
#include "tools/levels/report/WinratePlot.h"

namespace {

// Builds one small result set by hand and checks what the report code makes of it as CSV, as
// Markdown and as a picture. The table, the bands and the runs are three separate inputs that
// figures() joins into one ReportFigures, and each test asks for its own copy. The text tests cut
// the output into lines and compare these with fixed ones, while the picture test saves a PNG,
// loads it back and reads single pixels. A changed run, band or table row therefore needs new
// numbers in the expected lines and in the pixel positions.
const std::string kTable =
    "level,kind,goal,board,colours,limit,targets,pieces,refill,boss,stars,props,seed,auto,introduces,note\n"
    "1,step,collect,@lesson_1,FishRed;FishGreen,20,FishRed:15,,,,1000;2500;4000,,1,,FishRed,\n"
    "2,time,collect,round_8,FishRed;FishBlue,90,FishBlue:30,,,,900;1800;3000,,2,stars,,\n"
    "3,boss,boss,square_9,FishRed;FishBlue,30,FishRed,,,Boss_1;1;40,700;1400;2100,,3,limit,Seagrass,\n";

// One score fills both score fields of the record, so these runs cannot show a mix-up between the
// two. Only the training games pass a light.
RunRecord run(int level, int training, uint32_t seed, const char* end, int moves, double seconds, int score, int stars,
              int light = 0) {
    return {level, training, seed, end, moves, seconds, score, score, stars, light};
}

// Level 1 wins all four runs; level 2 wins one of four and loses the rest three ways; level 3
// wins two. Training map 1 plays twice.
std::vector<RunRecord> fakeRuns() {
    // Levels 1 and 3 count moves and leave the seconds at 0, while level 2 is timed. The training
    // games have level 0 and carry their map number in the second argument.
    return {run(1, 0, 1001, "won", 10, 0, 3000, 2),        run(1, 0, 1002, "won", 12, 0, 4500, 3),
            run(1, 0, 1003, "won", 15, 0, 2600, 2),        run(1, 0, 1004, "won", 9, 0, 800, 0),
            run(2, 0, 1001, "won", 20, 61.5, 2000, 2),     run(2, 0, 1002, "limit", 25, 90, 500, 0),
            run(2, 0, 1003, "butterfly", 5, 20, 100, 0),   run(2, 0, 1004, "cap", 40, 90, 700, 0),
            run(3, 0, 1001, "won", 24, 0, 1500, 2),        run(3, 0, 1002, "won", 28, 0, 750, 1),
            run(3, 0, 1003, "limit", 30, 0, 300, 0),       run(3, 0, 1004, "no-move", 11, 0, 200, 0),
            run(0, 1, 1001, "limit", 60, 0, 40000, 3, 50), run(0, 1, 1002, "limit", 60, 0, 30000, 3, 61)};
}

// Each level lands in a different band: level 1 in the lesson band, level 2 in that of section
// one, and level 3, a boss, in 0.40 to 0.60. With win shares of 1, 0.25 and 0.5 only level 2 falls
// outside.
BandSettings testBands() {
    BandSettings bands;
    bands.lessonLevels = {1};
    bands.lesson = {0.95, 1.0};
    bands.sectionOne = {0.9, 1.0};
    bands.sectionOneBoss = {0.4, 0.6};
    return bands;
}

// ASSERT needs a void function, so a failure is recorded with EXPECT and an empty result goes back
// to the test.
ReportFigures figures() {
    std::string error;
    const auto table = DesignTable::parse(kTable, &error);
    EXPECT_TRUE(table) << error;
    // 1001 and 4 match the seeds of the level runs, 1001 to 1004.
    auto result = reportFigures(*table, testBands(), fakeRuns(), 1001, 4, &error);
    EXPECT_TRUE(result) << error;
    return result.value_or(ReportFigures{});
}

// Keeps empty lines but drops any text after the last newline, so a report whose last line is not
// ended would come out one line short.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The complete list is compared, so header, row order and the absence of a training row all count.
// Level 1 won with 10, 8, 5 and 11 of its 20 moves left, which gives the median 9.0. Star shares
// are taken over wins and loss shares over all runs: level 2's single win makes stars_2 1.000,
// while each of its three losses is 0.250. Level 3's margin is 1.96 times the root of 0.5 * 0.5 /
// 4, or 0.490.
TEST(Report, CsvLines) {
    EXPECT_EQ(linesOf(reportCsv(figures())),
              (std::vector<std::string>{
                  "level,section,kind,goal,colours,board,limit,targets,boss,introduces,band_low,band_high,win_share,"
                  "margin,in_band,median_left,stars_0,stars_1,stars_2,stars_3,lost_limit,lost_butterfly,lost_no_move,"
                  "lost_cap",
                  "1,1,step,collect,FishRed;FishGreen,@lesson_1,20,FishRed:15,,FishRed,0.950,1.000,1.000,0.020,yes,9.0,"
                  "0.250,0.000,0.500,0.250,0.000,0.000,0.000,0.000",
                  "2,1,time,collect,FishRed;FishBlue,round_8,90,FishBlue:30,,,0.900,1.000,0.250,0.424,no,28.5,0.000,"
                  "0.000,1.000,0.000,0.250,0.250,0.000,0.250",
                  "3,1,boss,boss,FishRed;FishBlue,square_9,30,FishRed,Boss_1;1;40,Seagrass,0.400,0.600,0.500,0.490,yes,"
                  "4.0,0.000,0.500,0.500,0.000,0.250,0.000,0.250,0.000",
              }));
}

TEST(Report, MarkdownLines) {
    const std::vector<std::string> lines = linesOf(reportMarkdown(figures()));
    // Compares whole lines but not their position, so the order of the report's tables is left
    // open here.
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // Section 1 of three levels: 6 stars at the rounded mean stars of a win (1.75, 2 and 1.5), and
    // 6 at their upper-quartile wins (2, 2 and 2).
    EXPECT_TRUE(has("| 1 | 3 | 2 | 0.583 |  | 1.71 | 6 | 24:no 33:no 42:no | 6 | 24:no 33:no 42:no |"));
    EXPECT_TRUE(has("Levels never won: 0. Runs ended at the cap: 1. Runs won before the first swap: 0. Levels out of "
                    "band: 1."));
    EXPECT_TRUE(has("| 1-10 | 3 | 2 | 0.583 | 1.71 |"));
    // A range without levels still prints its row, with zeros for the means.
    EXPECT_TRUE(has("| 11-30 | 0 | 0 | 0.000 | 0.00 |"));
    EXPECT_TRUE(has("| time | 1 | 0 |"));
    // Limit, butterfly and cap each took a quarter of level 2's runs, and the limit is the one
    // named.
    EXPECT_TRUE(has("| 2 | time | collect | 0.250 | 0.900-1.000 | too hard: the limit runs out in 25 % of the runs "
                    "(limit 90) |"));
    EXPECT_TRUE(has("| 2 | time | collect | 0.25 | 0.90-1.00 | 2.00 | 2 | too hard: the limit runs out in 25 % of the "
                    "runs (limit 90) |"));
    EXPECT_TRUE(has("| 1 | step | collect | 1.00 | 0.95-1.00 | 1.75 | 2 |  |"));
    // Means of the two training games: (40000 + 30000) / 2 and (50 + 61) / 2.
    EXPECT_TRUE(has("| 1 | 2 | 35000 | 55.5 |"));
    EXPECT_TRUE(has("Mean light of a training game: 55.5"));
    EXPECT_EQ(reportMarkdown(figures()), reportMarkdown(figures())) << "nothing in it changes between runs";
}

using ReportPicture = HarnessTest;

TEST_F(ReportPicture, TheRibbonAndTheDotsHaveTheirColours) {
    const std::string path = writablePath() + "winrate.png";
    std::string error;
    const ReportFigures report = figures();
    ASSERT_TRUE(saveWinratePlot(report.levels, path, &error)) << error;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // In RGBA32 the bytes lie in the order red, green, blue, alpha on any machine, which the pixel
    // reader below depends on.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 1600);
    EXPECT_EQ(picture->h, 600);
    const auto pixel = [&picture](int x, int y) {
        // Rows are stepped by pitch, not by width * 4, because SDL may pad them.
        const auto* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
        return PlotColour{p[0], p[1], p[2]};
    };
    using namespace winrate_plot;
    // Level 2's band (0.90 … 1.00) above its dot at 0.25 and the average.
    EXPECT_EQ(pixel(xOf(2, 3), yOf(0.97)), kRibbon);
    EXPECT_EQ(pixel(xOf(1, 3), yOf(1.0)), kStep) << "an in-band dot is filled";
    // 0.5 is also inside level 3's own band, so this shows the dot painted over the ribbon.
    EXPECT_EQ(pixel(xOf(3, 3), yOf(0.5)), kBoss);
    EXPECT_EQ(pixel(xOf(2, 3), yOf(0.25)), kBackground) << "an out-of-band dot is hollow";
    // Four pixels right of the centre lies on the ring, which has the colour of a time level.
    EXPECT_EQ(pixel(xOf(2, 3) + 4, yOf(0.25)), kTime);
}

}  // namespace
