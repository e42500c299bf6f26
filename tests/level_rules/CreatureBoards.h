#pragma once
// Boards in the text notation for the creature, snail and conveyor rules.
#include <string>

#include "tests/level_rules/TextBoard.h"

// The text form with the spacing BoardText::format writes, for comparing with a literal.
inline std::string creatureText(const std::string& text) { return BoardText::format(textBoard(text)); }
