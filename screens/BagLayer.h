#pragma once
// The bag: a scrolling grid of the player's role fragments and items with their counts. A tap on a
// cell opens a bubble with the item's name, its description and one button that leads to where the
// item is used or earned, or buys it when none is held. Going to another page puts that page in the
// bag's place; when it closes a new bag comes back, scrolled as this one was, with this one's close
// callback.
//
// Opening: construct, init, autorelease, and add it to a node (the map).
#include "engine/scene/Scene.h"
#include "ui/FullScreenLayer.h"

namespace engine {
class ScrollView;
}
struct BagCell;

class BagLayer : public FullScreenLayer {
public:
    static constexpr float kCellSide = 180;
    static constexpr const char* kInfoName = "InfoSprite";

    using FullScreenLayer::init;
    bool init() override;

    // The bubble's go-to button: the tag is the item's PropsType (Fragment for a role's fragments)
    // and the name the decimal role type (1 for items).
    void useBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    // The bubble's "Purchase" button; the tag is the item's PropsType.
    void purchaseBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    engine::ScrollView* scrollView = nullptr;

private:
    void listenToCell(engine::Node* cell, engine::Node* picture, const BagCell& item);
    void showInfo(engine::Node* cell, const BagCell& item);
    void removeInfo();
    // Puts `page` in the bag's place; a new bag returns when it closes.
    void replaceBy(FullScreenLayer* page);
};
