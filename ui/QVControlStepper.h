#pragma once
// A minus / plus stepper with a value label between the two buttons. Holding a button repeats,
// faster after the first few steps; every change of the value sends VALUE_CHANGED.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Control.h"

namespace engine {
class Label;
class Sprite;
}

class QVControlStepper : public engine::Control {
public:
    static constexpr float kAutorepeatFirstDelay = 0.09f;
    static constexpr float kAutorepeatInterval = 0.03f;
    static constexpr const char* kAutorepeatKey = "QVControlStepperAutorepeat";

    enum TouchedPart { MinusPart = 0, PlusPart = 1, NoPart = 2 };

    // Null when the control cannot be initialised.
    static QVControlStepper* create(engine::Sprite* minusSprite, engine::Sprite* plusSprite, engine::Label* valueLabel,
                                    engine::Node* backgroundNode, int decimals);
    bool initWithMinusSpriteAndPlusSprite(engine::Sprite* minusSprite, engine::Sprite* plusSprite,
                                          engine::Label* valueLabel, engine::Node* backgroundNode, int decimals);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The bounds re-clamp the current value and send VALUE_CHANGED.
    virtual void setMinimumValue(double minimumValue);
    virtual void setMaximumValue(double maximumValue);
    virtual void setValue(double value);
    virtual double getValue() const { return value; }
    virtual void setStepValue(double stepValue) { this->stepValue = stepValue; }
    // Clamps to the range, stores, shows it on the label, and sends VALUE_CHANGED when asked.
    virtual void setValueWithSendingEvent(double value, bool send);
    virtual bool getAutorepeat() const { return autorepeat; }
    virtual void setAutorepeat(bool autorepeat) { this->autorepeat = autorepeat; }
    // The node setters only swap the held nodes; they lay nothing out.
    virtual engine::Sprite* getMinusSprite() const { return minusSprite.get(); }
    virtual void setMinusSprite(engine::Sprite* sprite) { minusSprite = sprite; }
    virtual engine::Sprite* getPlusSprite() const { return plusSprite.get(); }
    virtual void setPlusSprite(engine::Sprite* sprite) { plusSprite = sprite; }
    virtual engine::Label* getValueLabel() const { return valueLabel.get(); }
    virtual void setValueLabel(engine::Label* label) { valueLabel = label; }
    virtual engine::Node* getBackgroundNode() const { return backgroundNode.get(); }
    virtual void setBackgroundNode(engine::Node* node) { backgroundNode = node; }

    double getMinimumValue() const { return minimumValue; }
    double getMaximumValue() const { return maximumValue; }
    double getStepValue() const { return stepValue; }
    int getTouchedPart() const { return touchedPart; }

    void startAutorepeat();
    void autorepeatTick(float dt);
    void stopAutorepeat();
    // Picks the pressed part from a location in the stepper's space and greys that button.
    void updateLayoutUsingTouchLocation(const engine::Vec2& location);

private:
    void releaseButtons();
    void stepBy(TouchedPart part);

    double value = 0;
    bool autorepeat = true;
    double minimumValue = 0;
    double maximumValue = 100;
    double stepValue = 1;
    bool touchInsideFlag = false;
    int touchedPart = NoPart;
    int autorepeatCount = 0;
    std::string valueFormat = "%.2f";
    engine::RefPtr<engine::Sprite> minusSprite;
    engine::RefPtr<engine::Sprite> plusSprite;
    engine::RefPtr<engine::Label> valueLabel;
    engine::RefPtr<engine::Node> backgroundNode;
};
