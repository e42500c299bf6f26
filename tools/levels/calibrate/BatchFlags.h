#pragma once
// The flags calibrate and report share, and the figures of a batch they print.
#include <optional>
#include <string>
#include <vector>

#include "tools/sim/RunRecord.h"

struct BatchFlags {
    int jobs = 1;
    int runs = 0;           // 0: the subcommand's own
    std::string out;        // report's folder
    std::string table;      // the design table, by default the repository's
    std::string bands;      // the bands file, by default the design folder's
};

// --jobs J, --runs K, --out DIR, --table FILE, --bands FILE; nothing, with the reason, on others.
std::optional<BatchFlags> parseBatchFlags(const std::vector<std::string>& args, std::string* error);
// "N runs, M moves in S s: R runs/s, Q moves/s".
std::string batchFigures(const std::vector<RunRecord>& runs, double seconds);
