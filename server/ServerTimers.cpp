/*
 * Uses a static byte's address as a target that never changes.
 */
#include "server/ServerTimers.h"

namespace server_timers {

const void* target() {
    static const char anchor = 0;
    return &anchor;
}

}  // namespace server_timers
