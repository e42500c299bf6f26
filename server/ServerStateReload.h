#pragma once
// Overwrites the local progress with the server's whole copy of the player. Nothing is merged:
// what the copy does not list is reset. Every model stores at once and announces its change, so
// open screens refresh. The exchange has already checked the copy whole, emptied the queue of
// unsent changes, and stores the copy's sync token afterwards.
#include "server/LoadedCopy.h"

void reloadWholeState(const loaded_copy::LoadedCopy& copy);
