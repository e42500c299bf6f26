#pragma once
// The base of every full-screen page: an opaque sea-blue layer with a title bar across the top
// (taller by the notch margin on a tall screen), the title and a back button in its lower 84
// points, and a listener that keeps touches from reaching anything below. Opened and closed the
// same way as PopupLayer.
#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

class FullScreenLayer : public engine::LayerColor {
public:
    static constexpr float kTitleBarHeight = 84;
    static constexpr float kBackFromLeft = 20;

    // Runs once per close, just before the page leaves its parent.
    std::function<void()> closeCallback;
    // While set the back button does nothing at all (not even the click).
    bool closeLocked = false;

    using engine::LayerColor::init;
    bool init(const std::string& title);

    virtual void closeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    // The extra height of the title bar: the notch margin less 22 points on a tall screen, else 0.
    static float titleBarTopMargin();
};
