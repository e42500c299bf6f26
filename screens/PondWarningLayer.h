#pragma once
// The fish pond's questions before an action: a text and a confirm and a cancel button, without a
// close button. Cancel closes the popup; confirm is the subclass's.
#include <string>

#include "ui/PopupLayer.h"

class PondWarningLayer : public PopupLayer {
public:
    static constexpr float kHeight = 531;

    virtual void confirmBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent) = 0;

protected:
    using PopupLayer::init;
    // All texts localised already.
    bool initWithTexts(const std::string& title, const std::string& text, const std::string& confirmTitle,
                       const std::string& cancelTitle);
};
