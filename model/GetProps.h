#pragma once
// Shows what the player has just received; granting is the caller's business and comes first.
// A small pop is a badge with the picture and "/count" that rises 90 points over 0.9 s and goes;
// a full display darkens the screen, shows the big picture with its count and particles, and waits
// for a finger to be lifted (or the touch to be cancelled). A zero count (or kind 0) shows nothing
// and drops the callback; a chain skips such an entry and still runs its callback at the end.
#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "model/RewardMap.h"
#include "model/RoleType.h"

namespace engine {
class Node;
}

class GetProps {
public:
    using Callback = std::function<void()>;

    // `position` is in the parent's coordinates, or on screen when there is no parent. Without a
    // parent, or with a callback, the pop runs on a layer over the running scene that takes every
    // touch until it is gone. `callbackAtTop`: the callback runs 0.6 s in, while the badge still
    // rises, instead of after it is gone.
    static void popShow(const std::string& spriteName, unsigned count, const engine::Vec2& position,
                        engine::Node* parent, const Callback& callback, bool callbackAtTop);
    static void popShow(PropsType type, unsigned count, const engine::Vec2& position, engine::Node* parent,
                        const Callback& callback = nullptr, bool callbackAtTop = false);
    // One pop per entry in kind order, each starting 0.6 s after the one before; the callback runs
    // when the last is gone, at once for a map with nothing to show.
    static void popShow(const RewardMap& reward, const engine::Vec2& position, engine::Node* parent,
                        const Callback& callback = nullptr);
    static void popFragmentShow(RoleType role, unsigned count, const engine::Vec2& position, engine::Node* parent,
                                const Callback& callback = nullptr);

    static void fullShow(const std::string& spriteName, unsigned count, const Callback& callback = nullptr);
    static void fullShow(PropsType type, unsigned count, const Callback& callback = nullptr);
    // One display per entry in kind order, each needing its own tap; the callback runs after the
    // last, at once for a map with nothing to show.
    static void fullShow(const RewardMap& reward, const Callback& callback = nullptr);
};
