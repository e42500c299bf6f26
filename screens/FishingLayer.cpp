/*
 * Shows the pond as a full page and runs its three actions: putting in fry, feeding and
 * harvesting. Most of the page is a snapshot of the pond model taken in init; a FishingChange
 * event replaces the whole page with a new one, while the harvest counter and the feed text follow
 * their own item events. Taps, the food shop and the harvest warning all come in through
 * funcBtnTouchUpInside, which tells them apart by sender and event. Because the page can be
 * replaced at any time, callbacks that outlive a tap check that it is still alive, and actions ask
 * the model again before they act.
 */
#include "screens/FishingLayer.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "engine/actions/Actions.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/CSLoader.h"
#include "engine/ui/ControlButton.h"
#include "model/Course.h"
#include "model/Fishing.h"
#include "model/GetProps.h"
#include "model/Props.h"
#include "model/PurchasePropsLayer.h"
#include "model/ShopPayment.h"
#include "screens/ExchangeFishLayer.h"
#include "screens/FishingFryLayer.h"
#include "screens/FishingHarvestWarningLayer.h"
#include "screens/FishingHelpLayer.h"
#include "server/Server.h"

using namespace engine;

namespace {

const Color4B kTopColour(15, 86, 143, 255);
const Color4B kBottomColour(5, 66, 122, 255);
constexpr float kTitleButtonGap = 20;
const Rect kCounterCapInsets(70, 32, 2, 1);
constexpr float kCounterHeight = 61;
constexpr float kCounterMinWidth = 180;
constexpr float kCounterPadding = 100;
constexpr float kCounterTextShift = 31;
constexpr float kBarHeight = 150;
const Rect kBarCapInsets(4, 4, 2, 2);
constexpr float kFuncFontSize = 30;
const Color4B kDisabledText(204, 204, 204, 255);
constexpr float kTipFontSize = 32;
constexpr float kTipBelowBar = 15;
constexpr float kTipMargin = 120;
const Vec2 kFoodPlace(0.5f, 0.6f);

struct FuncButton {
    bool (*canDo)();
    const char* icon;
    const char* forbiddenIcon;
};
// Indexed by the button's tag, so the rows must stay in the order PutTag, FeedTag, HarvestTag.
const FuncButton kFuncButtons[FishingLayer::kFuncCount] = {
    {&Fishing::canPut, "window-fishery-feeding.png", "window-fishery-feeding-forbidden.png"},
    {&Fishing::canFeed, "window-fishery-food.png", "window-fishery-food-forbidden.png"},
    {&Fishing::canHarvest, "window-fishery-hand.png", "window-fishery-hand-forbidden.png"},
};

// The feed text sets the fry against the food in stock, as a feeding takes one food per fry:
// "80/50" means that 30 are missing. The put text sets the fry against the capacity.
std::string funcText(int tag) {
    const LocalLanguage* texts = LocalLanguage::getInstance();
    const int fry = int(Fishing::getPutNum());
    switch (tag) {
    case FishingLayer::PutTag:
        return texts->localizedString("FishPut") + format(" %d/%d", fry, int(Fishing::maxFishingNum()));
    case FishingLayer::FeedTag:
        return texts->localizedString("Feed") + format(" %d/%d", fry, Props::numOfProps(Food));
    default: return texts->localizedString("Harvest") + format(" %d", int(Fishing::nowWeight()));
    }
}

// The first match wins. The missing server clock is looked at after the three actions have been
// ruled out, and the last key covers a pond that merely has to wait.
const char* tipKey() {
    if (Fishing::canPut()) return "FishingTips1";
    if (Fishing::canFeed()) return "FishingTips2";
    if (Fishing::canHarvest()) return "FishingTips4";
    if (Server::getServerTime() < 1) return "FishingTips5";
    return "FishingTips3";
}

Label* makeLabel(const std::string& text, float size, SystemFontWeight weight = FontRegular) {
    return Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, weight), size);
}

// A picture centred in a button at least 84 points wide and 84 high.
ControlButton* makeTitleBarButton(const std::string& frameName) {
    auto* picture = Sprite::createWithSpriteFrameName(frameName);
    const Size size(std::max(84.0f, picture->getContentSize().width), 84);
    auto* button = ControlButton::create();
    button->setPreferredSize(size);
    picture->setPosition(size.width / 2, size.height / 2);
    // The picture is the button's last child; addTitleButtons relies on that to read the picture's
    // own width.
    button->addChild(picture);
    return button;
}

// The top edge of the button bar, built from the same banner height, bar height and margin as the
// bar's position in addFuncButtons. Fish stay above it.
float swimmingFloor() { return float(AdUtils::bannerHeight()) + kBarHeight + CommonUtils::designMarginBottom(); }

}  // namespace

bool FishingLayer::init() {
    if (!FullScreenLayer::init("")) return false;
    const Size page = getContentSize();
    const float t = titleBarTopMargin();

    auto* sea = LayerGradient::create(kTopColour, kBottomColour);
    // The sea ends at the lower edge of the title bar.
    sea->setContentSize(Size(page.width, page.height - t - kTitleBarHeight));
    addChild(sea);
    auto* bottom = Sprite::create("window-fishery-bg.jpg");
    bottom->setPosition(page.width / 2, bottom->getContentSize().height / 2);
    addChild(bottom);

    // addTitleButtons returns the middle of the title bar, so that the counter lines up with the
    // buttons.
    addHarvestCounter(addTitleButtons());
    // Fish share the z-order of the sea and the bottom picture, so being added after them is what
    // draws them in front. The controls use 1, and popups opened from them 2.
    addFish();
    addFuncButtons();
    addTip();
    watchTheDay();

    // The rebuild is put off to the scheduler, since it removes this page, which should not happen
    // while its own listener is still being called.
    auto* listener = EventListenerCustom::create("FishingChange", [this](EventCustom*) {
        scheduleOnce([this](float) { rebuild(); }, 0, kRefreshKey);
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // The help opens by itself until its tutorial step is done, which closing the help records.
    if (Course::isNeedCourse(FishingHelpCourse)) {
        if (auto* help = createAutoreleased<FishingHelpLayer>()) addChild(help, 1);
    }
    return true;
}

float FishingLayer::addTitleButtons() {
    const Size page = getContentSize();
    const float y = page.height - kTitleBarHeight / 2 - titleBarTopMargin();
    ControlButton* help = makeTitleBarButton("window-fishery-help.png");
    // Spacing goes by the picture's width, as the button may be wider: a picture 60 wide sits in a
    // button of 84.
    const float helpWidth = help->getChildren().back()->getContentSize().width;
    help->setPosition(page.width - helpWidth / 2 - kTitleButtonGap, y);
    help->addTargetWithActionForControlEvents(this, &FishingLayer::helpBtnTouchUpInside,
                                              Control::EventType::TOUCH_UP_INSIDE);
    help->setName("Help");
    addChild(help, 1);

    const bool chinese = LocalLanguage::getInstance()->isChinese();
    ControlButton* exchange =
        makeTitleBarButton(chinese ? "window-fishery-exchange-cn.png" : "window-fishery-exchange-en.png");
    const float exchangeWidth = exchange->getChildren().back()->getContentSize().width;
    // On a page 750 wide with pictures of 60 and 100, the help is centred at 700 and the exchange
    // at 700 - 30 - 50 - 20 = 600, which leaves 20 between the two pictures.
    exchange->setPosition(help->getPositionX() - helpWidth / 2 - exchangeWidth / 2 - kTitleButtonGap, y);
    exchange->addTargetWithActionForControlEvents(this, &FishingLayer::exchangeBtnTouchUpInside,
                                                  Control::EventType::TOUCH_UP_INSIDE);
    exchange->setName("Exchange");
    addChild(exchange, 1);
    return y;
}

void FishingLayer::addHarvestCounter(float y) {
    harvestCounter = Scale9Sprite::createWithSpriteFrameName("window-fishery-harvest.png", kCounterCapInsets);
    harvestCounter->setName("HarvestCounter");
    Label* amount = makeLabel("", 36, FontMedium);
    amount->setTextColor(Color4B::WHITE);
    amount->setName("Amount");
    harvestCounter->addChild(amount);
    harvestCounter->setPosition(getContentSize().width / 2, y);
    addChild(harvestCounter, 1);
    // Fills in the text and sizes the counter, which has neither yet. The label must already be a
    // child named Amount, because showHarvest looks it up.
    showHarvest();
    auto* listener =
        EventListenerCustom::create(Props::getTheKey(Harvest), [this](EventCustom*) { showHarvest(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void FishingLayer::showHarvest() {
    auto* amount = harvestCounter->getChildByName<Label*>("Amount");
    amount->setString(std::to_string(Props::numOfProps(Harvest)));
    // Measured after the new text is set. A number 60 wide would need 160 and gets the minimum of
    // 180; one 120 wide gets 220.
    const Size size(std::max(kCounterMinWidth, amount->getContentSize().width + kCounterPadding), kCounterHeight);
    harvestCounter->setPreferredSize(size);
    // The number sits 31 points right of the counter's middle, at 121 in a counter 180 wide.
    amount->setPosition(size.width / 2 + kCounterTextShift, size.height / 2);
}

// Adds one node per fry up to kMostFishShown; the model's count may be higher. An empty pond adds
// none.
void FishingLayer::addFish() {
    const unsigned count = std::min(Fishing::getPutNum(), kMostFishShown);
    for (unsigned i = 0; i < count; ++i) {
        Node* fish = Fishing::nowFishNode();
        fish->setPosition(randomPos());
        addChild(fish);
        // Scheduled on the fish itself, so the task belongs to the node it moves. It starts a new
        // swim whenever the last one has ended.
        fish->schedule(
            [this, fish](float) {
                // Still under way to the last target. Without this check, every run would start
                // another move on top of it.
                if (fish->getActionByTag(kSwimActionTag)) return;
                const Vec2 target = randomPos();
                const Vec2 from = fish->getPosition();
                // The pictures face left: mirrored to swim right.
                fish->setScaleX(target.x > from.x ? -1 : 1);
                // Dividing the distance by a fixed speed gives the duration, so near and far
                // targets are swum to equally fast. From (100, 300) to (400, 700) the distance is
                // 500.
                const float distance = std::hypot(target.x - from.x, target.y - from.y);
                Action* swim = fish->runAction(MoveTo::create(distance / kSwimSpeed, target));
                // The tag is what the check at the top of this task looks for.
                swim->setTag(kSwimActionTag);
            },
            kSwimKey);
    }
}

void FishingLayer::addFuncButtons() {
    const Size page = getContentSize();
    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-fishery-bar.png", kBarCapInsets);
    bar->setPreferredSize(Size(page.width, kBarHeight));
    bar->setPosition(page.width / 2,
                     float(AdUtils::bannerHeight()) + kBarHeight / 2 + CommonUtils::designMarginBottom());
    bar->setName("Bar");
    addChild(bar, 1);

    float iconWidth = 0, gap = 0;
    for (int tag = 0; tag < kFuncCount; ++tag) {
        // Asked once while building; icon, colour and enabled state then stay as they are until
        // the page is rebuilt.
        const bool enabled = kFuncButtons[tag].canDo();
        auto* icon = Sprite::createWithSpriteFrameName(enabled ? kFuncButtons[tag].icon : kFuncButtons[tag].forbiddenIcon);
        icon->setName("Icon");
        Label* text = makeLabel(funcText(tag), kFuncFontSize);
        text->setTextColor(enabled ? Color4B::WHITE : kDisabledText);
        text->setName("Text");
        const Size iconSize = icon->getContentSize(), textSize = text->getContentSize();
        // The first icon sets the spacing for all three. On a page 750 wide with icons of 100, the
        // gap is 150 and the buttons are centred at 125, 375 and 625.
        if (tag == 0) {
            iconWidth = iconSize.width;
            gap = (page.width - 3 * iconWidth) / 3;
        }
        auto* button = ControlButton::create();
        // Icon above, text below, with the button just high enough for both; its width is the
        // icon's, so a longer text reaches past it on both sides.
        const Size size(iconSize.width, iconSize.height + textSize.height);
        button->setPreferredSize(size);
        icon->setPosition(size.width / 2, size.height - iconSize.height / 2);
        text->setPosition(size.width / 2, textSize.height / 2);
        button->addChild(icon);
        button->addChild(text);
        button->setTag(tag);
        button->setEnabled(enabled);
        button->addTargetWithActionForControlEvents(this, &FishingLayer::funcBtnTouchUpInside,
                                                    Control::EventType::TOUCH_UP_INSIDE);
        button->setPosition(gap / 2 + iconWidth / 2 + (gap + iconWidth) * float(tag), kBarHeight / 2);
        button->setName(format("Func%d", tag));
        bar->addChild(button);
        funcButtons[size_t(tag)] = button;
        // Kept so that the food listener below can rewrite this one text without a rebuild.
        if (tag == FeedTag) feedLabel = text;
        // The mark appears once the batch has had the feeds for the best harvest, the same limit
        // below which harvest() asks for confirmation. Its right edge meets the text's top right
        // corner.
        if (tag == HarvestTag && enabled && Fishing::getFeedDays() >= Fishing::bestFishingDays()) {
            auto* mark = Sprite::createWithSpriteFrameName("window-fishery-harvest-max.png");
            mark->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
            mark->setPosition(text->getPositionX() + textSize.width / 2, text->getPositionY() + textSize.height / 2);
            mark->setName("Max");
            button->addChild(mark);
        }
    }
    // Changes the text alone; whether the button is enabled is left to the next rebuild.
    auto* listener = EventListenerCustom::create(Props::getTheKey(Food), [this](EventCustom*) {
        feedLabel->setString(funcText(FeedTag));
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void FishingLayer::addTip() {
    const Size page = getContentSize();
    tipLabel = makeLabel(LocalLanguage::getInstance()->localizedString(tipKey()), kTipFontSize);
    tipLabel->setTextColor(Color4B(255, 255, 255, 153));
    tipLabel->setHorizontalAlignment(TextHAlignment::CENTER);
    // Leaves 60 points free on either side; longer tips wrap.
    tipLabel->setWidth(page.width - kTipMargin);
    // Anchored at the top, so a tip of several lines grows downwards and keeps its distance of 15
    // from the title bar.
    tipLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    tipLabel->setPosition(page.width / 2, page.height - kTitleBarHeight - titleBarTopMargin() - kTipBelowBar);
    tipLabel->setName("Tip");
    addChild(tipLabel, 1);
}

void FishingLayer::watchTheDay() {
    // Feeding and harvest open a moment after the day turns, not with it: the page follows their
    // answers as well as the day.
    const auto pondState = [] {
        return std::tuple(CommonUtils::formatDay(long(Server::getServerTime())), Fishing::canFeed(), Fishing::canHarvest());
    };
    // built is the state at the time of scheduling and never changes afterwards. Once the current
    // state differs, the event goes out every second until the page is replaced, and the new page
    // starts from its own state. A rebuild that fails is therefore tried again a second later.
    schedule(
        [this, pondState, built = pondState()](float) {
            if (pondState() != built) getEventDispatcher()->dispatchCustomEvent("FishingChange");
        },
        1.0f, kDayWatchKey);
}

Vec2 FishingLayer::randomPos() const {
    const Size page = getContentSize();
    std::minstd_rand generator(RandomDevice::seed());
    // minstd_rand gives 1 .. modulus − 1; shifted down, every draw lies in [0, 1).
    const auto unit = [&generator] {
        return double(generator() - std::minstd_rand::min()) / double(std::minstd_rand::max());
    };
    // Drawn in two statements to fix their order; as arguments of one call they could be evaluated
    // either way round.
    const double u1 = unit();
    const double u2 = unit();
    const float floor = swimmingFloor();
    // The height runs from the bar's top edge to two thirds of the page. With a page 1200 high and
    // the floor at 200, u2 = 0.5 gives 200 + 600 * 0.5 = 500.
    return Vec2(float(page.width * u1), float(floor + (2 * page.height / 3 - floor) * u2));
}

// TOUCH_UP_INSIDE is a real tap and makes the click sound; any other event is a repeat or a
// confirmation from a popup. For a harvest it also means that the question has been answered.
void FishingLayer::funcBtnTouchUpInside(Ref* sender, Control::EventType controlEvent) {
    const bool tapped = controlEvent == Control::EventType::TOUCH_UP_INSIDE;
    if (tapped) CommonUtils::playClickSound();
    auto* button = dynamic_cast<Node*>(sender);
    // The harvest warning passes no sender, so a null or non-node sender stands for the harvest
    // button.
    const int tag = button ? button->getTag() : HarvestTag;
    if (tag == PutTag) {
        // The button's state dates from when the page was built, so the pond is asked again.
        if (!Fishing::canPut()) return;
        if (auto* fry = createAutoreleased<FishingFryLayer>()) addChild(fry, 2);
    } else if (tag == FeedTag) {
        feed(sender);
    } else if (tag == HarvestTag) {
        harvest(!tapped);
    }
}

// Checks the food, plays the falling-food animation and takes the food on its last frame. Nothing
// is paid before that. If food is short, the shop opens for the missing amount and the feeding is
// repeated once there is enough.
void FishingLayer::feed(Ref* sender) {
    // A tap while the food still falls would take the food twice for one feeding.
    if (feeding || !Fishing::canFeed()) return;
    const unsigned fry = Fishing::getPutNum();
    const int food = Props::numOfProps(Food);
    if (int64_t(food) < int64_t(fry)) {
        // Offers exactly what is missing: 80 fry and 50 food ask for 30.
        PurchasePropsLayer* shop = PurchasePropsLayer::create(Food, int(int64_t(fry) - food));
        if (!shop) return;
        const AliveToken page = aliveToken();
        // sender is one of this page's buttons, so alive() has to be tested before it or this is
        // used. The repeat goes through all the checks of a tap again, without the click sound.
        shop->closeCallback = [this, page, sender, fry] {
            // The page may have rebuilt itself meanwhile; only this one repeats the feeding.
            if (page.alive() && Props::numOfProps(Food) >= int64_t(fry))
                funcBtnTouchUpInside(sender, Control::EventType::TOUCH_UP_OUTSIDE);
        };
        addChild(shop, 2);
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("FishFoodLess"), 1.5f);
        return;
    }
    // Stays set until the last frame's callback clears it, and blocks further feeding taps for
    // that time.
    feeding = true;
    TimelineNode* drop = CSLoader::createNode(kFoodAnimation);
    drop->removeAllListeners();
    // Placed relative to the page: on one of 750 by 1200 the food appears at (375, 720).
    drop->setNormalizedPosition(kFoodPlace);
    drop->setName(kFoodAnimation);
    addChild(drop, 2);
    ActionTimeline* timeline = CSLoader::createTimeline(kFoodAnimation);
    timeline->setLastFrameCallFunc([this, drop] {
        drop->removeFromParent();
        feeding = false;
        // Asked again: the day may have ended or the pond been fed meanwhile.
        if (!Fishing::canFeed()) return;
        // Read again along with the feed count, as the pond may have changed during the animation;
        // the price must match the fry that are fed now.
        const unsigned fry = Fishing::getPutNum();
        const unsigned feedsBefore = Fishing::getFeedDays();
        payThenGive(Food, int(fry), [feedsBefore] {
            // Success is judged by the feed count having grown, so a feeding that the pond does
            // not take is reported as not given.
            Fishing::feed();
            return Fishing::getFeedDays() > feedsBefore;
        });
    });
    drop->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
}

void FishingLayer::harvest(bool confirmed) {
    if (!Fishing::canHarvest()) return;
    // Asks just below the best number of feeds; the warning's confirmation comes back here with
    // confirmed set.
    if (!confirmed && Fishing::getFeedDays() < Fishing::bestFishingDays()) {
        if (auto* warning = createAutoreleased<FishingHarvestWarningLayer>()) addChild(warning, 2);
        return;
    }
    // The catch is held before the pond is emptied, so a refused gain leaves the batch in the pond.
    const unsigned weight = Fishing::nowWeight();
    // An empty catch stops here. Otherwise the gain is added without synchronising (false), as it
    // may still be taken back below.
    if (weight == 0 || !Props::changeNumOfProps(Harvest, int(weight), false)) return;
    if (Fishing::harvest() == 0) {
        // The pond gave nothing, so the gain is undone: 100 harvest raised to 420 by a catch of
        // 320 goes back to 100.
        Props::changeNumOfProps(Harvest, -int(weight), true);
        return;
    }
    GetProps::fullShow(Harvest, weight, [] {});
}

void FishingLayer::helpBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    if (auto* help = createAutoreleased<FishingHelpLayer>()) addChild(help, 2);
}

void FishingLayer::exchangeBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    if (auto* exchange = createAutoreleased<ExchangeFishLayer>()) addChild(exchange, 2);
}

// Puts a new page in this one's place, with the same z-order and close callback. Popups that are
// children of the old page go with it.
void FishingLayer::rebuild() {
    Node* parent = getParent();
    if (!parent) return;
    auto* fresh = createAutoreleased<FishingLayer>();
    // The new page is built before the old one is removed, so a failure leaves the old one on
    // screen.
    if (!fresh) return;
    fresh->closeCallback = closeCallback;
    parent->addChild(fresh, getLocalZOrder());
    // Kept last, because the page may be destroyed by it and no member may be used afterwards.
    removeFromParent();
}
