/*
 * Turns name and value pairs into a BatchFlags that starts out with the repository's design files,
 * and sums a batch of runs into one line of text. Parsing stops at the first pair it cannot
 * accept.
 */
#include "tools/levels/calibrate/BatchFlags.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "tools/levels/RepositoryPaths.h"

namespace {

// The number must fill the whole text, so "12x" is refused, as is 0. Values too large for a long
// are capped by strtol and then fail the upper limit.
std::optional<int> count(const std::string& text, int highest) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 1 || value > highest) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<BatchFlags> parseBatchFlags(const std::vector<std::string>& args, std::string* error) {
    BatchFlags flags;
    flags.table = designDir() + "/levels.csv";
    flags.bands = designDir() + "/bands.json";
    // Arguments are taken in pairs; a repeated flag keeps its last value.
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) {
            *error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[i + 1];
        std::optional<int> n;
        // A count out of range makes its condition false and falls through to the last branch, so
        // a bad value and an unknown name share one message.
        if (name == "--jobs" && (n = count(value, 256))) flags.jobs = *n;
        else if (name == "--runs" && (n = count(value, 100000))) flags.runs = *n;
        else if (name == "--out" && !value.empty()) flags.out = value;
        else if (name == "--table" && !value.empty()) flags.table = value;
        else if (name == "--bands" && !value.empty()) flags.bands = value;
        else {
            *error = "unknown or bad argument " + name + " " + value;
            return std::nullopt;
        }
    }
    return flags;
}

std::string batchFigures(const std::vector<RunRecord>& runs, double seconds) {
    long moves = 0;
    for (const RunRecord& run : runs) moves += run.moves;
    // Keeps the rates finite when no time has passed; the text still prints the seconds as given.
    const double time = seconds > 0 ? seconds : 1e-9;
    return engine::format("%zu runs, %ld moves in %.0f s: %.1f runs/s, %.0f moves/s", runs.size(), moves, seconds,
                          static_cast<double>(runs.size()) / time, static_cast<double>(moves) / time);
}
