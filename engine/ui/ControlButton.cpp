/*
 * Draws a button from per-state backgrounds, titles and colours, and turns one touch into control
 * events. layOut settles the size and ends in needsLayout, which only picks what the current state
 * shows; state changes call needsLayout alone. _pushed is true from an accepted press until
 * release, cancel or disabling, and the later touch handlers do nothing without it. While pushed,
 * the highlight flag doubles as the memory of whether the touch was last inside.
 */
#include "engine/ui/ControlButton.h"

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"

namespace engine {

namespace {
// Looks up the state, then NORMAL, and gives null when neither has a value. The pointer refers
// into the map, so it must not be kept past a change to that entry.
template <class Map>
auto forState(const Map& map, Control::State state) -> const typename Map::mapped_type* {
    auto it = map.find(state);
    if (it == map.end()) it = map.find(Control::State::NORMAL);
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

ControlButton* ControlButton::create() { return createAutoreleased<ControlButton>(); }

ControlButton* ControlButton::create(Scale9Sprite* background) { return create(nullptr, background); }

ControlButton* ControlButton::create(Label* title, Scale9Sprite* background) {
    auto* button = new ControlButton();
    if (button->initWithTitleAndBackground(title, background)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return create(Label::createWithSystemFont(title, fontName, fontSize), nullptr);
}

bool ControlButton::init() { return initWithTitleAndBackground(nullptr, nullptr); }

bool ControlButton::initWithTitleAndBackground(Label* title, Scale9Sprite* background) {
    if (!Control::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    if (title) {
        _titleLabel = title;
        _titleLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        addChild(_titleLabel, 1);
        // The label's own text and colour are recorded as the NORMAL ones; otherwise needsLayout
        // would find no title and overwrite the label with an empty string.
        _titles[State::NORMAL] = title->getString();
        _titleColors[State::NORMAL] = Color3B(title->getTextColor().r, title->getTextColor().g, title->getTextColor().b);
    }
    // Called even for a null background, because it ends in layOut, which gives a text-only button
    // its size.
    setBackgroundSpriteForState(background, State::NORMAL);
    return true;
}

void ControlButton::setPreferredSize(const Size& size) {
    _preferredSize = size;
    layOut();
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    auto it = _backgrounds.find(state);
    if (it != _backgrounds.end()) {
        Scale9Sprite* old = it->second;
        _backgrounds.erase(it);
        // One sprite may serve several states. If it is set for both NORMAL and HIGHLIGHTED,
        // replacing the HIGHLIGHTED one must leave it a child for NORMAL.
        bool stillUsed = false;
        for (const auto& [s, bg] : _backgrounds) stillUsed = stillUsed || bg == old;
        if (!stillUsed) removeChild(old, true);
    }
    if (sprite) {
        // Measured before layOut stretches the sprite to the button, after which its content size
        // no longer tells the size it came with.
        if (state == State::NORMAL) _givenBackgroundSize = sprite->getContentSize();
        _backgrounds[state] = sprite;
        // A sprite already in use for another state is a child by now and must not be added twice.
        if (sprite->getParent() != this) {
            sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            addChild(sprite, 0);
        }
    }
    layOut();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    Scale9Sprite* const* bg = forState(_backgrounds, state);
    return bg ? *bg : nullptr;
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    _titles[state] = title;
    if (!_titleLabel) {
        _titleLabel = Label::createWithSystemFont(title, "", 20);
        _titleLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        addChild(_titleLabel, 1);
    }
    // Puts the current state's text into the label before layOut measures it; in the other order,
    // a button sized by its title would take the size of the old text.
    needsLayout();
    layOut();
}

std::string ControlButton::getTitleForState(State state) const {
    const std::string* title = forState(_titles, state);
    return title ? *title : std::string();
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    _titleColors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    const Color3B* color = forState(_titleColors, state);
    return color ? *color : Color3B::WHITE;
}

// Both preferred dimensions must be above zero to count: 200 × 0 is treated as unset and the title
// or background decides. With none of these sources the present content size stays.
void ControlButton::layOut() {
    Size size = getContentSize();
    if (_preferredSize.width > 0 && _preferredSize.height > 0) {
        size = _preferredSize;
    } else if (_titleLabel && !_titleLabel->getString().empty()) {
        size = _titleLabel->getContentSize();
    } else if (!_backgrounds.empty()) {
        size = _givenBackgroundSize;
    }
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    for (const auto& [state, bg] : _backgrounds) {
        bg->setContentSize(size);
        bg->setPosition(centre);
    }
    if (_titleLabel) _titleLabel->setPosition(centre);
    needsLayout();
}

void ControlButton::needsLayout() {
    const State state = getState();
    Scale9Sprite* shown = getBackgroundSpriteForState(state);
    // Compares sprites, not states, so that a sprite shared by several states, or used as the
    // NORMAL fallback, is shown whichever state it is stored under.
    for (const auto& [s, bg] : _backgrounds) bg->setVisible(bg == shown);
    if (_titleLabel) {
        // A state change swaps text and colour only: the size and the title's place stay.
        const std::string title = getTitleForState(state);
        if (_titleLabel->getString() != title) _titleLabel->setString(title);
        _titleLabel->setTextColor(Color4B(getTitleColorForState(state)));
    }
}

void ControlButton::setEnabled(bool enabled) {
    // Disabling ends a running press without sending an event. With _pushed cleared, the moves,
    // release or cancel still to come for that touch are ignored.
    if (!enabled && _pushed) {
        _pushed = false;
        setHighlighted(false);
    }
    Control::setEnabled(enabled);
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    // Zooming in depends on the flags, zooming out does not: if zoom on touch down is switched off
    // during a press, dropping the highlight still restores the scale.
    applyZoom(highlighted && _zoomOnTouchDown && isEnabled());
}

void ControlButton::applyZoom(bool zoomed) {
    // Without this check a second zoom in would store the enlarged scale as the one to return to.
    // From scale 0.5 and ratio 1.1 the button goes to 0.55 and back to the stored 0.5, even if the
    // ratio changes meanwhile. A scale set from outside during the zoom is overwritten on the way
    // back.
    if (zoomed == _zoomed) return;
    if (zoomed) {
        _scaleBeforeZoomX = getScaleX();
        _scaleBeforeZoomY = getScaleY();
        setScale(_scaleBeforeZoomX * _scaleRatio, _scaleBeforeZoomY * _scaleRatio);
    } else {
        setScale(_scaleBeforeZoomX, _scaleBeforeZoomY);
    }
    _zoomed = zoomed;
}

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch)) return false;
    // State is set before the event goes out, so a TOUCH_DOWN handler sees a pushed button and may
    // disable it, which ends the press. The touch stays claimed either way.
    _pushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
    if (!_pushed) return;
    const bool inside = isTouchInside(touch);
    // Equal means that the touch has not crossed the edge since the last move. A highlighted
    // button with the touch now outside differs, so it loses its highlight and sends DRAG_EXIT;
    // further moves outside send DRAG_OUTSIDE.
    if (inside == isHighlighted()) {
        sendActionsForControlEvents(inside ? EventType::DRAG_INSIDE : EventType::DRAG_OUTSIDE);
        return;
    }
    setHighlighted(inside);
    sendActionsForControlEvents(inside ? EventType::DRAG_ENTER : EventType::DRAG_EXIT);
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
    if (!_pushed) return;   // disabled during the touch
    const bool inside = isTouchInside(touch);   // measured before the zoom goes
    // The press is over before the handlers run, so they see the button unpushed, unhighlighted
    // and at its normal scale.
    _pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(inside ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
    if (!_pushed) return;
    _pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

}  // namespace engine
