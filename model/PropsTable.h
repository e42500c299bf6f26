#pragma once
// The fixed facts of each item kind: storage key, picture words and shop price.
#include "model/PropsType.h"

struct PropsFacts {
    PropsType type;
    const char* key;          // storage key and change event; "" when the count lives elsewhere
    const char* bagWord;      // "window-bag-<word>.png"
    const char* rewardsWord;  // "common-rewards-<word>.png"
    unsigned coins;           // shop price in coins (0 when sold for diamonds or not sold)
    unsigned diamonds;        // shop price in diamonds
};

// The facts of a kind; null for values that name no item.
const PropsFacts* propsFacts(PropsType type);
