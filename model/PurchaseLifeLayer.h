#pragma once
// The lives shop: the current lives, an hour of infinite lives and a day of fast refill for
// diamonds, and the three life items (1, 3 and 5 lives) to use, or to buy first when none is left.
// A running window shows its countdown in place of its price. The popup rebuilds itself whenever
// the lives change, so every figure on it is current.
//
// Opening: construct, init, autorelease, and add it to a node. Short of diamonds or of an item it
// opens the matching shop over its own parent and hides until that shop closes, then repeats the
// purchase by itself when it can now be paid.
#include "engine/ui/Control.h"
#include "ui/PopupLayer.h"

namespace engine {
class Label;
}

class PurchaseLifeLayer : public PopupLayer {
public:
    static constexpr float kHeight = 820;

    // Seconds left of each window, counted down by its row's timer.
    float infiniteLivesLeft = 0;
    float fastFullLivesLeft = 0;

    using PopupLayer::init;
    bool init() override;

    // The handler of all five buttons, told apart by the sender's tag (see LifeShopTag).
    void purchaseBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    // Replaces this popup by a freshly built one in the same parent, with the same close callback.
    void refresh();

private:
    void addHeader(float lineX, float lineY);
    // Answers the row's centre.
    engine::Vec2 addWindowRow(int row, float lineX, float lineY, long now, long windowEnd);
    void addCountdown(engine::Node* rowBackground, int row, long secondsLeft);
    void addItemBox(int tag, float y);
    void countdownTick(engine::Label* label, float dt);
    // A refresh waits while a shop on top hides this popup, so that the shop's retry is not lost.
    void requestRefresh();

    // Charges the window's diamonds and starts it; false (nothing changed) when it cannot be paid.
    bool buyWindow(int row);
    void openDiamondShop(int row);
    // Takes one item and gives its lives with a pop rising from `from` (screen point).
    bool useItem(int tag, const engine::Vec2& from);
    void openItemShop(int tag, const engine::Vec2& from);
    // Shows this popup again after a shop on top closed; false when it was closed meanwhile.
    bool showAgain();

    static constexpr const char* kRefreshKey = "ChangeLifeAutoRefresh";
    bool refreshWhenShown = false;
};
