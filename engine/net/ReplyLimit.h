#pragma once
#include <cstddef>

namespace engine::net {

// The largest reply body we take: far above any real reply or picture. URLs come from the server,
// so a larger reply is treated as hostile and cut off before it fills memory or the disk.
inline constexpr size_t kMaxReplyBytes = size_t{16} << 20;

}  // namespace engine::net
