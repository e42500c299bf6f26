#include <cstdio>

#include "tools/levels/Commands.h"

int runCalibrate(const std::vector<std::string>&) {
    std::fprintf(stderr, "marivell-levels calibrate: not built yet\n");
    return 2;
}
