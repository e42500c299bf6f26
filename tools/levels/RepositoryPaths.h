#pragma once
// Where the tool finds the repository it was built from: the defaults of every subcommand's folders.
#include <string>

// The repository's root folder (compiled in).
std::string repositoryDir();
// assets/levels/design, where the design table and its boards live.
std::string designDir();
// assets/levels, where the level documents and training maps go.
std::string levelsDir();
// assets/map/levels.tmx, the map file.
std::string mapFilePath();
// The pictures the build drew at the catalog's size (compiled in; there once marivell-art has run).
std::string builtPicturesDir();
