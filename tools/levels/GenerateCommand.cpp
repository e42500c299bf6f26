#include <cstdio>

#include "tools/levels/Commands.h"

int runGenerate(const std::vector<std::string>&) {
    std::fprintf(stderr, "marivell-levels generate: not built yet\n");
    return 2;
}
