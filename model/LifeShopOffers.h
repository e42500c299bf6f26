#pragma once
// What the lives shop sells, and the small rules of its countdowns and layout. Pure: the popup
// calls these, tests call them directly.
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "model/PropsType.h"

// The button tags of the lives shop; the two windows are also their rows.
enum LifeShopTag : int {
    InfiniteLivesTag = 0,
    FastRefillTag = 1,
    Power3Tag = 2,
    Power1Tag = 3,
    Power5Tag = 4,
};

// A time window bought with diamonds.
struct LifeWindowOffer {
    const char* titleKey;
    const char* introKey;
    const char* picture;
    unsigned diamonds;
    long seconds;   // how long the window runs from the purchase
};

// A life item used (or first bought) from its box.
struct LifeItemOffer {
    PropsType item;
    int lives;
    int column;   // -1 left, 0 centre, +1 right
};

// Null for tags that are not windows.
std::optional<LifeWindowOffer> lifeWindowOffer(int tag);
std::optional<LifeItemOffer> lifeItemOffer(int tag);

// The remaining time of a window as its row shows it: minutes (uncapped) and seconds for infinite
// lives, hours, minutes and seconds for the fast refill.
std::string lifeWindowCountdownText(int row, double secondsLeft);

// Lays out the header badge: heart and "lives/max" side by side.
struct LifeHeaderLayout {
    engine::Size badge;
    engine::Vec2 heart;
    engine::Vec2 label;   // centre of the label
};
LifeHeaderLayout layOutLifeHeader(const engine::Size& heart, const engine::Size& label);

// The width of an item's count badge, never narrower than 50.
float lifeItemBadgeWidth(float labelWidth);
