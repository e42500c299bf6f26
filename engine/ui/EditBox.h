#pragma once
// A one-box text field. A tap on it starts editing (it becomes the focused edit box); the keyboard
// side of the program then feeds it through insertText / deleteBackward / sendReturn, and a tap
// anywhere else, sendReturn, detachWithIME or focusing another box ends editing.
//
// The delegate hears: began when editing starts, a text change on every typed change (not on
// setText), ended when editing stops, and, for the return key, ended followed by return.
// A box that leaves the running scene while editing stops editing without telling its delegate:
// its owner is on its way out.
#include <string>

#include "engine/ui/Control.h"

namespace engine {

class EditBox;
class Label;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) { (void)box, (void)text; }
    virtual void editBoxReturn(EditBox* box) { (void)box; }
};

class EditBox : public Control {
public:
    // Every mode but ANY is one line: a typed line break is the return key there.
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    static constexpr float kTextInset = 5;   // the text's left margin, in points

    // `background` (may be null) is stretched to the box and drawn behind the text.
    static EditBox* create(const Size& size, Node* background);
    bool initWithSizeAndBackground(const Size& size, Node* background);
    ~EditBox() override;

    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    void setText(const std::string& text);   // cut to the maximum length; no delegate call
    const std::string& getText() const { return _text; }
    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName);
    void setFontSize(float fontSize);
    void setFontColor(const Color3B& color) { setFontColor(Color4B(color)); }
    void setFontColor(const Color4B& color);
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    // In characters; 0 or less means no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }
    Label* getTextLabel() const { return _label; }
    Node* getBackground() const { return _background; }
    void setContentSize(const Size& size) override;

    // --- the keyboard side -----------------------------------------------------------------------
    void attachWithIME();   // starts editing (ends it in any other box first)
    void detachWithIME();   // ends editing
    bool isEditing() const { return getFocused() == this; }
    static EditBox* getFocused();
    // UTF-8 text typed while editing; a line break in a one-line box acts as the return key.
    void insertText(const std::string& text);
    void deleteBackward();   // removes the last character
    void sendReturn();

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onExit() override;

private:
    bool singleLine() const { return _inputMode != InputMode::ANY; }
    void append(const std::string& text);   // up to the maximum length
    void showText();
    void watchOutsideTouches(bool watch);

    EditBoxDelegate* _delegate = nullptr;
    std::string _text;
    Label* _label = nullptr;        // a child
    Node* _background = nullptr;    // a child, or null
    InputMode _inputMode = InputMode::SINGLE_LINE;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    int _maxLength = 0;
    EventListenerTouchOneByOne* _outsideListener = nullptr;   // while editing, retained
};

}  // namespace engine
