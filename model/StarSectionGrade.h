#pragma once
// The three star chests of a map section, in the order of the stars they need; the number is the
// chest's bit in the stored mask of chests taken.
#include <cstdint>

enum StarSectionGrade : int32_t {
    LowGrade = 0,
    MiddleGrade = 1,
    HighGrade = 2,
};
