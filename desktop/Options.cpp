/*
 * Turns the command line into a DesktopOptions and builds the usage text and the default data
 * folder. parseOptions looks each argument up in optionTable, fetches a value if the row names
 * one, and lets the row's apply check and store it; the first failure ends the parse with a
 * message. usageText walks the same table, so an option added there is both accepted and listed.
 * The rule that joins two options is checked after the last argument.
 */
#include "desktop/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "ui/DevelopmentScreens.h"

namespace {

// The whole text must be a number: from_chars refuses an empty text, leading spaces, a plus sign
// and values beyond long, and the end check refuses a tail. "12a" is refused though *out already
// holds 12, so callers may use it only on true.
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
    // "1080x1920" splits at index 4 into 1080 and 1920; a second x, as in "1x2x3", stays in the
    // right half and makes it fail.
    if (!parseLong(text.substr(0, x), &w) || !parseLong(text.substr(x + 1), &h)) return false;
    if (w <= 0 || h <= 0 || w > 20000 || h > 20000) return false;
    *out = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

// The texts of --level in optionTable spell out 800 as well and have to change with this.
constexpr long kLastLevelNumber = 800;

// The level number of --level, as the map numbers it.
bool parseLevel(const std::string& text, int* out) {
    // The number is kept one-based, which leaves 0 in DesktopOptions to mean that no level was
    // asked for.
    long n = 0;
    if (!parseLong(text, &n) || n < 1 || n > kLastLevelNumber) return false;
    *out = static_cast<int>(n);
    return true;
}

// Any 32-bit unsigned number: the random device's own range.
bool parseSeed(const std::string& text, std::optional<uint32_t>* out) {
    // Storing into an optional keeps a seed of 0 apart from no seed at all.
    long n = 0;
    if (!parseLong(text, &n) || n < 0 || n > static_cast<long>(UINT32_MAX)) return false;
    *out = static_cast<uint32_t>(n);
    return true;
}

std::string screenList() {
    std::string list;
    for (const std::string& name : developmentScreenNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The names of the screens that open alone, or of those that open over a level.
std::string screenList(bool overLevel) {
    std::string list;
    for (const std::string& name : developmentScreenNames())
        if (developmentScreenNeedsLevel(name) == overLevel) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Takes an option's value (empty for a flag); false with `error` set when the value is not valid.
using Apply = std::function<bool(DesktopOptions& options, const std::string& value, std::string* error)>;

// One row of the option table. An empty value field tells the parser to take no further argument;
// otherwise the field is only a label for the usage, and apply judges the real value.
struct OptionSpec {
    const char* name;
    const char* value;     // what the value is, as the usage shows it; "" for a flag
    std::string meaning;   // one line of the usage
    Apply apply;
};

Apply setFlag(bool DesktopOptions::*field) {
    return [field](DesktopOptions& options, const std::string&, std::string*) {
        options.*field = true;
        return true;
    };
}

Apply setText(std::string DesktopOptions::*field) {
    return [field](DesktopOptions& options, const std::string& value, std::string*) {
        options.*field = value;
        return true;
    };
}

// Every option, in the order the usage lists them: parsing and the usage both read this table.
const std::vector<OptionSpec>& optionTable() {
    // Built once on the first call, when the --show row also asks for the screen names. It is
    // never changed afterwards, so findOption can hand out pointers into it.
    static const std::vector<OptionSpec> table = {
        {"--help", "", "print this text and quit", setFlag(&DesktopOptions::help)},
        {"--headless", "", "no window and no sound, on a virtual clock, as fast as it goes",
         setFlag(&DesktopOptions::headless)},
        {"--frames", "N", "quit after N frames",
         [](DesktopOptions& options, const std::string& value, std::string* error) {
             // 0 is refused because the frame loops read it as no limit.
             if (parseLong(value, &options.frames) && options.frames > 0) return true;
             *error = "--frames needs a positive number, not \"" + value + "\"";
             return false;
         }},
        {"--screenshot", "FILE.png", "save the last frame as a PNG picture", setText(&DesktopOptions::screenshot)},
        {"--assets", "DIR", "the built asset folder (default: assets next to the program)",
         setText(&DesktopOptions::assets)},
        {"--settings", "FILE", "the settings file (default: $MARIVELL_SETTINGS, else settings.json in the asset folder)",
         setText(&DesktopOptions::settings)},
        {"--data", "DIR", "the player's data folder (default: $XDG_DATA_HOME/marivell, else ~/.local/share/marivell)",
         setText(&DesktopOptions::data)},
        {"--language", "en|zh", "the language of the texts (default: the settings', else the system's)",
         [](DesktopOptions& options, const std::string& value, std::string* error) {
             if (value == "en" || value == "zh") {
                 options.language = value;
                 return true;
             }
             *error = "--language must be en or zh, not \"" + value + "\"";
             return false;
         }},
        {"--device", "WxH", "the device frame in pixels (default: 1080x1920)",
         [](DesktopOptions& options, const std::string& value, std::string* error) {
             if (parseDevice(value, &options.device)) return true;
             *error = "--device needs WIDTHxHEIGHT in pixels, not \"" + value + "\"";
             return false;
         }},
        {"--level", "N", "open level N (1 … 800) straight after start-up, skipping the map",
         [](DesktopOptions& options, const std::string& value, std::string* error) {
             if (parseLevel(value, &options.level)) return true;
             *error = "--level needs a level number 1 … 800, not \"" + value + "\"";
             return false;
         }},
        {"--seed", "S", "the random device answers S (0 … 4294967295) for the whole run, so boards repeat",
         [](DesktopOptions& options, const std::string& value, std::string* error) {
             if (parseSeed(value, &options.seed)) return true;
             *error = "--seed needs a number 0 … 4294967295, not \"" + value + "\"";
             return false;
         }},
        {"--show", "SCREEN",
         "open one screen alone over an empty scene: " + screenList(false) +
             "; or over the level of --level N, which these need: " + screenList(true),
         [](DesktopOptions& options, const std::string& value, std::string* error) {
             if (isDevelopmentScreen(value)) {
                 options.show = value;
                 return true;
             }
             *error = "there is no screen named \"" + value + "\"; --show takes " + screenList();
             return false;
         }},
    };
    return table;
}

// Names must match in full, so "--frames=5" is not found; the value has to be an argument of its
// own.
const OptionSpec* findOption(const std::string& name) {
    for (const OptionSpec& spec : optionTable())
        if (name == spec.name) return &spec;
    return nullptr;
}

std::string withValue(const OptionSpec& spec) {
    return *spec.value ? std::string(spec.name) + " " + spec.value : spec.name;
}

}  // namespace

std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& args, std::string* error) {
    DesktopOptions options;
    std::string why;
    auto fail = [&](const std::string& message) -> std::optional<DesktopOptions> {
        if (error) *error = message;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // -h is looked up as --help and has no row, so the usage does not list it.
        const OptionSpec* spec = findOption(arg == "-h" ? "--help" : arg);
        if (!spec) return fail("unknown option " + arg);
        std::string value;
        if (*spec->value) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return fail(arg + " needs a value");
            // The next argument is taken as it stands, even if it looks like an option, and ++i
            // keeps the loop from reading it again.
            value = args[++i];
        }
        if (!spec->apply(options, value, &why)) return fail(why);
    }
    // Checked after the loop, so --show may come before or after its --level.
    if (developmentScreenNeedsLevel(options.show) && options.level == 0)
        return fail("--show " + options.show + " opens over a level: add --level N");
    return options;
}

std::string usageText() {
    size_t width = 0;
    // The widest entry sets the column, so the padding below cannot go negative: "--screenshot
    // FILE.png" has 21 characters, and "--frames N" with 10 gets 13 spaces.
    for (const OptionSpec& spec : optionTable()) width = std::max(width, withValue(spec).size());
    std::string text = "usage: marivell [OPTION...]\n";
    for (const OptionSpec& spec : optionTable()) {
        const std::string shown = withValue(spec);
        text += "  " + shown + std::string(width + 2 - shown.size(), ' ') + spec.meaning + "\n";
    }
    text += "In the window the mouse is the finger, and the B key sends the game to the background and back.\n";
    return text;
}

std::string defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset; otherwise the folder would land at the root as
    // "/marivell".
    if (xdg && *xdg) return std::string(xdg) + "/marivell";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/marivell";
    // A relative path: with neither variable set, the data goes under the working directory.
    return "marivell-data";
}
