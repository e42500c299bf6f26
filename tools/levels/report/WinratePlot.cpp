/*
 * Draws the win share chart into a surface in memory and saves it as a PNG. saveWinratePlot owns
 * the surface and the fonts and hands them to drawPlot, which paints from back to front through
 * Canvas. Positions come from xOf and yOf, so the ribbon, average line and dots share one scale.
 * The levels must come in ascending order, because the last one sets the scale and neighbours set
 * the ribbon's edges.
 */
#include "tools/levels/report/WinratePlot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Format.h"
#include "tools/levels/calibrate/Bands.h"

using namespace winrate_plot;

namespace {

// The margins leave a plot area of 1500 by 500 pixels in the 1600 by 600 picture.
constexpr int kLeft = 80, kRight = 20, kTop = 40, kBottom = 60;
constexpr int kDotRadius = 4;
constexpr int kAverageWindow = 15;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Borrows the surface, which must outlive the canvas. Shapes are all built from rect, and SDL
// clips what falls outside the surface.
class Canvas {
public:
    explicit Canvas(SDL_Surface* surface) : surface_(surface) {}

    void rect(int x, int y, int w, int h, PlotColour c) {
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(surface_, &r, SDL_MapRGB(surface_->format, c.r, c.g, c.b));
    }
    // An even thickness leans left and up: 2 at x = 10 covers columns 9 and 10.
    void dot(int x, int y, int thickness, PlotColour c) { rect(x - thickness / 2, y - thickness / 2, thickness, thickness, c); }
    void line(int x0, int y0, int x1, int y1, int thickness, PlotColour c) {
        // One dot per pixel of the longer side leaves no gaps: (0,0) to (4,2) takes five dots.
        // Equal end points give zero steps and a single dot, without dividing by zero.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const double t = steps ? static_cast<double>(i) / steps : 0;
            dot(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)),
                thickness, c);
        }
    }
    // A filled disc, or a ring for a hollow one.
    void disc(int cx, int cy, int radius, bool filled, PlotColour c) {
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x) {
                // Squared distances spare the root. With radius 4 a disc takes d up to 16 and a
                // ring only 9 to 16, so what lies beneath shows through the middle.
                const int d = x * x + y * y;
                if (d <= radius * radius && (filled || d >= (radius - 1) * (radius - 1))) rect(cx + x, cy + y, 1, 1, c);
            }
    }
    // Text with its anchor: 0 left, 1 centred, 2 right of x; centred on y.
    void text(TTF_Font* font, const std::string& text, int x, int y, int anchor, PlotColour c) {
        if (!font) return;
        SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255}), SDL_FreeSurface);
        if (!rendered) return;
        // A label 40 pixels wide moves left by 0, 20 or 40 for anchors 0, 1 and 2.
        SDL_Rect to{x - anchor * rendered->w / 2, y - rendered->h / 2, rendered->w, rendered->h};
        SDL_BlitSurface(rendered.get(), nullptr, surface_, &to);
    }

private:
    SDL_Surface* surface_;
};

// Opens both text sizes and closes them when it goes out of scope. A failure leaves null pointers,
// which the caller must check.
struct Fonts {
    Fonts() {
        if (!TTF_WasInit() && TTF_Init() != 0) return;
        initialised = true;
        small = TTF_OpenFont(kFont, 11);
        normal = TTF_OpenFont(kFont, 15);
    }
    ~Fonts() {
        if (small) TTF_CloseFont(small);
        if (normal) TTF_CloseFont(normal);
    }
    bool initialised = false;
    TTF_Font* small = nullptr;
    TTF_Font* normal = nullptr;
};

// Later shapes cover earlier ones, so the order of the blocks matters: ribbon, section lines,
// axes, average, then dots.
void drawPlot(Canvas& canvas, const std::vector<LevelFigures>& levels, const Fonts& fonts) {
    canvas.rect(0, 0, kWidth, kHeight, kBackground);
    const int last = levels.empty() ? 1 : levels.back().level;
    // The band as a ribbon: each level's band over the columns nearest to it.
    for (size_t i = 0; i < levels.size(); ++i) {
        // Neighbouring levels compute the same midpoint, so one ribbon piece ends where the next
        // begins. Centres at 100 and 110 meet at 105. The first and last levels have no outer
        // neighbour and stop at their own column.
        const int from = i == 0 ? xOf(levels[i].level, last) : (xOf(levels[i - 1].level, last) + xOf(levels[i].level, last)) / 2;
        const int to = i + 1 == levels.size() ? xOf(levels[i].level, last) + 1
                                              : (xOf(levels[i].level, last) + xOf(levels[i + 1].level, last)) / 2;
        // Rows count downwards, so the high end of the band is the smaller y. The extra row below
        // keeps a band of no height visible.
        const int top = yOf(levels[i].band.high), bottom = yOf(levels[i].band.low);
        canvas.rect(from, top, std::max(1, to - from), bottom - top + 1, kRibbon);
    }
    // Section ends and their numbers.
    int previous = 0;
    // A section gets its line and number only if its last level is on the chart; an unfinished one
    // at the end stays unlabelled.
    for (int section = 1; sectionEnd(section) <= last; ++section) {
        const int x = xOf(sectionEnd(section), last);
        canvas.line(x, kTop, x, kHeight - kBottom, 1, kSectionLine);
        const int middle = (xOf(previous + 1, last) + x) / 2;
        canvas.text(fonts.small, std::to_string(section), middle, kHeight - kBottom + 12, 1, kAxis);
        previous = sectionEnd(section);
    }
    // Axes labelled in shares.
    for (int tenth = 0; tenth <= 10; tenth += 2) {
        const int y = yOf(tenth / 10.0);
        canvas.line(kLeft - 6, y, kLeft, y, 1, kAxis);
        canvas.text(fonts.small, engine::format("%.1f", tenth / 10.0), kLeft - 10, y, 2, kAxis);
    }
    canvas.line(kLeft, kTop, kLeft, kHeight - kBottom, 1, kAxis);
    canvas.line(kLeft, kHeight - kBottom, kWidth - kRight, kHeight - kBottom, 1, kAxis);
    canvas.text(fonts.normal, "win share", 12, kTop - 20, 0, kAxis);
    canvas.text(fonts.normal, "section", (kLeft + kWidth - kRight) / 2, kHeight - kBottom + 34, 1, kAxis);
    canvas.text(fonts.normal, "step", kWidth - 260, kTop - 20, 0, kStep);
    canvas.text(fonts.normal, "time", kWidth - 200, kTop - 20, 0, kTime);
    canvas.text(fonts.normal, "boss", kWidth - 140, kTop - 20, 0, kBoss);
    canvas.text(fonts.normal, "hollow: out of band", kWidth - 500, kTop - 20, 0, kAxis);
    // The moving average over 15 levels centred on each.
    int lastX = -1, lastY = -1;
    for (size_t i = 0; i < levels.size(); ++i) {
        // The index is unsigned, so it is compared before subtracting. Index 20 averages indices
        // 13 to 27, while index 3 has only 0 to 10.
        const size_t from = i >= kAverageWindow / 2 ? i - kAverageWindow / 2 : 0;
        const size_t to = std::min(levels.size(), i + kAverageWindow / 2 + 1);
        double sum = 0;
        for (size_t j = from; j < to; ++j) sum += levels[j].winShare;
        // Dividing by the levels really summed keeps the shorter windows at both ends from sinking
        // towards zero.
        const int x = xOf(levels[i].level, last), y = yOf(sum / static_cast<double>(to - from));
        if (lastX >= 0) canvas.line(lastX, lastY, x, y, 2, kAverage);
        lastX = x;
        lastY = y;
    }
    for (const LevelFigures& f : levels)
        canvas.disc(xOf(f.level, last), yOf(f.winShare), kDotRadius, f.inBand, kindColour(f.kind));
}

}  // namespace

namespace winrate_plot {

// The inset of one dot radius keeps the end dots inside the plot: level 1 lies at 84 and the last
// level at 1576. A chart with a single level uses 84.
int xOf(int level, int lastLevel) {
    const double t = lastLevel > 1 ? static_cast<double>(level - 1) / (lastLevel - 1) : 0;
    return kLeft + kDotRadius + static_cast<int>(std::lround(t * (kWidth - kLeft - kRight - 2 * kDotRadius)));
}

// Shares outside 0 to 1 are held at the edge. Share 0 lies at row 540, 0.25 at 415 and 1 at 40.
int yOf(double share) {
    return kHeight - kBottom - static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * (kHeight - kTop - kBottom)));
}

// Any kind other than time or boss gets the step colour, an unknown one included.
PlotColour kindColour(const std::string& kind) {
    if (kind == "time") return kTime;
    if (kind == "boss") return kBoss;
    return kStep;
}

}  // namespace winrate_plot

bool saveWinratePlot(const std::vector<LevelFigures>& levels, const std::string& path, std::string* error) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    if (!surface) {
        *error = std::string("cannot make the picture: ") + SDL_GetError();
        return false;
    }
    const Fonts fonts;
    // Both sizes are required, so a missing font gives an error and no picture without labels.
    if (!fonts.small || !fonts.normal) {
        *error = std::string("cannot open the font ") + kFont;
        return false;
    }
    Canvas canvas(surface.get());
    drawPlot(canvas, levels, fonts);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}
