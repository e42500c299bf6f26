/*
 * Builds the paths by appending fixed suffixes to two directories, the repository and the art
 * output, both compiled in as macros.
 */
#include "tools/levels/RepositoryPaths.h"

std::string repositoryDir() { return MARIVELL_REPOSITORY_DIR; }

std::string designDir() { return repositoryDir() + "/assets/levels/design"; }

std::string levelsDir() { return repositoryDir() + "/assets/levels"; }

std::string mapFilePath() { return repositoryDir() + "/assets/map/levels.tmx"; }

std::string builtPicturesDir() { return std::string(MARIVELL_ART_DIR) + "/hd"; }
