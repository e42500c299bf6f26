#pragma once
// Runs the simulator over many levels at once: the game runs on one thread with singletons, so
// each worker is a marivell-sim process of its own with its own writable folder. The levels are
// split into small tasks that the workers take in turn; the lines come back merged in level and
// seed order, the same for any number of workers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/sim/RunRecord.h"

// Levels played alike: under one limit (0 keeps the documents'), or one training map, by a player
// who thinks that long before a move (0: the simulator's own pace).
struct SimTask {
    std::vector<int> levels;
    int training = 0;
    int limit = 0;
    float think = 0;
};

struct BatchOptions {
    std::string simulator;   // the marivell-sim program
    std::string assets;      // the runtime folder it plays
    std::string workDir;     // the workers' folders go under it
    uint32_t firstSeed = 1;
    int runs = 1;
    int jobs = 1;
    bool progress = false;   // a line on standard error as tasks finish
};

// Every run of every task, or nothing with the reason when a worker failed or wrote short.
std::optional<std::vector<RunRecord>> runBatch(const std::vector<SimTask>& tasks, const BatchOptions& options,
                                               std::string* error);
// The program named beside this one (the tools are built into one folder).
std::string besideThisProgram(const std::string& name);
