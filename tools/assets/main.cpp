// marivell-assets --out DIR [--settings F] [--source DIR] [--art DIR]
//
// Builds the runtime asset folder in DIR. The sources default to the repository's assets/ folder
// (compiled in as MARIVELL_ASSET_SOURCE_DIR), the drawn pictures and made sounds to the build's art
// folder (MARIVELL_ART_DIR; "--art ''" leaves them out); the settings file defaults to --settings,
// else MARIVELL_SETTINGS, else settings.json among the sources.
#include <cstdio>
#include <cstring>
#include <string>

#include "AssetBuilder.h"
#include "engine/io/Settings.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: marivell-assets --out DIR [--settings FILE] [--source DIR] [--art DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    AssetBuildOptions options;
    options.sourceDir = MARIVELL_ASSET_SOURCE_DIR;
    options.artDir = MARIVELL_ART_DIR;
    std::string settings;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && hasValue) options.outDir = argv[++i];
        else if (std::strcmp(argv[i], "--settings") == 0 && hasValue) settings = argv[++i];
        else if (std::strcmp(argv[i], "--source") == 0 && hasValue) options.sourceDir = argv[++i];
        else if (std::strcmp(argv[i], "--art") == 0 && hasValue) options.artDir = argv[++i];
        else return usage();
    }
    if (options.outDir.empty()) return usage();
    options.settingsPath = engine::Settings::resolvePath(settings, options.sourceDir);

    std::string error;
    if (!buildAssets(options, &error)) {
        std::fprintf(stderr, "marivell-assets: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
