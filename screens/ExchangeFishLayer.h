#pragma once
// The fish exchange: seven offers in a scrolling grid of three columns that trade harvest for
// coins, fish food or the fragments of one role. A tap on an offer's price button trades once at
// once; a harvest shortfall only shows a message.
//
// Opening: construct, init, autorelease, and add it to the pond page.
#include "model/Price.h"
#include "model/RoleType.h"
#include "ui/PopupLayer.h"

namespace engine {
class Node;
class ScrollView;
}

class ExchangeFishLayer : public PopupLayer {
public:
    static constexpr int kOfferCount = 7;
    static constexpr int kColumns = 3;
    static constexpr float kCellWidth = 220, kCellHeight = 280;
    static constexpr float kGap = (714 - kColumns * kCellWidth) / 4;
    static constexpr float kHeight = 2 * kCellHeight + 6 * kGap + 91;

    // The offer of grid cell `index`: coins first, then food, then the fragments of the roles
    // 2 to 6 (the role is the index).
    struct Offer {
        FishExchangeType type;
        RoleType role;   // fragments only
    };
    static Offer offerAt(int index);

    using PopupLayer::init;
    bool init() override;

    // Trades offer `index` once; `button` is where the gain rises from.
    void trade(int index, engine::Node* button);

    engine::ScrollView* scrollView = nullptr;
};
