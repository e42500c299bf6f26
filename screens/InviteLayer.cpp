#include "screens/InviteLayer.h"

#include <algorithm>
#include <cctype>

#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "model/Achievement.h"
#include "model/GetProps.h"
#include "model/Passed.h"
#include "model/Props.h"
#include "model/Reward.h"
#include "model/Task.h"
#include "screens/InvitationRewards.h"
#include "screens/ReminderDate.h"
#include "server/Server.h"
#include "server/ServerReply.h"

using namespace engine;

namespace {

constexpr float kSectionWidth = 714;
constexpr float kSectionLeft = 7;
constexpr float kTitleBand = 84;
constexpr float kAcceptHeight = 220;
constexpr float kOwnCodeHeight = 200, kOwnCodeHeightWithRewards = 240;
constexpr float kRewardsHeight = 180;
constexpr float kTextLeft = 30;
constexpr float kTextSize = 30;
constexpr float kSmallTextSize = 24;
constexpr float kButtonTitleSize = 36;
const Size kButtonSize(220, 80);
const Size kInputSize(388, 60);
constexpr float kEditInset = 30;
// The buttons stand at the right end of every section.
constexpr float kButtonX = PopupLayer::kContentWidth - 110 - 30;
const Rect kButtonCapInsets(14, 39, 2, 2);
const Rect kInputCapInsets(9, 9, 2, 2);
const Rect kBarCapInsets(4, 4, 2, 2);
const Color4B kDarkText(51, 51, 51, 255);
const Color4B kTipText(102, 102, 102, 255);
const Color3B kCopyTitle(204, 204, 204);
constexpr float kMessageSeconds = 1.5f;
constexpr float kContentMoveSeconds = 0.1f;

std::string localized(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }
void say(const std::string& key) { CommonUtils::showMsg(localized(key), kMessageSeconds); }
std::string font() { return CommonUtils::getSystemFont(false, FontRegular); }

Label* makeLabel(const std::string& content, float size, const Color4B& colour) {
    Label* label = Label::createWithSystemFont(content, font(), size);
    label->setTextColor(colour);
    return label;
}

Scale9Sprite* makeInputFrame() {
    auto* frame = Scale9Sprite::createWithSpriteFrameName("window-input.png", kInputCapInsets);
    frame->setPreferredSize(kInputSize);
    return frame;
}

// A 220 × 80 section button with its white title (child "Title") 2 points above the middle, and
// the grey background while disabled when asked.
ControlButton* makeSectionButton(const std::string& frameName, const std::string& title, bool withDisabledLook) {
    auto* button = ControlButton::create(Scale9Sprite::createWithSpriteFrameName(frameName, kButtonCapInsets));
    button->setPreferredSize(kButtonSize);
    if (withDisabledLook) {
        button->setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrameName("btn-forbid-l.png", kButtonCapInsets),
                                            Control::State::DISABLED);
    }
    Label* caption = makeLabel(title, kButtonTitleSize, Color4B::WHITE);
    caption->setPosition(kButtonSize.width / 2, kButtonSize.height / 2 + 2);
    caption->setName("Title");
    button->addChild(caption);
    return button;
}

bool sameCodeIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The reply of a request that names the player it answers: accepted, one object, "me" equal to the
// id that was sent, and `required` present.
std::optional<ServerReply> replyFor(const std::string& sentId, bool accepted, const std::string& reply,
                                    const char* required) {
    if (!accepted) return std::nullopt;
    auto parsed = ServerReply::parse(reply);
    if (!parsed || parsed->string("me") != sentId || !parsed->string(required)) return std::nullopt;
    return parsed;
}

void grantDiamonds(unsigned amount) {
    if (Props::changeNumOfProps(Diamond, static_cast<int>(amount), true)) GetProps::fullShow(Diamond, amount);
}

}  // namespace

bool InviteLayer::init() {
    const bool withRewards = Passed::getInstance()->getPassedNum() >= kRewardsFromPassed;
    if (!PopupLayer::init(localized("Invite"), withRewards ? kHeightWithRewards : kHeight, true)) return false;
    buildAcceptSection();
    Node* ownCodeBar = buildOwnCodeSection(withRewards);
    if (withRewards) buildRewardsSection(ownCodeBar);
    loadInvitees();
    return true;
}

void InviteLayer::buildAcceptSection() {
    const float height = contentNode->getContentSize().height;
    Layer* section = Layer::create();
    section->setContentSize(Size(kSectionWidth, kAcceptHeight));
    section->setPosition(kSectionLeft, height - kTitleBand - kAcceptHeight);
    section->setName("AcceptSection");
    contentNode->addChild(section);

    Label* intro = makeLabel(localized("InviteInputIntro"), kTextSize, kDarkText);
    intro->setWidth(390);
    intro->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    intro->setPosition(kTextLeft, 150);
    section->addChild(intro);

    Scale9Sprite* frame = makeInputFrame();
    frame->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    frame->setPosition(kTextLeft, 60);
    section->addChild(frame);

    Scale9Sprite* boxBackground = makeInputFrame();
    boxBackground->setVisible(false);
    codeEditBox = EditBox::create(Size(kInputSize.width - kEditInset, kInputSize.height), boxBackground);
    codeEditBox->setDelegate(this);
    codeEditBox->setFont(font(), 36);
    codeEditBox->setFontColor(Color4B::WHITE);
    codeEditBox->setInputMode(EditBox::InputMode::SINGLE_LINE);
    codeEditBox->setReturnType(EditBox::KeyboardReturnType::DONE);
    codeEditBox->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    codeEditBox->setNormalizedPosition(Vec2(0.5f, 0.5f));
    codeEditBox->setName("CodeBox");
    frame->addChild(codeEditBox);

    placeholderLabel = makeLabel(localized("InviteInputPlaceHolder"), 32, Color4B::WHITE);
    placeholderLabel->setNormalizedPosition(Vec2(0.5f, 0.5f));
    placeholderLabel->setName("Placeholder");
    frame->addChild(placeholderLabel);

    acceptButton = makeSectionButton("btn-b-l.png", localized("GetReward"), true);
    acceptButton->addTargetWithActionForControlEvents(this, &InviteLayer::inputConfirmBtnTouchUpInside,
                                                      Control::EventType::TOUCH_UP_INSIDE);
    acceptButton->setPosition(kButtonX, 150);
    acceptButton->setName("Accept");
    section->addChild(acceptButton);

    Label* limit = makeLabel(localized("InviteInputLimit"), kSmallTextSize, kDarkText);
    limit->setPosition(kButtonX, 150 - (40 + limit->getContentSize().height / 2 + 5));
    section->addChild(limit);
}

Node* InviteLayer::buildOwnCodeSection(bool withRewards) {
    const float acceptY = contentNode->getContentSize().height - kTitleBand - kAcceptHeight;
    const float height = withRewards ? kOwnCodeHeightWithRewards : kOwnCodeHeight;
    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-bar.png", kBarCapInsets);
    bar->setPreferredSize(Size(kSectionWidth, height));
    bar->setPosition(kContentWidth / 2, acceptY - height / 2);
    bar->setName("OwnCodeSection");
    contentNode->addChild(bar);

    Label* intro = makeLabel(localized(withRewards ? "InviteCodeIntro" : "InviteCodeIntro2"), kTextSize, kDarkText);
    intro->setWidth(668);
    intro->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    intro->setPosition(kTextLeft, height - 30 - intro->getContentSize().height / 2 + 5);
    bar->addChild(intro);

    Scale9Sprite* codeBox = makeInputFrame();
    codeBox->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    codeBox->setPosition(kTextLeft, 70);
    codeBox->setName("CodeFrame");
    bar->addChild(codeBox);
    Label* code = makeLabel(Server::getIDCode(), 36, Color4B::WHITE);
    code->setPosition(kInputSize.width / 2, kInputSize.height / 2);
    code->setName("Code");
    codeBox->addChild(code);

    ControlButton* copy = ControlButton::create(localized("Copy"), font(), 36);
    copy->setTitleColorForState(kCopyTitle, Control::State::NORMAL);
    copy->addTargetWithActionForControlEvents(this, &InviteLayer::inviteCodeCopyBtnTouchUpInside,
                                              Control::EventType::TOUCH_UP_INSIDE);
    const Size copySize = copy->getContentSize();
    copy->setPosition(kInputSize.width - copySize.width / 2 - (kInputSize.height - copySize.height) / 2, 30);
    copy->setName("Copy");
    codeBox->addChild(copy);

    ControlButton* share = makeSectionButton("btn-r-l.png", localized("InviteFriend"), false);
    share->addTargetWithActionForControlEvents(this, &InviteLayer::inviteConfirmBtnTouchUpInside,
                                               Control::EventType::TOUCH_UP_INSIDE);
    share->setPosition(kButtonX, codeBox->getPositionY());
    share->setName("Share");
    bar->addChild(share);
    return bar;
}

void InviteLayer::buildRewardsSection(Node* ownCodeBar) {
    const float ownHeight = ownCodeBar->getContentSize().height;
    auto* section = Scale9Sprite::createWithSpriteFrameName("window-bar.png", kBarCapInsets);
    section->setPreferredSize(Size(kSectionWidth, kRewardsHeight));
    section->setPosition(ownCodeBar->getPositionX(),
                         ownCodeBar->getPositionY() - (kRewardsHeight / 2 + ownHeight / 2 - 0.5f));
    section->setName("RewardsSection");
    contentNode->addChild(section);

    rewardsLabel = makeLabel(LocalLanguage::getInstance()->localizedFormat("InviteInfo", {int64_t{0}}), kTextSize,
                             kDarkText);
    rewardsLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    rewardsLabel->setPosition(kTextLeft, 110);
    rewardsLabel->setName("Invitees");
    section->addChild(rewardsLabel);

    collectButton = makeSectionButton("btn-g-l.png", localized("GetReward"), true);
    collectButton->addTargetWithActionForControlEvents(this, &InviteLayer::getBtnTouchUpInside,
                                                       Control::EventType::TOUCH_UP_INSIDE);
    collectButton->setPosition(kButtonX, rewardsLabel->getPositionY());
    collectButton->setName("Collect");
    section->addChild(collectButton);

    Label* limit = makeLabel(localized("InviteLimit"), kSmallTextSize, kDarkText);
    limit->setPosition(kButtonX, collectButton->getPositionY() - kButtonSize.height / 2 - 5 -
                                     limit->getContentSize().height / 2);
    section->addChild(limit);

    const float top = section->getPositionY() + kRewardsHeight / 2;
    const float bottom = section->getPositionY() - kRewardsHeight / 2;
    Sprite* line = Sprite::createWithSpriteFrameName("window-invite-line.png");
    line->setPosition(section->getPositionX(), top);
    contentNode->addChild(line);

    Sprite* diamond = Sprite::createWithSpriteFrameName("btn-dmd.png");
    Label* tips = makeLabel(localized("InviteTips"), 36, kTipText);
    tips->setPosition(kContentWidth / 2 - diamond->getContentSize().width / 2, (bottom + 7) / 2);
    tips->setName("Tips");
    contentNode->addChild(tips);
    diamond->setPosition(tips->getPositionX() + tips->getContentSize().width / 2 + diamond->getContentSize().width / 2,
                         tips->getPositionY());
    contentNode->addChild(diamond);
}

void InviteLayer::loadInvitees() {
    const std::string id = Server::getIDCode();
    if (id.empty() || Server::getServerTime() <= 0) return;
    Server::connect("loadInvitee", {{"me", id}}, [this](bool accepted, const std::string& reply) {
        if (accepted) invitesLoaded(reply);
    }, true, true, aliveToken());
}

void InviteLayer::invitesLoaded(const std::string& reply) {
    const auto parsed = ServerReply::parse(reply);
    if (!parsed) return;
    // A count that is no non-negative decimal leaves the section as it is.
    if (const auto num = parsed->string("num")) {
        if (const auto invitees = invitation_rewards::parseCount(*num)) {
            const unsigned shown = invitation_rewards::shownInvitees(*invitees);
            if (rewardsLabel) {
                rewardsLabel->setString(
                    LocalLanguage::getInstance()->localizedFormat("InviteInfo", {int64_t{shown}}));
            }
            if (collectButton && shown == invitation_rewards::kMostInvitees) collectButton->setEnabled(false);
            Achievement::getInstance()->setRealized(InviteAchievement, static_cast<int>(shown));
        }
    }
    if (parsed->string("invitee") == "1") {
        static_cast<Label*>(acceptButton->getChildByName("Title"))->setString(localized("Got"));
        acceptButton->setEnabled(false);
    }
    dismissReminderForToday(Server::getServerTime(), Server::getInviteRemindDate(), Server::setInviteRemindDate);
}

void InviteLayer::inputConfirmBtnTouchUpInside(Ref*, Control::EventType) {
    const std::string code = codeEditBox->getText();
    if (code.empty()) return;
    CommonUtils::playClickSound();
    const std::string id = Server::getIDCode();
    if (Server::getServerTime() < 1) return say("NeedServer");
    if (id.empty()) return say("NeedLogin");
    if (sameCodeIgnoringCase(code, id)) return say("AcceptInvitationSelf");
    Server::connect("acceptInvitation", {{"me", id}, {"code", code}, {"lt", std::to_string(DeviceClock::now())}},
                    [this, id](bool accepted, const std::string& reply) { acceptanceAnswered(id, accepted, reply); },
                    true, true, aliveToken());
}

void InviteLayer::acceptanceAnswered(const std::string& sentId, bool accepted, const std::string& reply) {
    const auto parsed = replyFor(sentId, accepted, reply, "result");
    if (!parsed) return say("AcceptInvitationFailed");
    std::string name = localized("OtherPlayer");
    const std::string inviter = parsed->string("inviter").value_or("");
    if (!inviter.empty()) name = CommonUtils::base64Decrypt(inviter.c_str());
    // The name comes from the server: it is only ever an argument, never the format.
    auto named = [&](const char* key) {
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedFormat(key, {name}), kMessageSeconds);
    };
    const std::string result = *parsed->string("result");
    if (result == "ok") {
        named("AcceptInvitationOk");
        // Once per installation, and only once the time of the reward is stored.
        if (!invitation_rewards::acceptedRewardGiven() &&
            invitation_rewards::recordAcceptedReward(DeviceClock::now())) {
            grantDiamonds(Reward::invitation());
        }
    } else if (result == "did") {
        named("AcceptInvitationDid");
    } else if (result == "no") {
        say("AcceptInvitationNo");
    } else if (result == "self") {
        say("AcceptInvitationSelf");
    }
}

void InviteLayer::inviteCodeCopyBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    const std::string id = Server::getIDCode();
    if (id.empty()) return say("NeedLogin");
    CommonUtils::copyToPasteboard(id);
    say("InviteCodeCopyToPasteboard");
}

void InviteLayer::inviteConfirmBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    const std::string id = Server::getIDCode();
    if (id.empty()) return say("NeedLogin");
    const std::string content =
        LocalLanguage::getInstance()->localizedFormat("InviteFriendContent", {localized("AppName"), id});
    auto* button = dynamic_cast<Node*>(sender);
    const Vec2 position = button ? button->convertToWorldSpaceAR(Vec2::ZERO) : Vec2::ZERO;
    CommonUtils::share(position, content, "", [alive = aliveToken()] {
        if (alive.alive()) Task::getInstance()->realizeTask(InviteTask, 1);
    }, true, false);
}

void InviteLayer::getBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    const std::string id = Server::getIDCode();
    if (Server::getServerTime() < 1) return say("NeedServer");
    if (id.empty()) return say("NeedLogin");
    Server::connect("getreward", {{"me", id}, {"lt", std::to_string(DeviceClock::now())}},
                    [this, id](bool accepted, const std::string& reply) { rewardsAnswered(id, accepted, reply); },
                    true, true, aliveToken());
}

void InviteLayer::rewardsAnswered(const std::string& sentId, bool accepted, const std::string& reply) {
    const auto parsed = replyFor(sentId, accepted, reply, "num");
    const auto invitees = parsed ? invitation_rewards::parseCount(*parsed->string("num")) : std::nullopt;
    if (!invitees) return say("GetRewardFailed");
    const auto paid = invitation_rewards::takeInvitees(*invitees);
    if (!paid || *paid == 0) return say("GetRewardEmpty");
    const unsigned amount = Reward::invitation() * *paid;
    CommonUtils::showMsg(LocalLanguage::getInstance()->localizedFormat("GetRewardNum", {int64_t{amount}}),
                         kMessageSeconds);
    grantDiamonds(amount);
}

void InviteLayer::editBoxEditingDidBegin(EditBox*) {
    placeholderLabel->setVisible(false);
    // Up, so that the keyboard leaves the field in sight.
    moveContent(2.0f / 3);
}

void InviteLayer::editBoxEditingDidEnd(EditBox* box) {
    if (box->getText().empty()) placeholderLabel->setVisible(true);
    moveContent(0.5f);
}

void InviteLayer::editBoxReturn(EditBox*) {}

void InviteLayer::moveContent(float heightShare) {
    const Size size = getContentSize();
    contentNode->stopAllActions();
    contentNode->runAction(MoveTo::create(kContentMoveSeconds, Vec2(size.width / 2, size.height * heightShare)));
}
