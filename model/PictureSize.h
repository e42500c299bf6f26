#pragma once
// The three picture sizes of items and roles: the bag (and role screen) pictures, and the reward
// pictures used in lists and pops.
#include <cstdint>

enum PropsSize : int32_t { Big = 0, Middle = 1, Small = 2 };
using RoleSize = PropsSize;
