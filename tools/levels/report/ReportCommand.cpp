#include <cstdio>

#include "tools/levels/Commands.h"

int runReport(const std::vector<std::string>&) {
    std::fprintf(stderr, "marivell-levels report: not built yet\n");
    return 2;
}
