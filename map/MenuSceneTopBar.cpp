// The map's top bar (lives, coins, diamonds), its settings button and the extension panel.
#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "map/ExtensionPanel.h"
#include "map/FeatureScreens.h"
#include "map/MapTimelines.h"
#include "map/MenuScene.h"
#include "map/MenuSceneButtons.h"
#include "map/TopBarRules.h"
#include "model/Life.h"
#include "model/Props.h"
#include "model/PurchaseCoinLayer.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/PurchaseLifeLayer.h"
#include "ui/SettingLayer.h"

using namespace engine;

namespace {

constexpr float kMargin = 12;
constexpr float kLabelSize = 36;
constexpr float kLivesWidth = 220;
constexpr const char* kPowerAnimate = "PowerAnimate";
constexpr const char* kRenewLife = "RenewLife";
constexpr const char* kExtend = "Extend";
constexpr const char* kUnExtend = "UnExtend";
constexpr float kSettingsLift = 50;
constexpr float kExtensionGap = 30;
const Color4B kLivesOutline(204, 54, 16, 255);

// The countdown the lives timer label runs; one per map, as only one map runs at a time.
top_bar::LivesCountdown livesCountdown;

Label* topBarLabel(const std::string& text) {
    Label* label = Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, FontMedium), kLabelSize);
    label->setTextColor(Color4B::WHITE);
    return label;
}

// The insets mark the small middle part that stretches, so the icon and the rounded ends of the
// frame keep their shape at the preferred size.
ControlButton* countButton(const char* frame, Rect insets, Size size, const char* name) {
    ControlButton* button = map_buttons::nineSliceButton(frame, insets);
    button->setPreferredSize(size);
    button->setName(name);
    return button;
}

// Shows a top-bar count and keeps it up to date.
void showCount(Node* owner, Label* label, PropsType prop) {
    // The event argument is ignored, which allows the direct call with nullptr below to fill in
    // the first value. The label is held as a raw pointer, so it must live as long as owner, whose
    // listener this is; here it is a descendant of the map.
    auto refresh = [label, prop](EventCustom*) { label->setString(top_bar::countText(Props::numOfProps(prop))); };
    refresh(nullptr);
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create(Props::getTheKey(prop), refresh), owner);
}

template <typename Screen>
void openOver(Node* scene) {
    if (Screen* screen = createAutoreleased<Screen>()) scene->addChild(screen);
}

}  // namespace

// Places the three count buttons on one line, top units below the map's upper margin, and then
// hangs the feature columns under them. With a lives button 64 high the line is 32 + 12 + top
// below the upper edge.
void MenuScene::buildTopBar(float top) {
    const Size size = getContentSize();
    livesButton = countButton("map-top-power.png", Rect(73, 63, 2, 1), Size(kLivesWidth, 64), "Lives");
    const Size lives = livesButton->getContentSize();
    const float y = size.height - lives.height / 2 - kMargin - top;
    livesButton->setPosition(lives.width / 2 + kMargin, y);
    livesButton->addTargetWithActionForControlEvents(this, &MenuScene::lifeBtnTouchUpInside,
                                                     Control::EventType::TOUCH_UP_INSIDE);
    // The text is a placeholder until showLives runs further down.
    livesCount = topBarLabel("5");
    livesCount->enableOutline(kLivesOutline, 2);
    livesCount->setPosition(34, 33);
    livesButton->addChild(livesCount);
    livesTimer = topBarLabel(LocalLanguage::getInstance()->localizedString("Full"));
    livesTimer->setNormalizedPosition(Vec2(0.535f, 0.5f));
    livesButton->addChild(livesTimer);
    addChild(livesButton);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("LifeChange", [this](EventCustom*) { showLives(); }), this);
    // showLives uses livesButton, livesCount and livesTimer without testing them, so it must not
    // run before all three are set.
    showLives();

    ControlButton* coins = countButton("map-top-coin.png", Rect(72, 65, 2, 1), Size(lives.width, 66), "Coins");
    coins->setPosition(size.width / 2, y);
    coins->addTargetWithActionForControlEvents(this, &MenuScene::coinBtnTouchUpInside,
                                               Control::EventType::TOUCH_UP_INSIDE);
    Label* coinCount = topBarLabel("9999");
    coinCount->setNormalizedPosition(Vec2(0.535f, 0.5f));
    coins->addChild(coinCount);
    addChild(coins);
    showCount(this, coinCount, Coin);

    ControlButton* diamonds = countButton("map-top-dmd.png", Rect(73, 63, 2, 1), Size(lives.width, 64), "Diamonds");
    // Placed by its own width from the right edge, mirroring the lives button on the left, with
    // coins centred between them.
    diamonds->setPosition(size.width - diamonds->getContentSize().width / 2 - kMargin, y);
    diamonds->addTargetWithActionForControlEvents(this, &MenuScene::diamondBtnTouchUpInside,
                                                  Control::EventType::TOUCH_UP_INSIDE);
    Label* diamondCount = topBarLabel("9999");
    diamondCount->setNormalizedPosition(Vec2(0.54f, 0.5f));
    diamonds->addChild(diamondCount);
    addChild(diamonds);
    showCount(this, diamondCount, Diamond);

    // Comes last because the feature rows are measured from the lower edge of the lives button.
    buildFeatureButtons(y - lives.height / 2);
}

// Redraws the lives button completely from the Life model: light, count and countdown. It keeps no
// earlier result of its own, so it can be called at any time after buildTopBar has made the nodes,
// and the LifeChange listener does just that.
void MenuScene::showLives() {
    const int lives = Life::getLives();
    // Unlimited lives last until a stored moment, so the state ends by the clock alone.
    const bool infinite = Life::getNowTime() < Life::getInfiniteLivesTime();
    Node* power = livesButton->getChildByName(kPowerAnimate);
    // The light is found by its name, so a redraw neither adds a second one nor restarts the one
    // that is running.
    if (infinite && !power) {
        // If the animation cannot be loaded, the rest of the button still updates, and the next
        // redraw tries again.
        if (TimelineNode* animation = map_timelines::looped("power-light.csb")) {
            animation->setName(kPowerAnimate);
            animation->setPosition(65, livesButton->getContentSize().height / 2);
            livesButton->addChild(animation);
        }
    } else if (!infinite && power) {
        power->removeFromParent();
    }
    livesCount->setString(top_bar::livesText(lives, infinite));
    // The old countdown must go before the new one starts, and also when the lives are full;
    // otherwise it would keep overwriting the text set below.
    livesTimer->unscheduleAllCallbacks();
    // At or above the maximum there is nothing to wait for, so no timer is started.
    if (lives >= Life::getMaxLives()) {
        livesTimer->setString(LocalLanguage::getInstance()->localizedString("Full"));
        return;
    }
    // Set before the first text and the timer, which both read it. From here on the value is
    // counted down locally, once a second, until the next redraw fetches it again from Life.
    livesCountdown.secondsToFull = Life::getRenewFullLivesTime();
    livesTimer->setString(Life::renewLifeTimeFormat(long(livesCountdown.secondsToFull)));
    livesTimer->schedule(
        [this](float) {
            // When tick reports true, the LifeChange listener calls showLives, which replaces this
            // timer and writes the label itself. That is why this branch leaves the text alone.
            if (livesCountdown.tick(Life::getPeriodicTime())) getEventDispatcher()->dispatchCustomEvent("LifeChange");
            else livesTimer->setString(Life::renewLifeTimeFormat(long(livesCountdown.secondsToFull)));
        },
        1.0f, kRenewLife);
}

// The purchase and settings handlers open their layers with openOver, which adds nothing to the
// map if the layer could not be created.
void MenuScene::lifeBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openOver<PurchaseLifeLayer>(this);
}

void MenuScene::coinBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openOver<PurchaseCoinLayer>(this);
}

void MenuScene::diamondBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openOver<PurchaseDiamondLayer>(this);
}

void MenuScene::settingBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openOver<SettingLayer>(this);
}

void MenuScene::buildSettingsAndExtension(float bottom) {
    const Size size = getContentSize();
    ControlButton* settings = map_buttons::pictureButton("map-fn-setting.png");
    settings->setName("Settings");
    const Size button = settings->getContentSize();
    // The banner's height is added so that the settings button and the extension row sit above the
    // advertisement.
    const float y = bottom + button.height / 2 + kSettingsLift + float(AdUtils::bannerHeight());
    settings->setPosition(button.width / 2 + kMargin, y);
    settings->addTargetWithActionForControlEvents(this, &MenuScene::settingBtnTouchUpInside,
                                                  Control::EventType::TOUCH_UP_INSIDE);
    addChild(settings);

    extensionPanel = Scale9Sprite::createWithSpriteFrameName("map-fn-extension2-bg.png", Rect(54, 44, 2, 2));
    extensionPanel->setPreferredSize(Size(extension_panel::kClosedWidth, 90));
    // Added before the toggle and the extra buttons, so the panel is drawn behind them.
    addChild(extensionPanel);
    extensionToggle = map_buttons::pictureButton("map-fn-extension1.png");
    extensionToggle->setName("Extension");
    // The tag holds the panel's state: 0 is closed or closing, 1 is open or opening.
    extensionToggle->setTag(0);
    const Size toggle = extensionToggle->getContentSize();
    extensionToggle->setPosition(size.width - toggle.width / 2 - kMargin, y);
    extensionToggle->addTargetWithActionForControlEvents(this, &MenuScene::extensionBtnTouchUpInside,
                                                         Control::EventType::TOUCH_UP_INSIDE);
    addChild(extensionToggle);
    // Anchored at its right edge, which lines up with the toggle's right edge, so that a change of
    // width moves the left edge alone.
    extensionPanel->setAnchorPoint(Vec2(1, 0.5f));
    extensionPanel->setPosition(extensionToggle->getPositionX() + toggle.width / 2, y);
    extensionPanel->setVisible(false);

    using Handler = void (MenuScene::*)(Ref*, Control::EventType);
    // The steps count places to the left of the toggle. For a button 80 wide, one step is 110, so
    // Bag with 2 steps stands 220 from the toggle's centre.
    const struct {
        const char* frame;
        const char* name;
        Handler handler;
        int steps;
    } buttons[] = {{"map-fn-account.png", "Account", &MenuScene::passportBtnTouchUpInside, 3},
                   {"map-fn-bag.png", "Bag", &MenuScene::bagBtnTouchUpInside, 2},
                   {"map-fn-location.png", "Location", &MenuScene::locateBtnTouchUpInside, 1}};
    for (const auto& entry : buttons) {
        ControlButton* extra = map_buttons::pictureButton(entry.frame);
        extra->setName(entry.name);
        const float width = extra->getContentSize().width;
        extra->setPosition(extensionToggle->getPositionX() - (width + kExtensionGap) * float(entry.steps), y);
        extra->addTargetWithActionForControlEvents(this, entry.handler, Control::EventType::TOUCH_UP_INSIDE);
        extra->setVisible(false);
        addChild(extra);
        // The order of adding matters: stepExtension matches these buttons to state.shown by
        // index, here Account, Bag, Location.
        extensionButtons.push_back(extra);
    }
}

void MenuScene::extensionBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    // A slide still running turns back from where it stands.
    extensionPanel->unscheduleAllCallbacks();
    // The direction comes from the tag and not from the panel's width, so a tap in the middle of a
    // slide reverses it.
    const bool opening = extensionToggle->getTag() == 0;
    extensionToggle->setTag(opening ? 1 : 0);
    if (opening) {
        // Opening changes the picture and shows the panel at the start of the slide. Closing
        // leaves both as they are until stepExtension reports the end, so the panel stays visible
        // while it shrinks.
        extensionToggle->setBackgroundSpriteForState(map_buttons::simpleSprite("map-fn-extension2.png"),
                                                     Control::State::NORMAL);
        extensionPanel->setVisible(true);
    }
    // The repeat count leaves out the first run, so kRuns - 1 repeats give kRuns steps in all.
    extensionPanel->schedule([this, opening](float) { stepExtension(opening); }, extension_panel::kRunInterval,
                             extension_panel::kRuns - 1, 0, opening ? kExtend : kUnExtend);
}

// One step of the slide: reads the nodes into a plain state, lets the extension_panel rules change
// it, and writes it back. As the nodes themselves hold the progress, a reversed slide goes on from
// the current width and rotation.
void MenuScene::stepExtension(bool opening) {
    extension_panel::State state;
    state.width = extensionPanel->getContentSize().width;
    state.rotation = extensionToggle->getRotation();
    state.panelShown = extensionPanel->isVisible();
    for (size_t i = 0; i < extensionButtons.size(); ++i) state.shown[i] = extensionButtons[i]->isVisible();
    bool closed = false;
    if (opening) extension_panel::extendStep(state);
    else closed = extension_panel::unExtendStep(state);
    extensionToggle->setRotation(state.rotation);
    // The rules decide the width; the height is passed through as it was.
    extensionPanel->setPreferredSize(Size(state.width, extensionPanel->getContentSize().height));
    for (size_t i = 0; i < extensionButtons.size(); ++i) extensionButtons[i]->setVisible(state.shown[i]);
    if (!closed) return;
    extensionPanel->setVisible(false);
    extensionToggle->setBackgroundSpriteForState(map_buttons::simpleSprite("map-fn-extension1.png"),
                                                 Control::State::NORMAL);
}

// This and the two handlers below add their screens directly and not through openFeature, since
// the extension buttons have no tutorial step to end.
void MenuScene::passportBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    if (Node* screen = feature_screens::account()) addChild(screen);
}

void MenuScene::bagBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    if (Node* screen = feature_screens::bag()) addChild(screen);
}

// As with the other two, a null screen leaves the map as it is.
void MenuScene::locateBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    if (Node* screen = feature_screens::levelJump()) addChild(screen);
}
