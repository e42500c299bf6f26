#pragma once
// Lives shop tests: the harness with the source string tables in English, fresh stores, a device
// clock the test sets and no server clock, a stand-in platform video helper, and the shop opened
// on a node of its own so that the popups it adds beside itself can be found.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/PropsType.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingBridge.h"

class PurchaseLifeLayer;

class LifeShopFixture : public HarnessTest {
protected:
    static constexpr long kDeviceNow = 1700000000;
    // Frames of the purchase effect in the test catalog.
    static constexpr int kEffectFrames = 30;

    void SetUp() override;
    void TearDown() override;

    // Sets a held count, without queueing.
    static void hold(PropsType type, int count);
    // Opens the shop on a fresh opener node; its close callback counts `closes`.
    PurchaseLifeLayer* open();
    // The lives shop now under the opener (a rebuild replaces it), or null.
    PurchaseLifeLayer* shop() const;
    // The topmost popup of another kind beside the shop, or null.
    template <class T>
    T* popupBeside() const {
        return opener->getChildren().empty() ? nullptr : dynamic_cast<T*>(opener->getChildren().back());
    }

    static engine::Node* row(PurchaseLifeLayer* shop, int row);
    static engine::Node* itemButton(PurchaseLifeLayer* shop, int tag);
    static std::string labelText(engine::Node* parent, const std::string& name);
    static engine::Vec2 worldCentre(const engine::Node* node);
    void tapNode(const engine::Node* node) { tap(worldCentre(node)); }

    // The text of the message on screen, "" when none.
    std::string messageText() const;
    // The reward pops over the running scene: their picture and position.
    struct Pop {
        std::string picture;
        std::string count;
        engine::Vec2 position;
    };
    std::vector<Pop> pops() const;
    size_t clicksPlayed() const;

    long deviceNow = kDeviceNow;
    engine::Node* opener = nullptr;
    int closes = 0;
    testing_support::RecordingAudio audio;
    std::unique_ptr<testing_support::RecordingBridge> bridge;
};
