#include <cstdio>

#include "tools/levels/Commands.h"

int runCheck(const std::vector<std::string>&) {
    std::fprintf(stderr, "marivell-levels check: not built yet\n");
    return 2;
}
