/*
 * Turns board text into a BoardState and picks steps of one type out of a ClearMarking, so that
 * tests can compare plain values. Text that fails to parse is reported as a test failure, and the
 * test goes on with a default board. The step helpers keep the order in which the marking lists
 * its steps, so comparisons check order too.
 */
#pragma once
// Boards in the text notation for the rule tables, and the steps of a marking picked by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/rules/BoardState.h"
#include "level/rules/SpecialRules.h"

inline BoardState boardOf(const std::string& text) {
    std::string error;
    const std::optional<BoardState> board = BoardText::parse(text, &error);
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns a board.
    EXPECT_TRUE(board) << error;
    return board.value_or(BoardState{});
}

template <typename Step>
std::vector<Step> stepsOf(const ClearMarking& marking) {
    std::vector<Step> picked;
    for (const MarkStep& step : marking.steps())
        if (const Step* one = std::get_if<Step>(&step)) picked.push_back(*one);
    return picked;
}

inline std::vector<std::string> soundsOf(const ClearMarking& marking) {
    std::vector<std::string> names;
    for (const mark::Sound& sound : stepsOf<mark::Sound>(marking)) names.push_back(sound.name);
    return names;
}

inline std::vector<int> cellsOf(const std::set<int>& cells) { return {cells.begin(), cells.end()}; }
