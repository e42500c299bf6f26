// marivell-levels check [--levels DIR] [--map FILE] [--design FILE]: every content rule over the
// documents on disk, one line per violation; exit 1 when there is any.
#include <cstdio>
#include <iostream>

#include "engine/core/Ref.h"
#include "tools/levels/Commands.h"
#include "tools/levels/RepositoryPaths.h"
#include "tools/levels/check/LevelSceneLoadCheck.h"
#include "tools/levels/check/SetCheck.h"

int runCheck(const std::vector<std::string>& args) {
    SetSources sources{levelsDir(), mapFilePath(), designDir() + "/levels.csv"};
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--levels" && hasValue) sources.levelsDir = args[++i];
        else if (args[i] == "--map" && hasValue) sources.mapFile = args[++i];
        else if (args[i] == "--design" && hasValue) sources.designTable = args[++i];
        else {
            std::fprintf(stderr, "usage: marivell-levels check [--levels DIR] [--map FILE] [--design FILE]\n");
            return 2;
        }
    }
    std::string error;
    std::unique_ptr<LevelSceneLoadCheck> scene = LevelSceneLoadCheck::open(repositoryDir() + "/assets", &error);
    if (!scene) {
        std::fprintf(stderr, "marivell-levels check: %s\n", error.c_str());
        return 1;
    }
    const Violations found = checkSet(sources, [&scene](const std::string& text, int number, bool training) {
        return scene->accepts(text, number, training);
    });
    for (const Violation& violation : found) std::cout << violation.line() << "\n";
    // No frame runs here to let the documents read go.
    engine::AutoreleasePool::getInstance().drain();
    return found.empty() ? 0 : 1;
}
