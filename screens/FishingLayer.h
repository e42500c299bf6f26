#pragma once
// The fish pond page: the harvest held, one swimming fish per fry, the put, feed and harvest
// buttons with their counts, and a tip chosen from the pond's state. The rules belong to the
// Fishing model; the page asks it, acts through it and rebuilds itself on "FishingChange", which
// its day watch also sends when the server day moves on or feeding or harvest opens or closes.
//
// Opening: construct, init, autorelease, and add it to a node.
#include <array>

#include "engine/core/Geometry.h"
#include "ui/FullScreenLayer.h"

namespace engine {
class ControlButton;
class Label;
class Scale9Sprite;
}

class FishingLayer : public FullScreenLayer {
public:
    enum FuncTag { PutTag = 0, FeedTag = 1, HarvestTag = 2 };
    static constexpr int kFuncCount = 3;
    // More fish than the largest pond takes are not drawn (a damaged count could be any number).
    static constexpr unsigned kMostFishShown = 20;
    static constexpr float kSwimSpeed = 24;   // points per second
    static constexpr int kSwimActionTag = 1;
    static constexpr const char* kRefreshKey = "FishingAutoRefresh";
    static constexpr const char* kDayWatchKey = "TimeCount";
    static constexpr const char* kSwimKey = "FishAnimation";
    static constexpr const char* kFoodAnimation = "fishery-food.csb";

    using FullScreenLayer::init;
    bool init() override;

    // The three action buttons by tag. A tap comes as TOUCH_UP_INSIDE; any other event is a
    // confirmed action (no click, no question). Without a sender it harvests.
    void funcBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void helpBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void exchangeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    // A random point of the swimming area, from a freshly seeded generator.
    engine::Vec2 randomPos() const;

    engine::Scale9Sprite* harvestCounter = nullptr;
    std::array<engine::ControlButton*, kFuncCount> funcButtons{};
    engine::Label* tipLabel = nullptr;

private:
    float addTitleButtons();
    void addHarvestCounter(float y);
    void showHarvest();
    void addFish();
    void addFuncButtons();
    void addTip();
    void watchTheDay();
    void feed(engine::Ref* sender);
    void harvest(bool confirmed);
    void rebuild();

    engine::Label* feedLabel = nullptr;
    bool feeding = false;
};
