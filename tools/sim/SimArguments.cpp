/*
 * Reads the command line as pairs of a name and its value, checking each value against its range
 * as it is met. Rules that span several arguments, such as levels against a training map, are
 * checked only after the last pair, so the order of the arguments does not matter to them. The
 * first problem ends the parse with its reason in the error text. Zero stands for "not given" in
 * the training and limit fields, which works because neither argument accepts 0.
 */
#include "tools/sim/SimArguments.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr int kLevelCount = 800;
constexpr int kTrainingMaps = 22;
constexpr long kLimitCap = 100000;

// Both bounds are included, and text after the digits refuses the value.
std::optional<long> number(const std::string& text, long low, long high) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<int>> parseLevelList(const std::string& text, int highest) {
    std::vector<int> levels;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        // "3-5,9" gives 3, 4, 5, 9. A part without a dash is a range of one, and "-5" is refused
        // because nothing stands before its dash. Repeated levels are kept, so "4,4" names level 4
        // twice.
        const size_t dash = part.find('-');
        const auto first = number(part.substr(0, dash), 1, highest);
        const auto last = dash == std::string::npos ? first : number(part.substr(dash + 1), 1, highest);
        if (!first || !last || *last < *first) return std::nullopt;
        for (long level = *first; level <= *last; ++level) levels.push_back(static_cast<int>(level));
    }
    // The loop never sees an empty part after a final comma, so "3," has to be caught here.
    // Testing for no levels first also keeps back() off an empty text.
    if (levels.empty() || text.back() == ',') return std::nullopt;
    return levels;
}

std::optional<SimArguments> parseSimArguments(const std::vector<std::string>& args, std::string* error) {
    SimArguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) {
            *error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        std::optional<long> n;
        std::optional<std::vector<int>> list;
        // Each value is converted inside its condition, so a bad value falls through the chain to
        // the last branch and is reported like an unknown name.
        if (name == "--level" && (n = number(value, 1, kLevelCount))) parsed.levels = {static_cast<int>(*n)};
        else if (name == "--levels" && (list = parseLevelList(value, kLevelCount))) parsed.levels = *list;
        else if (name == "--training" && (n = number(value, 1, kTrainingMaps))) parsed.training = static_cast<int>(*n);
        else if (name == "--seed" && (n = number(value, 0, 4294967295L))) parsed.seed = static_cast<uint32_t>(*n);
        else if (name == "--runs" && (n = number(value, 1, 100000))) parsed.runs = static_cast<int>(*n);
        else if (name == "--limit" && (n = number(value, 1, kLimitCap))) parsed.limit = static_cast<int>(*n);
        else if (name == "--think") {
            char* end = nullptr;
            parsed.think = std::strtof(value.c_str(), &end);
            // The range is tested as a negated "inside", which also refuses "nan": every
            // comparison with it is false.
            if (value.empty() || *end != '\0' || !(parsed.think >= 0 && parsed.think <= 600)) {
                *error = "--think takes seconds from 0 to 600";
                return std::nullopt;
            }
        } else if (name == "--csv" && !value.empty()) parsed.csv = value;
        else if (name == "--assets") parsed.assets = value;
        else if (name == "--settings") parsed.settings = value;
        else {
            *error = "unknown or bad argument " + name + " " + value;
            return std::nullopt;
        }
    }
    // The two sides are equal when neither was given (true, true) or both were (false, false);
    // exactly one must be.
    if (parsed.levels.empty() == (parsed.training == 0)) {
        *error = "name levels (--level or --levels) or one --training map";
        return std::nullopt;
    }
    if (parsed.training && parsed.limit) {
        // A training game's limit is the mode's, never the map's.
        *error = "--limit does not apply to a training map";
        return std::nullopt;
    }
    return parsed;
}
