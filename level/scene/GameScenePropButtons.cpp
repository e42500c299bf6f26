// The prop buttons under the board: the bar with its locked and unlocked buttons, the count
// badges, a press with its video offer or purchase popup, and the free use a watched video grants.
#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "common/VideoAds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "level/rules/PropButtonRules.h"
#include "level/scene/GameScene.h"
#include "level/scene/HudLabels.h"
#include "level/scene/OneShotEffect.h"
#include "model/Props.h"
#include "model/PurchasePropsLayer.h"

using namespace engine;

namespace {

// Builds the prop bar and carries a press from button to effect. Unlocked buttons are kept in
// propButtons, the map used by the count badges, the free mark and the lessons, while locked ones
// stay out of it. A press is judged by PropButtonRules and then shows a video, arms a prop,
// reshuffles or opens the purchase popup. The popup and the video come back through
// propsPurchaseClosed and onCompleted, which restart a stopped clock and may press the same button
// again in code.
constexpr const char* kIconName = "Icon";
constexpr const char* kCountName = "Count";
constexpr const char* kBadgeFrame = "common-rewards-amount.png";
const Rect kBadgeInsets(14, 12, 2, 1);
// Corners are fractions of the button's size, measured from its bottom left; the free mark's
// values lie beyond 1 and below 0, so it hangs over the edge.
const Vec2 kBadgeCorner(0.91f, 0.09f);
const Vec2 kFreeMarkCorner(1.05f, -0.03f);
constexpr float kBadgeFontSize = 18;
constexpr float kLightFadeSeconds = 0.5f;
// 77 of 255 is about 30 percent, so the light dims without vanishing.
constexpr uint8_t kLightLowOpacity = 77;
constexpr float kNotReadySeconds = 1.5f;
constexpr float kWatchTipsSeconds = 3;
constexpr int kVideoSkipped = 3;

const char* propPicture(PropsType prop) {
    switch (prop) {
    case Net: return "net";
    case Anchor: return "anchor";
    case Magic: return "magic";
    case Exchange: return "exchange";
    // Any prop not named above gets the reset picture, so a new prop in the bar needs its own
    // case.
    default: return "reset";
    }
}

// A badge holding a white text, anchored bottom-right at `corner` of its button.
Scale9Sprite* makeBadge(const std::string& name, const std::string& text, const Vec2& corner) {
    Scale9Sprite* badge = Scale9Sprite::createWithSpriteFrameName(kBadgeFrame, kBadgeInsets);
    badge->setName(name);
    badge->setAnchorPoint(Vec2(1, 0));
    badge->setNormalizedPosition(corner);
    Label* label = hud_labels::text(text, FontRegular, kBadgeFontSize);
    label->setName(kCountName);
    badge->addChild(label);
    return badge;
}

// The badge is anchored at its bottom right, so a wider text makes it grow to the left; the label
// has to be centred again after each change of width.
void fitBadge(Node* badge, float width) {
    badge->setContentSize(Size(width, PropButtonRules::kBadgeHeight));
    if (Node* label = badge->getChildByName(kCountName)) label->setPosition(width / 2, PropButtonRules::kBadgeHeight / 2);
}

}  // namespace

void GameScene::buildPropsBar() {
    auto* bar = Layer::create();
    addChild(bar);
    const float visibleWidth = Director::getInstance()->getVisibleSize().width;
    const auto& props = PropButtonRules::barProps();
    for (int slot = 0; slot < PropButtonRules::kSlotCount; ++slot) {
        const PropsType prop = props[slot];
        const std::string picture = std::string("game-props-") + propPicture(prop);
        auto* button = ControlButton::create();
        button->setPreferredSize(Size(PropButtonRules::kButtonSide, PropButtonRules::kButtonSide));
        // The slot's place depends on the board area and the pearl collector columns, so both must
        // be set up before the bar is built.
        button->setPosition(PropButtonRules::slotCentre(slot, getContentSize().width, visibleWidth,
                                                        CommonUtils::designMarginBottom(), boardArea->getPositionY(),
                                                        !pearlCollectorColumns.empty(),
                                                        static_cast<float>(AdUtils::bannerHeight())));
        // The tag carries the prop to the press handler, which has only the sender to go by.
        button->setTag(prop);
        Sprite* icon = Sprite::createWithSpriteFrameName(picture + ".png");
        icon->setName(kIconName);
        icon->setNormalizedPosition(Vec2(0.5f, 0.5f));
        button->addChild(icon);
        bar->addChild(button);

        // A locked button gets its picture and lock but no handler, badge or listener, and the
        // loop moves on before it could enter propButtons.
        if (!PropButtonRules::isUnlocked(prop, levelIndex)) {
            Sprite* lock = Sprite::createWithSpriteFrameName("window-props-lock.png");
            lock->setAnchorPoint(Vec2(1, 0));
            lock->setNormalizedPosition(kBadgeCorner);
            button->addChild(lock);
            button->setEnabled(false);
            icon->setGrey(true);
            continue;
        }
        button->addTargetWithActionForControlEvents(this, &GameScene::propsBtnTouchUpInside,
                                                    Control::EventType::TOUCH_UP_INSIDE);
        Sprite* light = Sprite::createWithSpriteFrameName(picture + "-light.png");
        // The light is found again by this name; it starts hidden and its endless fade is attached
        // once here.
        light->setName(kPropsUseMark);
        light->setNormalizedPosition(Vec2(0.5f, 0.5f));
        light->setVisible(false);
        light->runAction(RepeatForever::create(Sequence::create(FadeTo::create(kLightFadeSeconds, kLightLowOpacity),
                                                                FadeTo::create(kLightFadeSeconds, 255))));
        button->addChild(light);
        button->addChild(makeBadge(kPropsNum, "", kBadgeCorner));
        // Entered before the first propsCountChanged below, which looks the button up in this map
        // and would otherwise leave the badge empty.
        propButtons[prop] = button;

        auto* listener = EventListenerCustom::create(Props::getTheKey(prop), [this, prop](EventCustom*) {
            propsCountChanged(prop);
        });
        // The listener is tied to the scene, not to the button, and reaches the button through the
        // map.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        propsCountChanged(prop);
    }
}

void GameScene::propsCountChanged(PropsType type) {
    const auto found = propButtons.find(type);
    // Locked props and props outside the bar end here.
    if (found == propButtons.end()) return;
    Node* badge = found->second->getChildByName(kPropsNum);
    auto* label = badge ? dynamic_cast<Label*>(badge->getChildByName(kCountName)) : nullptr;
    if (!label) return;
    label->setString(std::to_string(Props::numOfProps(type)));
    // Measured after the new string is set, so that going from 9 to 10 widens the badge.
    fitBadge(badge, PropButtonRules::badgeWidth(label->getContentSize().width));
}

// Does nothing on a move level, so callers need not test the limit type.
void GameScene::restartClock() {
    if (limitType == LimitTime) scheduleUpdate();
}

void GameScene::propsBtnTouchUpInside(Ref* sender, Control::EventType event) {
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const auto prop = static_cast<PropsType>(button->getTag());
    // The rules see the state as it was before the press, including the armed prop, so this has to
    // run before propsSelect clears it. Only a real tap sets the tap field; the presses made in
    // code send TOUCH_UP_OUTSIDE to be told apart.
    const PressOutcome outcome = PropButtonRules::press({
        .pressed = prop,
        .armed = PropButtonRules::armedProp(armedProps),
        .tap = event == Control::EventType::TOUCH_UP_INSIDE,
        .busy = busy,
        .endState = endState,
        .haveUse = enoughPropsNum(prop),
        .freeMark = button->getChildByName(kPropsFreeMark) != nullptr,
        .videoPropOffer = videoPropOffer,
        .videoReady = VideoAds::isReady(),
    });
    // A refused press leaves the armed prop and the selected cell as they were.
    if (outcome.action == PressAction::Nothing) return;
    if (outcome.click) CommonUtils::playClickSound();
    // Whatever was armed is dropped for each accepted press; the Arm case below then arms the new
    // prop.
    propsSelect(None);
    // Dropped before anything moves: a reshuffle would carry the mark off with its piece.
    clearSelection();
    // The clock stops for outcomes that ask for it and starts again through restartClock when the
    // video or popup is done.
    if (outcome.stopsClock && limitType == LimitTime) unscheduleUpdate();
    switch (outcome.action) {
    case PressAction::ShowVideo:
        // Remembered before the video starts, because onCompleted learns only a result and a
        // reason, not the prop.
        videoPropType = prop;
        VideoAds::show(VideoProps);
        break;
    case PressAction::VideoNotReady:
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("VideoAdNotReady"), kNotReadySeconds);
        break;
    case PressAction::UseReset:
        // The effect and the reshuffle run only if a use could be taken.
        if (!useProps(Reset)) break;
        overLayer->runAction(OneShotEffect::action(overLayer, "props-reset.csb", boardCentre));
        blockRefresh(false);
        break;
    case PressAction::Arm:
        propsSelect(prop);
        break;
    case PressAction::Purchase:
        if (PurchasePropsLayer* popup = PurchasePropsLayer::create(prop, 1)) {
            popup->closeCallback = [this, prop] { propsPurchaseClosed(prop); };
            addChild(popup);
        } else {
            // With no popup there is no close callback to restart the clock, so it is done here.
            restartClock();
        }
        break;
    default:
        break;
    }
}

void GameScene::propsPurchaseClosed(PropsType type) {
    restartClock();
    // A bought Reset waits for the next press.
    const auto found = propButtons.find(type);
    // The press is repeated only if the popup left enough of the prop; closing it without buying
    // ends here.
    if (type == Reset || found == propButtons.end() || !enoughPropsNum(type)) return;
    propsBtnTouchUpInside(found->second, Control::EventType::TOUCH_UP_OUTSIDE);
}

void GameScene::onCompleted(int result, int reason) {
    // Videos shown for another reason are not this bar's concern and leave its state alone.
    if (reason != VideoProps) return;
    if (result == kVideoSkipped) {
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("WatchAdsTips"), kWatchTipsSeconds);
    } else if (result == 0 && videoPropOffer) {
        // The offer is spent before the repeated press and before onReady, so neither finds it
        // still open. A skipped video does not get here and keeps the offer.
        videoPropOffer = false;
        const auto found = propButtons.find(videoPropType);
        if (found != propButtons.end()) {
            // Set before onReady runs below, which uses it to keep the count badge of the granted
            // prop hidden.
            freePropType = videoPropType;
            propsBtnTouchUpInside(found->second, Control::EventType::TOUCH_UP_OUTSIDE);
        }
    }
    restartClock();
    onReady();
    VideoAds::load();
}

void GameScene::onReady() {
    for (const auto& [prop, button] : propButtons) {
        // Old marks are cleared on every call, so repeated calls never leave two marks on the bar.
        if (!button->getChildByName(kPropsFreeMark)) continue;
        button->removeChildByName(kPropsFreeMark, true);
        // A granted free use keeps its badge hidden until it is spent.
        if (prop != freePropType)
            if (Node* badge = button->getChildByName(kPropsNum)) badge->setVisible(true);
    }
    if (!videoPropOffer || propButtons.empty() || !VideoAds::isReady()) return;
    std::vector<PropsType> props;
    for (const auto& entry : propButtons) props.push_back(entry.first);
    // The list cannot be empty after the test above, which is why the answer is read directly. The
    // choice is drawn from the play's own generator, and the mark may move to another button on
    // the next call.
    const PropsType marked = *PropButtonRules::freeMarkProp(props, randomEngine);
    ControlButton* button = propButtons[marked];
    // The count badge gives way to the free mark, which sits near the same corner; the loop above
    // brings it back once the mark is gone.
    if (Node* badge = button->getChildByName(kPropsNum)) badge->setVisible(false);
    Scale9Sprite* mark = makeBadge(kPropsFreeMark, LocalLanguage::getInstance()->localizedString("Free"), kFreeMarkCorner);
    button->addChild(mark);
    fitBadge(mark, PropButtonRules::freeMarkWidth(mark->getChildByName(kCountName)->getContentSize().width));
}
