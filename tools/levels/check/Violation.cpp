/*
 * Builds the place names that findings carry as where.
 */
#include "tools/levels/check/Violation.h"

std::string levelPlace(int levelNumber) { return "level " + std::to_string(levelNumber); }

std::string trainingPlace(int mapNumber) { return "training " + std::to_string(mapNumber); }
