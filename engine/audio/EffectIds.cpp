/*
 * Increments an atomic counter before returning it, so ids start at 1 and concurrent callers get
 * different ones.
 */
#include "engine/audio/EffectIds.h"

#include <atomic>

namespace engine {

unsigned nextEffectId() {
    static std::atomic<unsigned> last{0};
    return ++last;
}

}  // namespace engine
