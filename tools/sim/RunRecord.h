#pragma once
// One run as a line of marivell-sim's CSV, and back: the batch tools read what the workers wrote.
#include <cstdint>
#include <optional>
#include <string>

#include "tools/sim/LevelSimulator.h"

struct RunRecord {
    int level = 0;      // the level number; 0 on a training map
    int training = 0;   // the training map's number; 0 on a level
    uint32_t seed = 0;
    std::string end;    // won, limit, butterfly, no-move or cap
    int moves = 0;
    double seconds = 0;
    int checkScore = 0;
    int finalScore = 0;
    int stars = 0;
    int light = 0;
};

constexpr const char* kRunCsvHeader = "level,seed,end,moves,seconds,check_score,final_score,stars,light";

// The record of a run; a training game that ran its limit out ends "limit", as does a level whose
// continue offer came.
RunRecord runRecord(int level, int training, uint32_t seed, const SimRun& run);
// "level,seed,end,...": the level column is the number or "training_N".
std::string runCsvLine(const RunRecord& record);
// Nothing for the header or a damaged line.
std::optional<RunRecord> parseRunCsvLine(const std::string& line);
// Level order (levels, then training maps by number), then seed order.
bool runRecordBefore(const RunRecord& a, const RunRecord& b);
