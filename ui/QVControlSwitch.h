#pragma once
// An on/off switch: a tap flips it, a drag moves the thumb and the side it is let go on decides.
// Every change sends VALUE_CHANGED at once, also while the thumb is still sliding to its end.
#include "engine/ui/Control.h"

namespace engine {
class Label;
}
class QVControlSwitchNode;

class QVControlSwitch : public engine::Control {
public:
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr uint8_t kDisabledOpacity = 128;

    // Null when a node is missing. The labels are optional.
    static QVControlSwitch* create(engine::Node* onNode, engine::Node* offNode, engine::Node* thumbNode);
    static QVControlSwitch* create(engine::Node* onNode, engine::Node* offNode, engine::Node* thumbNode,
                                   engine::Label* onLabel, engine::Label* offLabel);
    using engine::Control::init;
    bool initWithMaskNode(engine::Node* onNode, engine::Node* offNode, engine::Node* thumbNode,
                          engine::Label* onLabel, engine::Label* offLabel);

    void setOn(bool isOn) { setOn(isOn, false); }
    // Animated: the thumb slides from where it is to the end in kSlideSeconds.
    void setOn(bool isOn, bool animated);
    bool isOn() const { return on; }
    // A disabled switch is drawn half transparent and takes no touches.
    void setEnabled(bool enabled) override;
    engine::Vec2 locationFromTouch(engine::Touch* touch) const;
    QVControlSwitchNode* getSwitchNode() const { return switchNode; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void settle(engine::Touch* touch);

    QVControlSwitchNode* switchNode = nullptr;   // a child
    float initialTouchX = 0;
    bool moved = false;
    bool on = true;
};
