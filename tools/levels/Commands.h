#pragma once
// The subcommands of marivell-levels. Each takes the arguments after its name and returns the
// program's exit code (0 done, 1 failed, 2 bad usage).
#include <string>
#include <vector>

// generate [--out DIR] [--design DIR]: writes every level, training map and the map file.
int runGenerate(const std::vector<std::string>& args);
// check [--levels DIR] [--map FILE]: prints each content rule a document breaks.
int runCheck(const std::vector<std::string>& args);
// calibrate: tunes limits and star scores from simulator runs.
int runCalibrate(const std::vector<std::string>& args);
// report: summarizes simulator runs over the set.
int runReport(const std::vector<std::string>& args);
