#pragma once
// Paying for what a shop gives: the currency is taken first and goes back when the thing paid for
// cannot be given, so the player never pays for nothing.
#include <functional>

#include "model/PropsType.h"

// Takes `price` of `currency`, then runs `give`. True when both worked; false when the charge was
// refused (nothing happens) or `give` failed (the currency is given back).
bool payThenGive(PropsType currency, int price, const std::function<bool()>& give);
