#include "engine/ui/EditBox.h"

#include <limits>

#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/scene/Label.h"

namespace engine {

namespace {

EditBox* s_focused = nullptr;

bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t countCharacters(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += isContinuationByte(c) ? 0 : 1;
    return n;
}

// The first `count` characters of `text`, never splitting one.
std::string firstCharacters(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isContinuationByte(static_cast<unsigned char>(text[i])) && seen++ == count) return text.substr(0, i);
    }
    return text;
}

}  // namespace

EditBox* EditBox::create(const Size& size, Node* background) {
    auto* box = new EditBox();
    if (box->initWithSizeAndBackground(size, background)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool EditBox::initWithSizeAndBackground(const Size& size, Node* background) {
    if (!Control::init()) return false;
    _background = background;
    if (_background) {
        _background->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        addChild(_background, -1);
    }
    _label = Label::createWithSystemFont("", "", 20);
    _label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    addChild(_label);
    setContentSize(size);
    return true;
}

EditBox::~EditBox() {
    if (s_focused == this) s_focused = nullptr;
    if (_outsideListener) {
        _outsideListener->setEnabled(false);
        watchOutsideTouches(false);
    }
}

void EditBox::setContentSize(const Size& size) {
    Control::setContentSize(size);
    if (_background) {
        _background->setContentSize(size);
        _background->setPosition(Vec2(size.width / 2, size.height / 2));
    }
    if (_label) _label->setPosition(Vec2(kTextInset, size.height / 2));
}

void EditBox::setText(const std::string& text) {
    _text = _maxLength > 0 ? firstCharacters(text, static_cast<size_t>(_maxLength)) : text;
    showText();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

void EditBox::setFontName(const std::string& fontName) { _label->setSystemFontName(fontName); }
void EditBox::setFontSize(float fontSize) { _label->setSystemFontSize(fontSize); }
void EditBox::setFontColor(const Color4B& color) { _label->setTextColor(color); }

void EditBox::setMaxLength(int length) {
    _maxLength = length;
    setText(_text);
}

void EditBox::showText() { _label->setString(_text); }

EditBox* EditBox::getFocused() { return s_focused; }

void EditBox::attachWithIME() {
    if (s_focused == this) return;
    if (s_focused) s_focused->detachWithIME();
    s_focused = this;
    watchOutsideTouches(true);
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::detachWithIME() {
    if (s_focused != this) return;
    RefPtr<EditBox> keep(this);
    s_focused = nullptr;
    watchOutsideTouches(false);
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
}

void EditBox::append(const std::string& text) {
    std::string added = text;
    if (_maxLength > 0) {
        const size_t have = countCharacters(_text);
        const size_t room = have < static_cast<size_t>(_maxLength) ? _maxLength - have : 0;
        added = firstCharacters(text, room);
    }
    if (added.empty()) return;
    _text += added;
    showText();
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::insertText(const std::string& text) {
    if (!isEditing()) return;
    RefPtr<EditBox> keep(this);
    const size_t lineBreak = singleLine() ? text.find_first_of("\r\n") : std::string::npos;
    append(text.substr(0, lineBreak));
    if (lineBreak != std::string::npos) sendReturn();
}

void EditBox::deleteBackward() {
    if (!isEditing() || _text.empty()) return;
    size_t end = _text.size() - 1;
    while (end > 0 && isContinuationByte(static_cast<unsigned char>(_text[end]))) --end;
    _text.erase(end);
    showText();
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::sendReturn() {
    if (!isEditing()) return;
    RefPtr<EditBox> keep(this);
    detachWithIME();
    if (_delegate) _delegate->editBoxReturn(this);
}

bool EditBox::onTouchBegan(Touch* touch, Event*) { return isTouchInside(touch); }

void EditBox::onTouchEnded(Touch* touch, Event*) {
    if (isTouchInside(touch)) attachWithIME();
}

void EditBox::watchOutsideTouches(bool watch) {
    if (!watch) {
        if (_outsideListener) {
            // The dispatcher keeps a listener it is calling alive: editing may end inside this one.
            getEventDispatcher()->removeEventListener(_outsideListener);
            _outsideListener->release();
            _outsideListener = nullptr;
        }
        return;
    }
    if (_outsideListener) return;
    // First in line and never claiming: it only notices a touch that begins off the box.
    _outsideListener = EventListenerTouchOneByOne::create();
    _outsideListener->retain();
    _outsideListener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!isTouchInside(touch)) detachWithIME();
        return false;
    };
    getEventDispatcher()->addEventListenerWithFixedPriority(_outsideListener, std::numeric_limits<int>::min());
}

void EditBox::onExit() {
    if (s_focused == this) {
        s_focused = nullptr;
        watchOutsideTouches(false);
    }
    Control::onExit();
}

}  // namespace engine
