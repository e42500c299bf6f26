#pragma once
// What the rules read of one board piece or overlay: its kind and status and the numbers that go
// with them. The id tells pieces apart across moves; it is never reused within a play.
#include <cstdint>

#include "level/ElementType.h"

struct PieceRecord { ElementType kind = Random; int32_t status = 0; int32_t multiple = 0; int32_t trainingExtra = 0; int32_t tag = 0; int32_t id = 0; bool operator==(const PieceRecord&) const = default; };
