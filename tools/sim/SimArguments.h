#pragma once
// marivell-sim's command line: which levels (or which training map), which seeds, and what to
// change or write.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SimArguments {
    std::vector<int> levels;   // level numbers, in the order given
    int training = 0;          // a training map's number instead of levels; 0 for none
    uint32_t seed = 1;
    int runs = 1;
    float think = 2.5f;
    int limit = 0;             // replaces the level's "Limit" when above 0
    std::string csv;           // one line per run goes there when named
    std::string assets;
    std::string settings;
};

constexpr const char* kSimUsage =
    "usage: marivell-sim (--level N | --levels A-B|A,B,... | --training N) [--seed S] [--runs K] [--think T]\n"
    "                    [--limit N] [--csv FILE] [--assets DIR] [--settings F]\n";

// Nothing, with the reason in `error`, on a bad or missing argument.
std::optional<SimArguments> parseSimArguments(const std::vector<std::string>& args, std::string* error);
// "A-B", "A" or a comma list of both, each level from 1 to `highest`; nothing when malformed.
std::optional<std::vector<int>> parseLevelList(const std::string& text, int highest);
