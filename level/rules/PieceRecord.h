#pragma once
// The rule record of one board piece or overlay: what the rules read of it, with no drawing.
#include <cstdint>

#include "level/rules/ElementType.h"

struct PieceRecord {
    ElementType kind = Random;
    int32_t status = 0;
    int32_t multiple = 0;
    int32_t trainingExtra = 0;
    int32_t tag = 0;   // the channel group for channels, else 0
    int32_t id = 0;    // never reused within a play
    bool hidden = false;   // a 2 × 2 quarter that has lost its cover
    bool operator==(const PieceRecord&) const = default;
};
