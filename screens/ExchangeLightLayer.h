#pragma once
// The light exchange over the training page: six offers in two rows of three on a scrolling list,
// light into coins or into ten fragments of one role. Each tap on an offer's convert button trades
// once while the light lasts; the counts live in the item and role models, whose own events keep
// the training page's light counter up to date.
#include "ui/PopupLayer.h"

namespace engine {
class ScrollView;
}

class ExchangeLightLayer : public PopupLayer {
public:
    static constexpr int kOfferCount = 6;
    static constexpr float kBoxWidth = 220;
    static constexpr float kBoxHeight = 280;
    static constexpr float kGap = (714 - 3 * kBoxWidth) / 4;
    static constexpr float kHeight = 2 * kBoxHeight + 6 * kGap + 91;
    static constexpr float kConvertPressedScale = 1.05f;

    using PopupLayer::init;
    bool init() override;

    // Holds the boxes "Offer0" .. "Offer5", each with its button "Convert".
    engine::ScrollView* offerScroll = nullptr;

private:
    void addOffer(engine::Node* list, int offer);
};
