/*
 * Works out a section's span and chest prices from its last level index alone.
 */
#include "model/PassedSections.h"

namespace passed_sections {

unsigned length(unsigned sectionLastIndex) { return sectionLastIndex <= kLastLongSection ? 15 : 10; }

unsigned firstIndex(unsigned sectionLastIndex) {
    const unsigned span = length(sectionLastIndex);
    // Index 29 gives 15 and 790 gives 781; the test keeps a small index such as 5 from wrapping
    // below zero.
    return sectionLastIndex + 1 >= span ? sectionLastIndex + 1 - span : 0;
}

int gradeStars(unsigned sectionLastIndex, StarSectionGrade grade) {
    if (grade < LowGrade || grade > HighGrade) return 0;
    // Long sections ask for 24, 33 and 42 stars, short ones for 15, 21 and 27.
    return sectionLastIndex <= kLastLongSection ? 24 + 9 * grade : 15 + 6 * grade;
}

}  // namespace passed_sections
