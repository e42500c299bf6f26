#pragma once
// One won level: its index, the stars (0 to 3) and the best score.
#include "model/MaskedValue.h"

struct PassedInfo {
    MaskedValue levelIndex;
    MaskedValue stars;
    MaskedValue score;
};
