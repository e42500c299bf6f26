// generate [--out DIR] [--design DIR] [--layout FILE]: writes the level set into the assets folder.
#include <cstdio>

#include "tools/levels/Commands.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/RepositoryPaths.h"

int runGenerate(const std::vector<std::string>& args) {
    // The defaults lie inside the repository; each option replaces one of them, and a repeated
    // option's last value counts.
    LevelSetSources sources{designDir(), repositoryDir() + "/assets/map/layout.json"};
    std::string out = repositoryDir() + "/assets";
    for (size_t i = 0; i < args.size(); ++i) {
        // An option in last place has no value and so falls through to the usage message.
        // Otherwise ++i steps over the value, which is then not read as an option.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--out" && hasValue) out = args[++i];
        else if (args[i] == "--design" && hasValue) sources.designDir = args[++i];
        else if (args[i] == "--layout" && hasValue) sources.layoutPath = args[++i];
        else {
            std::fprintf(stderr, "usage: marivell-levels generate [--out DIR] [--design DIR] [--layout FILE]\n");
            return 2;
        }
    }
    std::string error;
    const std::optional<LevelSetFiles> files = buildLevelSet(sources, &error);
    // The whole set is built in memory first, so a design error ends the command before
    // writeLevelSet is called.
    if (!files || !writeLevelSet(*files, out, &error)) {
        std::fprintf(stderr, "marivell-levels generate: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
