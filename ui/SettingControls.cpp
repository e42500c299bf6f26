/*
 * Lays out the settings controls inside a popup's content and carries out their actions. The build
 * step takes its button count and gap from the platform's feedback support, places the bar and its
 * buttons, then hands the space above the bar to the switch rows. Presses reach the popup through
 * the supplied handlers, which can call the actions at the end. The music and sound actions read
 * the new state from the switch that sent the event, then store it and apply it to the audio
 * engine.
 */
#include "ui/SettingControls.h"

#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "ui/HelpLayer.h"
#include "ui/PopupLayer.h"
#include "ui/QVControlSwitch.h"

using namespace engine;

namespace setting_controls {

namespace {

constexpr float kWidth = PopupLayer::kContentWidth;
constexpr float kTitleAreaHeight = 84;
// 14 narrower than the content, which leaves 7 on each side once the bar is centred.
const Size kBarSize(kWidth - 14, kBarHeight);
const Rect kBarCapInsets(4, 4, 2, 2);
constexpr float kButtonFontSize = 28;
constexpr float kRowFontSize = 30;
const Color4B kGreyText(102, 102, 102, 255);

// The handler is a pointer to a member, so one constant table serves every popup: the actual
// callback is picked from the Handlers passed to each build.
struct ButtonSpec {
    const char* textKey;
    const char* picture;
    Control::Callback Handlers::*handler;
};

// Feedback must stay last: with a button count of 3 the loop in build stops before it. The text
// key also becomes the button's node name.
const ButtonSpec kButtons[] = {
    {"Share", "window-set-share.png", &Handlers::share},
    {"Rate", "window-set-rate.png", &Handlers::rate},
    {"Help", "window-set-help.png", &Handlers::help},
    {"Feedback", "window-set-feedback.png", &Handlers::feedback},
};

std::string localizedString(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }

Label* makeLabel(const std::string& text, float fontSize, const Color4B& color) {
    auto* label = Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, FontRegular), fontSize);
    label->setTextColor(color);
    return label;
}

// A picture over its caption on a button exactly as wide as the slot's button width.
ControlButton* makeCaptionedButton(const ButtonSpec& spec) {
    auto* picture = Sprite::createWithSpriteFrameName(spec.picture);
    Label* caption = makeLabel(localizedString(spec.textKey), kButtonFontSize, kGreyText);
    // The height is the sum of both parts, so the picture fills the top and the caption the bottom
    // without overlapping.
    const Size size(kButtonWidth, picture->getContentSize().height + caption->getContentSize().height);
    auto* button = ControlButton::create();
    button->setPreferredSize(size);
    picture->setPosition(size.width / 2, size.height - picture->getContentSize().height / 2);
    caption->setPosition(picture->getPositionX(), caption->getContentSize().height / 2);
    button->addChild(picture);
    button->addChild(caption);
    return button;
}

QVControlSwitch* makeSwitch(bool on) {
    auto* control = QVControlSwitch::create(Sprite::createWithSpriteFrameName("window-set-on.png"),
                                            Sprite::createWithSpriteFrameName("window-set-off.png"),
                                            Sprite::createWithSpriteFrameName("window-set-switch.png"),
                                            makeLabel(localizedString("ON"), kRowFontSize, Color4B::WHITE),
                                            makeLabel(localizedString("OFF"), kRowFontSize, Color4B::WHITE));
    if (control) control->setOn(on);
    return control;
}

// A null sender or one of another type reads as off.
bool switchState(Ref* sender) {
    auto* control = dynamic_cast<QVControlSwitch*>(sender);
    return control && control->isOn();
}

void addSwitchRows(Node* content, float rowY, const Handlers& handlers) {
    struct Row {
        const char* textKey;
        bool on;
        // Refers to the caller's Handlers, so a row must not outlive the call that builds it.
        const Control::Callback& handler;
        bool atLeft;
    };
    const Row rows[] = {
        {"Music", CommonUtils::getMusicAvailable(), handlers.music, true},
        {"Sound", CommonUtils::getSoundAvailable(), handlers.sound, false},
    };
    const float gap = slotGap();
    for (const Row& row : rows) {
        Label* label = makeLabel(localizedString(row.textKey), kRowFontSize, kGreyText);
        QVControlSwitch* control = makeSwitch(row.on);
        // Without its switch the row is left out whole, as the label is attached only further
        // down.
        if (!control) continue;
        const float labelWidth = label->getContentSize().width;
        const float switchWidth = control->getContentSize().width;
        // Both rows keep gap / 2 + 5 from their side of the content, and the switch starts 5 after
        // its label. On the left, a gap of 40 and a label 60 wide give 20 + 30 + 5 = 55: the label
        // spans 25 to 85 and the switch starts at 90. The right row subtracts the switch and both
        // 5s to mirror that margin.
        const float labelX = row.atLeft ? gap / 2 + labelWidth / 2 + 5
                                        : kWidth - (gap / 2 + labelWidth / 2 + switchWidth + 10);
        label->setPosition(labelX, rowY);
        label->setName(std::string(row.textKey) + "Label");
        control->setPosition(labelX + labelWidth / 2 + switchWidth / 2 + 5, rowY);
        control->setName(std::string(row.textKey) + "Switch");
        // Attached after the stored state is shown, so opening the popup changes nothing.
        control->addCallbackForControlEvents(row.handler, Control::EventType::VALUE_CHANGED);
        content->addChild(label);
        content->addChild(control);
    }
}

}  // namespace

// Both the gap and the button loop use this count, so the row stays evenly spread with or without
// feedback.
int buttonCount() { return CommonUtils::canFeedback() ? 4 : 3; }

// Shares the free width out per button, with half a gap at each end of the row. If the content
// were 600 wide, 3 buttons would get (600 - 240) / 3 = 120 and 4 would get 70.
float slotGap() {
    const int count = buttonCount();
    return (kWidth - count * kButtonWidth) / count;
}

void build(PopupLayer* popup, float popupHeight, float barY, const Handlers& handlers) {
    Node* content = popup->contentNode;
    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-bar.png", kBarCapInsets);
    bar->setPreferredSize(kBarSize);
    bar->setPosition(kWidth / 2, barY);
    bar->setName("Bar");
    content->addChild(bar);

    const int count = buttonCount();
    const float gap = slotGap();
    for (int i = 0; i < count; ++i) {
        ControlButton* button = makeCaptionedButton(kButtons[i]);
        button->addCallbackForControlEvents(handlers.*kButtons[i].handler, Control::EventType::TOUCH_UP_INSIDE);
        // With a gap of 60 the centres fall at 70, 210, 350 and so on, one gap plus one button
        // width apart.
        button->setPosition(gap / 2 + kButtonWidth / 2 + (gap + kButtonWidth) * i, barY - 1);
        button->setName(kButtons[i].textKey);
        content->addChild(button);
    }

    const float barTop = barY + kBarSize.height / 2;
    // The midpoint between the bar's top and the title area's lower edge. For a popup 520 high
    // with the bar at 162, these are 257 and 436, so the switches sit at 346.5.
    addSwitchRows(content, ((popupHeight - kTitleAreaHeight) + barTop) / 2, handlers);
}

void share(Ref* sender, const std::string& text) {
    CommonUtils::playClickSound();
    // Stays at the default position when the sender is not a node or has no parent.
    Vec2 where;
    if (auto* button = dynamic_cast<Node*>(sender); button && button->getParent())
        where = button->getParent()->convertToWorldSpace(button->getPosition());
    CommonUtils::share(where, text, "", nullptr, true, false);
}

void rate() {
    CommonUtils::playClickSound();
    CommonUtils::rateUs();
}

void openHelp(PopupLayer* popup) {
    CommonUtils::playClickSound();
    Node* parent = popup->getParent();
    HelpLayer* help = HelpLayer::create();
    // Checked before anything is hidden, so the popup stays visible when help cannot be shown.
    if (!parent || !help) return;
    // The popup waits hidden beneath; it may be gone by the time help closes.
    const AliveToken alive = popup->aliveToken();
    // The raw pointer is used only after the token confirms that the popup still exists.
    help->closeCallback = [popup, alive] {
        if (alive.alive()) popup->setVisible(true);
    };
    parent->addChild(help);
    popup->setVisible(false);
}

void feedback() {
    CommonUtils::playClickSound();
    CommonUtils::feedback();
}

void music(Ref* sender) {
    // Takes the state from the control itself, which has already changed when this event arrives.
    const bool on = switchState(sender);
    CommonUtils::playClickSound();
    CommonUtils::setMusicAvailable(on);
    AudioEngine::setBackgroundMusicEnable(on);
}

void sound(Ref* sender) {
    const bool on = switchState(sender);
    CommonUtils::setSoundAvailable(on);
    AudioEngine::setEffectsEnable(on);
    // After the switch, so turning sound off clicks at the muted volume.
    CommonUtils::playClickSound();
}

}  // namespace setting_controls
