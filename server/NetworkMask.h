#pragma once
// The network mask of the player messages, for requests that show it while in flight. The player
// messages are not built yet; until CommonUtils has the two calls, a request shows no mask.
#include "common/CommonUtils.h"

namespace network_mask {

template <class Messages = CommonUtils>
void show() {
    if constexpr (requires { Messages::showNetworkMask(); }) Messages::showNetworkMask();
}

template <class Messages = CommonUtils>
void remove() {
    if constexpr (requires { Messages::removeNetworkMask(); }) Messages::removeNetworkMask();
}

}  // namespace network_mask
