// The libFuzzer entry of one target; the build names the target (MARIVELL_FUZZ_TARGET).
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_targets::MARIVELL_FUZZ_TARGET(data, size);
}
