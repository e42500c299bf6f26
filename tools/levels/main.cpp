// marivell-levels generate|check|calibrate|report [options]
//
// The level set's tool: writes the documents from the design table, checks their content, and tunes
// them with the simulator.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/levels/Commands.h"

namespace {

struct Subcommand {
    const char* name;
    int (*run)(const std::vector<std::string>&);
};

constexpr Subcommand kSubcommands[] = {
    {"generate", runGenerate},
    {"check", runCheck},
    {"calibrate", runCalibrate},
    {"report", runReport},
};

int usage() {
    std::fprintf(stderr, "usage: marivell-levels generate|check|calibrate|report [options]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    for (const Subcommand& subcommand : kSubcommands) {
        if (std::strcmp(argv[1], subcommand.name) == 0) {
            return subcommand.run(std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    return usage();
}
