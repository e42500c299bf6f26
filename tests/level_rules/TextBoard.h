#pragma once
// A board written in the notation of BoardText; a test fails on text that is no board.
#include <gtest/gtest.h>

#include <string>

#include "level/rules/BoardState.h"

inline BoardState textBoard(const std::string& text) {
    std::string error;
    const std::optional<BoardState> parsed = BoardText::parse(text, &error);
    EXPECT_TRUE(parsed) << error;
    return parsed.value_or(BoardState{});
}
