/*
 * Connects the shared settings controls to a popup of fixed height. Building binds each control to
 * one of the handlers below, and these pass the event on to the shared actions; only sharing adds
 * something of its own, the text to send.
 */
#include "ui/SettingLayer.h"

#include "common/LocalLanguage.h"
#include "ui/InviteCode.h"
#include "ui/SettingControls.h"

using namespace engine;

namespace {
// The bar stands this far above the panel's bottom edge.
constexpr float kBarBottomInset = 67;
}  // namespace

SettingLayer* SettingLayer::create() { return createAutoreleased<SettingLayer>(); }

bool SettingLayer::init() {
    // The base comes first, because the controls are added to the content node of the popup it
    // sets up.
    if (!PopupLayer::init(LocalLanguage::getInstance()->localizedString("Setting"), kHeight, true)) return false;
    // 190 / 2 + 67 = 162 is the bar's centre, which leaves its lower edge at 67.
    setting_controls::build(this, kHeight, setting_controls::kBarHeight / 2 + kBarBottomInset);
    return true;
}

std::string SettingLayer::shareText() {
    LocalLanguage* language = LocalLanguage::getInstance();
    std::string text = language->localizedFormat("GameShareWord", {language->localizedString("AppName")});
    const std::string code = InviteCode::current();
    // An empty code adds nothing, so the text ends with the share words.
    if (!code.empty()) text += language->localizedFormat("UseMyInviteCode", {code});
    return text;
}

void SettingLayer::shareBtnTouchUpInside(Ref* sender, Control::EventType) { setting_controls::share(sender, shareText()); }

void SettingLayer::rateBtnTouchUpInside(Ref*, Control::EventType) { setting_controls::rate(); }

void SettingLayer::helpBtnTouchUpInside(Ref*, Control::EventType) { setting_controls::openHelp(this); }

void SettingLayer::feedbackBtnTouchUpInside(Ref*, Control::EventType) { setting_controls::feedback(); }

void SettingLayer::musicSwitchValueChange(Ref* sender, Control::EventType) { setting_controls::music(sender); }

void SettingLayer::soundSwitchValueChange(Ref* sender, Control::EventType) { setting_controls::sound(sender); }
