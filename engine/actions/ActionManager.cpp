#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

struct Slot {
    Action* action;             // retained
    bool removed = false;       // stopped; released when the update (or call) finishes
    bool addedThisUpdate = false;
};

struct Entry {
    Node* target;               // retained while it has actions
    std::vector<Slot> slots;
    bool paused = false;        // the target is among the paused ones
};

}  // namespace

struct ActionManager::Impl {
    std::vector<Entry*> entries;   // in order of the targets' first action
    std::unordered_map<const Node*, Entry*> byTarget;
    std::unordered_set<const Node*> pausedTargets;
    std::vector<Ref*> releaseLater;
    bool updating = false;
    bool untidy = false;   // a slot was removed or marked as added this update since the last compact

    Entry* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    void removeSlot(Slot& slot) {
        if (slot.removed) return;
        slot.removed = true;
        untidy = true;
        slot.action->stop();
    }

    // Drops removed slots and empty entries, then releases what they held. Releasing may delete
    // targets whose destructors call back in, so the bookkeeping is finished first. Every frame and
    // every stop ends here, so a tidy manager is not walked.
    void compact() {
        if (updating || !untidy) return;
        untidy = false;
        for (size_t i = 0; i < entries.size();) {
            Entry* entry = entries[i];
            auto& slots = entry->slots;
            for (Slot& slot : slots) {
                if (slot.removed) releaseLater.push_back(slot.action);
                slot.addedThisUpdate = false;
            }
            slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return s.removed; }),
                        slots.end());
            if (slots.empty()) {
                releaseLater.push_back(entry->target);
                byTarget.erase(entry->target);
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                delete entry;
            } else {
                ++i;
            }
        }
        std::vector<Ref*> objects;
        objects.swap(releaseLater);
        for (Ref* object : objects) object->release();
    }
};

ActionManager::ActionManager() : _impl(new Impl) {}

ActionManager::~ActionManager() {
    removeAllActions();
    delete _impl;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = _impl->find(target);
    if (!entry) {
        entry = new Entry{target, {}, _impl->pausedTargets.count(target) > 0};
        target->retain();
        _impl->entries.push_back(entry);
        _impl->byTarget[target] = entry;
    }
    action->retain();
    entry->slots.push_back(Slot{action, false, _impl->updating});
    if (_impl->updating) _impl->untidy = true;
    if (paused) {
        _impl->pausedTargets.insert(target);
        entry->paused = true;
    }
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    // Index loops throughout: an action's stop may start or stop others.
    for (size_t i = 0; i < _impl->entries.size(); ++i)
        for (size_t j = 0; j < _impl->entries[i]->slots.size(); ++j) _impl->removeSlot(_impl->entries[i]->slots[j]);
    _impl->compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = _impl->find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) _impl->removeSlot(entry->slots[i]);
    _impl->compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Entry* entry : _impl->entries) {
        for (Slot& slot : entry->slots) {
            if (slot.action == action && !slot.removed) {
                _impl->removeSlot(slot);   // the loops end here, before anything else can change
                _impl->compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = _impl->find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (!entry->slots[i].removed && entry->slots[i].action->getTag() == tag) {
            _impl->removeSlot(entry->slots[i]);
            break;
        }
    }
    _impl->compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* entry = _impl->find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i)
        if (entry->slots[i].action->getTag() == tag) _impl->removeSlot(entry->slots[i]);
    _impl->compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = _impl->find(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots)
        if (!slot.removed && slot.action->getTag() == tag) return slot.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = _impl->find(target);
    if (!entry) return 0;
    return static_cast<size_t>(
        std::count_if(entry->slots.begin(), entry->slots.end(), [](const Slot& s) { return !s.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    _impl->pausedTargets.insert(target);
    if (Entry* entry = _impl->find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    _impl->pausedTargets.erase(target);
    if (Entry* entry = _impl->find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    _impl->updating = true;
    // Index loops: steps may add targets and actions (they start stepping next update) and remove
    // any action (it is only marked until the update ends).
    for (size_t i = 0; i < _impl->entries.size(); ++i) {
        Entry* entry = _impl->entries[i];
        if (entry->paused) continue;
        for (size_t j = 0; j < entry->slots.size(); ++j) {
            if (entry->slots[j].removed || entry->slots[j].addedThisUpdate) continue;
            Action* action = entry->slots[j].action;
            action->step(dt);
            if (!entry->slots[j].removed && action->isDone()) _impl->removeSlot(entry->slots[j]);
            if (entry->paused) break;
        }
    }
    _impl->updating = false;
    _impl->compact();
}

}  // namespace engine
