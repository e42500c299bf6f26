#include "desktop/Options.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace {

bool parseLong(const std::string& text, long* out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc() && ptr == end;
}

// "WxH" with two positive whole numbers.
bool parseDevice(const std::string& text, engine::Size* out) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long w = 0, h = 0;
    if (!parseLong(text.substr(0, x), &w) || !parseLong(text.substr(x + 1), &h)) return false;
    if (w <= 0 || h <= 0 || w > 20000 || h > 20000) return false;
    *out = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

constexpr long kLastLevelNumber = 800;

// The level number of --level, as the map numbers it.
bool parseLevel(const std::string& text, int* out) {
    long n = 0;
    if (!parseLong(text, &n) || n < 1 || n > kLastLevelNumber) return false;
    *out = static_cast<int>(n);
    return true;
}

// Any 32-bit unsigned number: the random device's own range.
bool parseSeed(const std::string& text, std::optional<uint32_t>* out) {
    long n = 0;
    if (!parseLong(text, &n) || n < 0 || n > static_cast<long>(UINT32_MAX)) return false;
    *out = static_cast<uint32_t>(n);
    return true;
}

}  // namespace

std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& args, std::string* error) {
    DesktopOptions options;
    auto fail = [&](const std::string& message) -> std::optional<DesktopOptions> {
        if (error) *error = message;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        std::string* textValue = nullptr;
        if (arg == "--screenshot") textValue = &options.screenshot;
        else if (arg == "--assets") textValue = &options.assets;
        else if (arg == "--settings") textValue = &options.settings;
        else if (arg == "--data") textValue = &options.data;
        else if (arg == "--language") textValue = &options.language;
        else if (arg == "--show") textValue = &options.show;
        else if (arg != "--frames" && arg != "--device" && arg != "--level" && arg != "--seed") return fail("unknown option " + arg);

        if (i + 1 >= args.size() || args[i + 1].empty()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (textValue) {
            *textValue = value;
        } else if (arg == "--frames") {
            if (!parseLong(value, &options.frames) || options.frames <= 0)
                return fail("--frames needs a positive number, not \"" + value + "\"");
        } else if (arg == "--level") {
            if (!parseLevel(value, &options.level)) return fail("--level needs a level number 1 … 800, not \"" + value + "\"");
        } else if (arg == "--seed") {
            if (!parseSeed(value, &options.seed)) return fail("--seed needs a number 0 … 4294967295, not \"" + value + "\"");
        } else if (!parseDevice(value, &options.device)) {
            return fail("--device needs WIDTHxHEIGHT in pixels, not \"" + value + "\"");
        }
    }
    if (!options.language.empty() && options.language != "en" && options.language != "zh")
        return fail("--language must be en or zh, not \"" + options.language + "\"");
    return options;
}

std::string usageText() {
    return "usage: marivell [--headless] [--frames N] [--screenshot FILE.png] [--assets DIR] [--settings FILE]\n"
           "                [--data DIR] [--language en|zh] [--device WxH] [--show SCREEN]\n"
           "                [--level N [--seed S]]\n"
           "  --level N   opens level N (1 … 800) straight after start-up, skipping the map\n"
           "  --seed S    the random device answers S for the whole run, so boards repeat\n";
}

std::string defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/marivell";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/marivell";
    return "marivell-data";
}
