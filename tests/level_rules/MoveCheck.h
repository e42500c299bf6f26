#pragma once
// The move search over a board in text form: its walls (Line overlays) block the swaps across them
// as the built board's barriers would.
#include "level/rules/BoardState.h"

bool hasSwapMove(const BoardState& board);
