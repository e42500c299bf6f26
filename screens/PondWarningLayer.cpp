/*
 * Fills a popup with a centred text and two buttons, confirm left and cancel right of the middle.
 * A tap on confirm goes to the handler the subclass supplies, a tap on cancel to the close handler
 * inherited from PopupLayer.
 */
#include "screens/PondWarningLayer.h"

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {
constexpr float kTextFontSize = 40;
constexpr float kTextWidth = 644;
const Color4B kTextColour(51, 51, 51, 255);
const Vec2 kTextPosition(364, 282);
constexpr float kButtonY = 77;
constexpr float kButtonFromCentre = 170;
}  // namespace

bool PondWarningLayer::initWithTexts(const std::string& title, const std::string& text,
                                     const std::string& confirmTitle, const std::string& cancelTitle) {
    // A failed base init ends here, before contentNode is touched, and the caller gets the false.
    if (!PopupLayer::init(title, kHeight, false)) return false;
    auto* body = Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, FontRegular), kTextFontSize);
    body->setTextColor(kTextColour);
    body->setHorizontalAlignment(TextHAlignment::CENTER);
    // Only the width is fixed, so a longer text wraps into more lines.
    body->setWidth(kTextWidth);
    body->setPosition(kTextPosition);
    body->setName("Text");
    contentNode->addChild(body);

    ControlButton* confirm = makeTitledButton("btn-g-l.png", confirmTitle);
    confirm->setPosition(kContentWidth / 2 - kButtonFromCentre, kButtonY);
    // The pointer names a pure virtual method, so the tap reaches the subclass's override.
    confirm->addTargetWithActionForControlEvents(this, &PondWarningLayer::confirmBtnTouchUpInside,
                                                 Control::EventType::TOUCH_UP_INSIDE);
    confirm->setName("Confirm");
    contentNode->addChild(confirm);
    ControlButton* cancel = makeTitledButton("btn-r-l.png", cancelTitle);
    cancel->setPosition(kContentWidth / 2 + kButtonFromCentre, kButtonY);
    cancel->addTargetWithActionForControlEvents(this, &PopupLayer::closeBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    cancel->setName("Cancel");
    contentNode->addChild(cancel);
    return true;
}
