#pragma once
// The base of every dimmed popup: a black veil over the screen, a panel of the asked height in the
// middle holding the title and an optional close button, and a listener that keeps touches from
// reaching anything below. Subclasses call init first and put their content into contentNode.
//
// Opening: construct, init, autorelease, set closeCallback when the opener must react to the close,
// and add it to a parent (as a rule the opener itself).
#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

class PopupLayer : public engine::LayerColor {
public:
    static constexpr float kContentWidth = 728;
    static constexpr float kTitleFromTop = 42;
    static constexpr float kCloseFromRight = 40;

    // Runs at the end of every entry into the running scene.
    std::function<void()> enterCallback;
    // Runs once per close, just before the popup leaves its parent.
    std::function<void()> closeCallback;
    // While set the close button does nothing at all (not even the click).
    bool closeLocked = false;
    // 728 points wide, centred on the screen; holds the panel, the title and the close button.
    engine::Node* contentNode = nullptr;

    using engine::LayerColor::init;
    bool init(const std::string& title, float height, bool withCloseButton);
    void onEnter() override;

    virtual void closeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
};
