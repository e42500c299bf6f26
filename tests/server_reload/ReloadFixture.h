#pragma once
// Reload tests: the harness with a known storage key, fresh stores, queue and player models, and
// a log of the change events the models send, in order.
#include <string>
#include <vector>

#include "tests/support/Harness.h"

namespace engine {
class EventListenerCustom;
}

class ReloadFixture : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Forgets the models and the stores held in memory, as a restart would.
    static void restart();
    // Runs the reload on a reply text, which must parse and hold a copy that can be applied.
    static void reload(const std::string& replyText);
    // The queue's length.
    static size_t queued();
    // Starts logging the model events (and the item events) into `events`.
    void listenToModelEvents();

    std::vector<std::string> events;

private:
    std::vector<engine::EventListenerCustom*> listeners;
};
