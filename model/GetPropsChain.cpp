#include "model/GetProps.h"

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Builds the chain from the last entry back, so that each step knows the step after it; the
// caller's callback is the step after the last entry. Entries that show nothing (no kind or a zero
// count) are left out: they would drop the rest of the chain with the caller's callback.
template <class ShowEntry>
GetProps::Callback chainOf(const RewardMap& reward, const GetProps::Callback& callback, ShowEntry showEntry) {
    GetProps::Callback next = callback;
    bool last = true;
    for (auto entry = reward.rbegin(); entry != reward.rend(); ++entry) {
        if (entry->first == None || entry->second == 0) continue;
        next = [type = entry->first, count = entry->second, next, last, showEntry] {
            showEntry(type, count, next, last);
        };
        last = false;
    }
    return next;
}

}  // namespace

void GetProps::popShow(const RewardMap& reward, const Vec2& position, Node* parent, const Callback& callback) {
    // Held by the chain: later pops convert the position through the parent after it may have
    // been taken off screen.
    const RefPtr<Node> heldParent(parent);
    const Callback first = chainOf(reward, callback, [position, heldParent](PropsType type, unsigned count,
                                                                            const Callback& next, bool last) {
        popShow(type, count, position, heldParent.get(), next, !last);
    });
    if (first) first();
}

void GetProps::fullShow(const RewardMap& reward, const Callback& callback) {
    const Callback first = chainOf(reward, callback, [](PropsType type, unsigned count, const Callback& next, bool) {
        fullShow(type, count, next);
    });
    if (first) first();
}
