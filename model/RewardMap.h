#pragma once
// What one reward gives: at most one count per kind, kept in increasing kind order, which is the
// order rewards are granted and shown in. Empty means no reward.
#include <map>

#include "model/PropsType.h"

using RewardMap = std::map<PropsType, unsigned>;
