/*
 * Sets both fields in one write, because value() needs a mask and masked number that belong
 * together.
 */
#include "model/MaskedValue.h"

#include <cstdlib>

#include "common/DeviceClock.h"

void MaskedValue::setValue(int32_t value) {
    std::srand(static_cast<unsigned>(DeviceClock::now()));
    mask = static_cast<int32_t>(std::rand());
    masked = value ^ mask;
}
