#pragma once
// Static helpers shared by every screen, in families.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"

class CommonUtils {
public:
    // --- storage cipher and data files ---

    // --- platform calls (store page, sharing, clipboard, device id, version) ---

    // --- system fonts and language variants ---

    // --- sound and music flags, click sound ---

    // --- number, time, day and bit-list formatting ---

    // --- screen margins ---

    // --- install time and the free-lottery window ---

    // --- frame animations ---

    // --- player messages ---

    // --- fixed answers of this platform ---
};
