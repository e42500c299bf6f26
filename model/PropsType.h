#pragma once
// The kinds of items the player holds; the numbers travel to the server and never shift. Values
// not listed name no item.
#include <cstdint>

enum PropsType : int32_t {
    None = 0,
    Coin = 1,
    Diamond = 2,
    Fragment = 3,
    Light = 4,
    Harvest = 5,
    Food = 6,
    // life items
    Power1 = 11,
    Power3 = 12,
    Power5 = 13,
    // in-level boosters
    Anchor = 14,
    Net = 15,
    Magic = 16,
    Exchange = 17,
    Reset = 18,
    // pre-level boosters
    Step = 19,
    Time = 20,
    Double = 21,
    // boosters taken into a level; the same words are level-file keywords
    Defibrillator = 31,
    Sonar = 32,
    Depressant = 33,
    Torch = 34,
    Hammer = 35,
    Incubator = 36,
    Shovel = 37,
    Somnifacient = 38,
    Spongia = 39,
    Psychedelic = 40,
    Sucker = 41,
    Weeder = 42,
};
