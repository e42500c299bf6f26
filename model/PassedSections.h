#pragma once
// Map sections: each is named by the index of its last (boss) level and spans 15 levels up to
// index 780, 10 beyond; the star chests of a section open at fixed star counts.
#include "model/StarSectionGrade.h"

namespace passed_sections {

constexpr unsigned kLevelCount = 800;
constexpr unsigned kLastLongSection = 780;

unsigned length(unsigned sectionLastIndex);
// The section's first level index; 0 for a last index inside the first section's span.
unsigned firstIndex(unsigned sectionLastIndex);
// Stars a chest needs; 0 for a value that is no grade.
int gradeStars(unsigned sectionLastIndex, StarSectionGrade grade);

}  // namespace passed_sections
