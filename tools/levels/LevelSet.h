#pragma once
// Everything generate writes, as file contents by path relative to the assets folder:
// levels/level_N.tmx, levels/training_N.tmx, levels/pieces.png, map/levels.tmx, map/slots.png.
#include <map>
#include <optional>
#include <string>

struct LevelSetSources {
    std::string designDir;    // levels.csv, training.csv, shapes.txt, boards/
    std::string layoutPath;   // the map file's layout.json
};

using LevelSetFiles = std::map<std::string, std::string>;

std::optional<LevelSetFiles> buildLevelSet(const LevelSetSources& sources, std::string* error);
bool writeLevelSet(const LevelSetFiles& files, const std::string& assetsDir, std::string* error);
