#include "ui/SettingLayer.h"

#include <algorithm>

#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "ui/HelpLayer.h"
#include "ui/InviteCode.h"
#include "ui/QVControlSwitch.h"

using namespace engine;

namespace {

constexpr float kWidth = PopupLayer::kContentWidth;
constexpr float kTitleAreaHeight = 84;
const Size kBarSize(kWidth - 14, 190);
constexpr float kBarBottomInset = 67;
const Rect kBarCapInsets(4, 4, 2, 2);
constexpr float kButtonWidth = 80;
constexpr float kButtonFontSize = 28;
constexpr float kRowFontSize = 30;
const Color4B kGreyText(102, 102, 102, 255);

struct ButtonSpec {
    const char* textKey;
    const char* picture;
    void (SettingLayer::*handler)(Ref*, Control::EventType);
};

const ButtonSpec kButtons[] = {
    {"Share", "window-set-share.png", &SettingLayer::shareBtnTouchUpInside},
    {"Rate", "window-set-rate.png", &SettingLayer::rateBtnTouchUpInside},
    {"Help", "window-set-help.png", &SettingLayer::helpBtnTouchUpInside},
    {"Feedback", "window-set-feedback.png", &SettingLayer::feedbackBtnTouchUpInside},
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

bool switchState(Ref* sender) {
    auto* control = dynamic_cast<QVControlSwitch*>(sender);
    return control && control->isOn();
}

}  // namespace

SettingLayer* SettingLayer::create() { return createAutoreleased<SettingLayer>(); }

bool SettingLayer::init() {
    if (!PopupLayer::init(localizedString("Setting"), kHeight, true)) return false;

    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-bar.png", kBarCapInsets);
    bar->setPreferredSize(kBarSize);
    bar->setPosition(kWidth / 2, kBarSize.height / 2 + kBarBottomInset);
    bar->setName("Bar");
    contentNode->addChild(bar);

    const int count = CommonUtils::canFeedback() ? 4 : 3;
    const float slotGap = (kWidth - count * kButtonWidth) / count;
    for (int i = 0; i < count; ++i) {
        ControlButton* button = makeCaptionedButton(kButtons[i]);
        button->addTargetWithActionForControlEvents(this, kButtons[i].handler, Control::EventType::TOUCH_UP_INSIDE);
        button->setPosition(slotGap / 2 + kButtonWidth / 2 + (slotGap + kButtonWidth) * i, bar->getPositionY() - 1);
        button->setName(kButtons[i].textKey);
        contentNode->addChild(button);
    }

    const float barTop = bar->getPositionY() + kBarSize.height / 2;
    addSwitchRows(((kHeight - kTitleAreaHeight) + barTop) / 2, slotGap);
    return true;
}

void SettingLayer::addSwitchRows(float rowY, float slotGap) {
    struct Row {
        const char* textKey;
        bool on;
        void (SettingLayer::*handler)(Ref*, Control::EventType);
        bool atLeft;
    };
    const Row rows[] = {
        {"Music", CommonUtils::getMusicAvailable(), &SettingLayer::musicSwitchValueChange, true},
        {"Sound", CommonUtils::getSoundAvailable(), &SettingLayer::soundSwitchValueChange, false},
    };
    for (const Row& row : rows) {
        Label* label = makeLabel(localizedString(row.textKey), kRowFontSize, kGreyText);
        QVControlSwitch* control = makeSwitch(row.on);
        if (!control) continue;
        const float labelWidth = label->getContentSize().width;
        const float switchWidth = control->getContentSize().width;
        const float labelX = row.atLeft ? slotGap / 2 + labelWidth / 2 + 5
                                        : kWidth - (slotGap / 2 + labelWidth / 2 + switchWidth + 10);
        label->setPosition(labelX, rowY);
        label->setName(std::string(row.textKey) + "Label");
        control->setPosition(labelX + labelWidth / 2 + switchWidth / 2 + 5, rowY);
        control->setName(std::string(row.textKey) + "Switch");
        // Attached after the stored state is shown, so opening the popup changes nothing.
        control->addTargetWithActionForControlEvents(this, row.handler, Control::EventType::VALUE_CHANGED);
        contentNode->addChild(label);
        contentNode->addChild(control);
    }
}

std::string SettingLayer::shareText() {
    LocalLanguage* language = LocalLanguage::getInstance();
    std::string text = language->localizedFormat("GameShareWord", {language->localizedString("AppName")});
    const std::string code = InviteCode::current();
    if (!code.empty()) text += language->localizedFormat("UseMyInviteCode", {code});
    return text;
}

void SettingLayer::shareBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    Vec2 where;
    if (auto* button = dynamic_cast<Node*>(sender); button && button->getParent())
        where = button->getParent()->convertToWorldSpace(button->getPosition());
    CommonUtils::share(where, shareText(), "", nullptr, true, false);
}

void SettingLayer::rateBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    CommonUtils::rateUs();
}

void SettingLayer::helpBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    Node* parent = getParent();
    HelpLayer* help = HelpLayer::create();
    if (!parent || !help) return;
    // The settings popup waits hidden beneath; it may be gone by the time help closes.
    const AliveToken alive = aliveToken();
    help->closeCallback = [this, alive] {
        if (alive.alive()) setVisible(true);
    };
    parent->addChild(help);
    setVisible(false);
}

void SettingLayer::feedbackBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    CommonUtils::feedback();
}

void SettingLayer::musicSwitchValueChange(Ref* sender, Control::EventType) {
    const bool on = switchState(sender);
    CommonUtils::playClickSound();
    CommonUtils::setMusicAvailable(on);
    AudioEngine::setBackgroundMusicEnable(on);
}

void SettingLayer::soundSwitchValueChange(Ref* sender, Control::EventType) {
    const bool on = switchState(sender);
    CommonUtils::setSoundAvailable(on);
    AudioEngine::setEffectsEnable(on);
    // After the switch, so turning sound off clicks at the muted volume.
    CommonUtils::playClickSound();
}
