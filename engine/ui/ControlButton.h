#pragma once
// A push button over a nine-slice background, with an optional title and any child content.
//
// Size: the preferred size when one is set; otherwise the title's size (a text-only button follows
// its text); otherwise the background's size as it was given. The backgrounds are stretched to the
// button and the title is centred on it whenever the size or the title changes (a state change never
// moves it, so content placed by hand stays put).
//
// States: the highlighted and disabled backgrounds, titles and title colours fall back to the normal
// ones. A press highlights the button and, with zoom on touch down, scales it by the scale ratio
// until release or until the touch leaves it.
//
// Events: TOUCH_DOWN on press; DRAG_ENTER / DRAG_EXIT / DRAG_INSIDE / DRAG_OUTSIDE while moving;
// TOUCH_UP_INSIDE or TOUCH_UP_OUTSIDE on release (none when the button was disabled meanwhile);
// TOUCH_CANCEL when the touch is cancelled.
#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/ui/Control.h"

namespace engine {

class Label;
class Scale9Sprite;

class ControlButton : public Control {
public:
    static constexpr float kDefaultScaleRatio = 1.1f;

    static ControlButton* create();   // no background, no title
    static ControlButton* create(Scale9Sprite* background);
    static ControlButton* create(Label* title, Scale9Sprite* background);
    // Text only: no background; the button is as large as its text.
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    bool init() override;
    virtual bool initWithTitleAndBackground(Label* title, Scale9Sprite* background);

    void setPreferredSize(const Size& size);
    Size getPreferredSize() const { return _preferredSize; }
    void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    void setScaleRatio(float ratio) { _scaleRatio = ratio; }
    float getScaleRatio() const { return _scaleRatio; }
    bool isPushed() const { return _pushed; }

    // Replaces the background of a state (null removes it; NORMAL is the fallback of the others).
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    // The background shown now.
    Scale9Sprite* getBackgroundSprite() const { return getBackgroundSpriteForState(getState()); }

    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    // The title label, made on the first title set when the button has none.
    Label* getTitleLabel() const { return _titleLabel; }

    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void needsLayout() override;

private:
    void layOut();   // size, background stretch, title centred
    void applyZoom(bool zoomed);

    Size _preferredSize;
    Size _givenBackgroundSize;
    std::map<State, Scale9Sprite*> _backgrounds;   // children
    std::map<State, std::string> _titles;
    std::map<State, Color3B> _titleColors;
    Label* _titleLabel = nullptr;                  // a child, or null
    bool _zoomOnTouchDown = true;
    float _scaleRatio = kDefaultScaleRatio;
    bool _zoomed = false;
    float _scaleBeforeZoomX = 1, _scaleBeforeZoomY = 1;
    bool _pushed = false;
};

}  // namespace engine
