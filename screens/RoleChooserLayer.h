#pragma once
// The role carousel: five figures over a circular list of roles, the centre one raised. A
// horizontal swipe or a tap on a neighbour of the centre slides the list one place in 1/3 s; a tap
// on the centre figure hands the centred index to the owner. It draws each figure for its role's
// level and leaves everything else to the owner's callbacks.
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"
#include "model/RoleType.h"

namespace engine {
class Touch;
class Event;
}

class RoleChooserLayer : public engine::Layer {
public:
    static constexpr int kSlotCount = 5;
    static constexpr float kSlideSeconds = 1.0f / 3;
    // A swipe steps once the finger has gone this far sideways (and more sideways than up or down).
    static constexpr float kSwipeDistance = 10;

    using ChangeCallback = std::function<void()>;
    using IndexCallback = std::function<void(int)>;

    // Null when the layer cannot be built.
    static RoleChooserLayer* create(const engine::Size& viewSize, float spacing, float centreLift,
                                    const std::vector<RoleType>& roles, int startIndex, ChangeCallback willChange,
                                    IndexCallback didChange, IndexCallback select);
    using engine::Layer::init;
    bool init() override;
    // Centres `startIndex` without a slide or a sound.
    void onEnter() override;

    // Centres the list index (any integer, taken circularly). Animated: ignored while a slide
    // runs, else the click plays and the figures slide one place.
    void choose(int index, bool animated);

    engine::Size viewSize;
    float spacing = 0;
    float centreLift = 0;
    std::vector<RoleType> roles;
    // Set by the owner before entry to open on another role.
    int startIndex = 0;
    ChangeCallback willChangeCallback;
    IndexCallback didChangeCallback;
    IndexCallback selectCallback;
    bool touchMoved = false;
    engine::Vec2 touchStart;
    std::vector<engine::Node*> roleSprites;   // children, in slot order
    std::vector<engine::Vec2> slotPositions;
    engine::Rect leftRect, centreRect, rightRect;
    int currentIndex = 0;

private:
    // The list index shown in slot `slot` while `centre` is centred.
    int indexAt(int centre, int slot) const;
    engine::Node* makeFigure(int listIndex, int slot);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
};
