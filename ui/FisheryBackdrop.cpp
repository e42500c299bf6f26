/*
 * Lays the gradient, the sea floor and the frame on the page from back to front, sizing the
 * gradient and the frame to the area the title bar leaves free.
 */
#include "ui/FisheryBackdrop.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "ui/FullScreenLayer.h"

using namespace engine;

namespace {
const Color4B kGradientTop(15, 86, 143, 255);
const Color4B kGradientBottom(5, 66, 122, 255);
const Rect kBarCapInsets(4, 4, 2, 2);
}  // namespace

Scale9Sprite* addFisheryBackdrop(Node* page) {
    const Size size = page->getContentSize();
    // Must match the bar FullScreenLayer::init draws, margin included: on a page 1000 high, a bar
    // of 90 with a margin of 20 would leave 890.
    const float below = size.height - FullScreenLayer::kTitleBarHeight - FullScreenLayer::titleBarTopMargin();

    LayerGradient* gradient = LayerGradient::create(kGradientTop, kGradientBottom);
    gradient->setContentSize(Size(size.width, below));
    gradient->setName("Gradient");
    page->addChild(gradient);
    Sprite* floor = Sprite::create("window-fishery-bg.jpg");
    floor->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    floor->setPosition(size.width / 2, 0);
    floor->setName("Floor");
    page->addChild(floor);

    Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("window-fishery-bar.png", kBarCapInsets);
    bar->setPreferredSize(Size(size.width, below));
    // Centred at half its height, the frame runs from the page's bottom edge up to the title bar.
    bar->setPosition(size.width / 2, below / 2);
    bar->setName("Bar");
    page->addChild(bar);
    return bar;
}
