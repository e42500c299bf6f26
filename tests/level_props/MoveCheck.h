#pragma once
// A plain move check for the tests: some swap of two side neighbours the player may pick, with no
// wall between them, makes a run, or pairs a starfish with a fish.
#include "level/BoardState.h"

bool hasSwapMove(const BoardState& board);
