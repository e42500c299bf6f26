#pragma once
// Fish pond screen tests: the harness with fresh stores, the English string table, a server clock
// the test sets, the pond's help already seen, repeatable fish positions, and helpers that stock
// the pond and find what is on screen.
#include <cstdint>
#include <string>

#include "tests/support/Harness.h"

namespace engine {
class Node;
}
class FishingLayer;

class PondScreenFixture : public HarnessTest {
protected:
    // 2026-03-10 00:00:00 UTC.
    static constexpr int64_t kDay0 = 1773100800;
    static constexpr int64_t kDay = 86400;

    void SetUp() override;
    void TearDown() override;

    // A batch put on kDay0, fed `feeds` times, the last time on the day `lastFeedDay` after it.
    static void stockPond(unsigned fry, unsigned feeds, int lastFeedDay);
    // The pond page on the running scene (one frame run).
    FishingLayer* openPond();
    // The one pond page on the scene; null (with a failure) when there is none or several.
    FishingLayer* pond() const;
    // The first node of type T below `root` (the running scene when null), depth first.
    template <class T>
    T* first(engine::Node* root = nullptr) const {
        return dynamic_cast<T*>(firstMatching(rootOrScene(root), [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
    }
    // The text of the message box on screen, "" when none shows.
    std::string messageText() const;
    static std::string textAt(engine::Node* root, const std::string& path);

private:
    engine::Node* rootOrScene(engine::Node* root) const;
    static engine::Node* firstMatching(engine::Node* root, bool (*match)(engine::Node*));
};
