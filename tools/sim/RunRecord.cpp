/*
 * Turns a finished run into one CSV line and reads such a line back, so results can pass between
 * processes and files as text. A run first becomes a record, which is where its end is reduced to
 * the few words a line may hold; the writer and the parser then work on records alone. The two
 * share one order of nine cells, so a change to one needs the same change in the other and in the
 * header constant.
 */
#include "tools/sim/RunRecord.h"

#include <cstdlib>
#include <sstream>
#include <tuple>
#include <vector>

#include "engine/core/Format.h"

namespace {

constexpr const char* kTrainingPrefix = "training_";

// Takes the whole text or nothing: "12x" stops at the x and is refused. Empty text needs its own
// test, because there the end pointer already stands on the terminator.
std::optional<long> integer(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return std::nullopt;
    return value;
}

// The words "training" and "failed" are missing because runRecord has already turned both into
// "limit".
bool knownEnd(const std::string& end) {
    return end == "won" || end == "limit" || end == "butterfly" || end == "no-move" || end == "cap";
}

}  // namespace

RunRecord runRecord(int level, int training, uint32_t seed, const SimRun& run) {
    RunRecord record;
    record.level = level;
    record.training = training;
    record.seed = seed;
    record.end = run.result == "training" || run.result == "failed" ? "limit" : run.result;
    record.moves = run.moves;
    record.seconds = run.seconds;
    record.checkScore = run.checkScore;
    record.finalScore = run.score;
    record.stars = run.stars;
    record.light = run.light;
    return record;
}

std::string runCsvLine(const RunRecord& r) {
    const std::string level = r.training ? kTrainingPrefix + std::to_string(r.training) : std::to_string(r.level);
    // Seconds keep one decimal, so 12.34 is written as 12.3 and a record read back holds the
    // rounded time.
    return engine::format("%s,%u,%s,%d,%.1f,%d,%d,%d,%d", level.c_str(), r.seed, r.end.c_str(), r.moves, r.seconds,
                          r.checkScore, r.finalScore, r.stars, r.light);
}

std::optional<RunRecord> parseRunCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    // The header has nine cells too; it is refused because its third cell, "end", is no known end.
    if (cells.size() != 9 || !knownEnd(cells[2])) return std::nullopt;
    RunRecord r;
    std::string level = cells[0];
    const bool training = level.rfind(kTrainingPrefix, 0) == 0;
    // "training_12" loses its prefix and gives 12, which goes to the training field while level
    // stays 0.
    const auto number = integer(training ? level.substr(std::string(kTrainingPrefix).size()) : level);
    const auto seed = integer(cells[1]);
    const auto moves = integer(cells[3]);
    const auto check = integer(cells[5]);
    const auto score = integer(cells[6]);
    const auto stars = integer(cells[7]);
    const auto light = integer(cells[8]);
    char* end = nullptr;
    r.seconds = std::strtod(cells[4].c_str(), &end);
    if (!number || *number < 1 || !seed || *seed < 0 || !moves || !check || !score || !stars || !light ||
        cells[4].empty() || *end != '\0')
        return std::nullopt;
    (training ? r.training : r.level) = static_cast<int>(*number);
    r.seed = static_cast<uint32_t>(*seed);
    r.end = cells[2];
    r.moves = static_cast<int>(*moves);
    r.checkScore = static_cast<int>(*check);
    r.finalScore = static_cast<int>(*score);
    r.stars = static_cast<int>(*stars);
    r.light = static_cast<int>(*light);
    return r;
}

bool runRecordBefore(const RunRecord& a, const RunRecord& b) {
    // False sorts before true, so level 800 comes before training map 1. Within one kind the
    // unused number is 0 on both sides and decides nothing.
    return std::make_tuple(a.training != 0, a.training, a.level, a.seed) <
           std::make_tuple(b.training != 0, b.training, b.level, b.seed);
}
