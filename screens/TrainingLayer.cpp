/*
 * Builds the training page and starts its two games, each free once a day and otherwise paid in
 * diamonds. The page is drawn once from the server time read in init; when the day changes or the
 * change event arrives, it is replaced by a new page rather than updated, and just the light
 * counter and the countdowns change in place. A tap does not rely on what is drawn: it reads the
 * clock and the balance again, records the free day or takes the price, and then replaces the
 * scene. Too few diamonds lead to the shop, which repeats the tap when it closes.
 */
#include "screens/TrainingLayer.h"

#include <algorithm>
#include <random>
#include <string>

#include "app/LevelLoading.h"
#include "app/LoadingScene.h"
#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/CSLoader.h"
#include "engine/ui/ControlButton.h"
#include "level/scene/HudLabels.h"
#include "model/Course.h"
#include "model/Price.h"
#include "model/Props.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/Role.h"
#include "model/Training.h"
#include "screens/ExchangeLightLayer.h"
#include "screens/TrainingHelpLayer.h"
#include "server/Server.h"

using namespace engine;

namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr float kTopButtonSide = 84;
constexpr float kTopButtonMargin = 20;
const Rect kCounterInsets(72, 35, 2, 1);
constexpr float kCounterHeight = 70;
constexpr float kCounterPadding = 100;
constexpr float kCounterLabelShift = 28;
constexpr float kCounterUpdatedShift = 33;
const Rect kBarInsets(4, 4, 2, 2);
const Rect kModeInsets(164, 19, 2, 1);
const Vec2 kFigureCentre(165, 198);
constexpr float kFigureScale = 0.8f;
constexpr float kStarScale = 0.95f;
constexpr float kModeLabelY = 41;
constexpr float kModeRaise = 30;
constexpr float kPressedScale = 1.05f;
constexpr float kPriceY = -30;
constexpr float kCountdownY = -70;
constexpr float kFontSize = 30;
constexpr float kCountdownSize = 24;
constexpr float kMessageSeconds = 1.5f;
constexpr float kTick = 1.0f;
const Color4B kGradientTop(15, 86, 143, 255);
const Color4B kGradientBottom(5, 66, 122, 255);

// What differs between the two mode buttons. The label key also serves as the button's node name.
struct ModeRow {
    TrainingType mode;
    const char* picture;
    const char* labelKey;
    Color4B labelColour;
    RoleType role;
};
// By tag: the mode is 1 − tag.
constexpr ModeRow kModeRows[] = {
    {TimeMode, "window-training-time.png", "TimeMode", Color4B(194, 142, 255, 255), TimeRole},
    {MoveMode, "window-training-step.png", "MoveMode", Color4B(255, 196, 108, 255), MoveRole},
};
constexpr unsigned kFigureLevel = 10;

// The fraction of a second is dropped, so 59.9 is formatted as 59.
std::string freeIn(float seconds) {
    return LocalLanguage::getInstance()->localizedFormat(
        "FreeIn", {CommonUtils::formatTime(static_cast<long>(seconds), false)});
}

// A mode's free game is due from the second a whole day after its last free day began. Compared on
// the clock's side so that no stored day can overflow the sum.
bool freeGameDue(TrainingType mode, int64_t now) {
    // With a stored day of 172800 the next free game is due from 259200 on. A clock below 1 means
    // no server time, and then nothing is free.
    return now >= 1 && static_cast<int64_t>(Training::getDate(mode)) <= now - kDaySeconds;
}

// A button of at least 84 × 84 with the picture at its centre.
ControlButton* pictureButton(const std::string& frame) {
    Sprite* picture = Sprite::createWithSpriteFrameName(frame);
    // The picture can widen the touch area but not shrink it: a 100 × 60 picture gives a button of
    // 100 × 84.
    const Size size(std::max(kTopButtonSide, picture->getContentSize().width),
                    std::max(kTopButtonSide, picture->getContentSize().height));
    ControlButton* button = ControlButton::create();
    button->setPreferredSize(size);
    picture->setPosition(size.width / 2, size.height / 2);
    // addTopButtons finds the picture by this name to measure it.
    picture->setName("Picture");
    button->addChild(picture);
    return button;
}

// The stars over a role figure, looping over all their frames from one drawn at random, so that
// the two buttons do not twinkle together.
void addStars(Node* background) {
    TimelineNode* stars = CSLoader::createNode("vip-star.csb");
    ActionTimeline* timeline = CSLoader::createTimeline("vip-star.csb");
    stars->setPosition(background->getContentSize().width / 2, background->getContentSize().height / 2);
    stars->setScale(kStarScale);
    stars->setName("Stars");
    background->addChild(stars);
    stars->runAction(timeline);
    std::minstd_rand generator(RandomDevice::seed());
    // Both ends of the range are included, so the start may also be the last frame.
    const int start = std::uniform_int_distribution<int>(0, timeline->getDuration())(generator);
    // This first run does not loop; it goes from the drawn frame to the end. The callback below
    // then starts the endless loop at frame 0. With 60 frames and a start of 25, frames 25 to 60
    // play once and 0 to 60 repeat from then on. Looping here instead would leave the frames
    // before the start out.
    timeline->gotoFrameAndPlay(start, timeline->getDuration(), false);
    timeline->setLastFrameCallFunc([timeline] { timeline->gotoFrameAndPlay(0, true); });
}

}  // namespace

bool TrainingLayer::init() {
    if (!FullScreenLayer::init(LocalLanguage::getInstance()->localizedString(std::string()))) return false;
    const Size size = getContentSize();
    const float top = titleBarTopMargin();

    LayerGradient* gradient = LayerGradient::create(kGradientTop, kGradientBottom);
    gradient->setContentSize(Size(size.width, size.height - top - kTitleBarHeight));
    addChild(gradient);
    Sprite* background = Sprite::create("window-fishery-bg.jpg");
    background->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    background->setPosition(size.width / 2, 0);
    addChild(background);

    addTopButtons(top);

    Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("window-fishery-bar.png", kBarInsets);
    bar->setPreferredSize(Size(size.width, size.height - kTitleBarHeight - top));
    bar->setPosition(size.width / 2, bar->getContentSize().height / 2);
    bar->setName("Bar");
    addChild(bar);
    // Read once, so that both buttons and the day watch below start from the same moment.
    const int64_t now = Server::getServerTime();
    for (int tag = 0; tag < 2; ++tag) addModeButton(bar, tag, now);

    // The day watch: once the server day moves past the one the page was built on (or the clock
    // arrives), the page is rebuilt.
    const int32_t day0 = CommonUtils::formatDay(static_cast<long>(now));
    // A clock that moves back does not trigger a rebuild. The replacement page takes its own day
    // when it is built, so the watch goes quiet again after one change.
    schedule([this, day0](float) {
        if (CommonUtils::formatDay(static_cast<long>(Server::getServerTime())) > day0)
            getEventDispatcher()->dispatchCustomEvent(kChangeEvent);
    }, kTick, kTimeCount);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create(kChangeEvent, [this](EventCustom*) {
        // Put off to the scheduler because rebuild removes this page, and the listener with it,
        // which should not happen while the event is still being delivered.
        scheduleOnce([this](float) { rebuild(); }, 0, kAutoRefresh);
    }), this);

    // The help lies at order 2, over the top buttons and the light counter at order 1.
    if (Course::isNeedCourse(TrainingHelpCourse))
        if (TrainingHelpLayer* help = createAutoreleased<TrainingHelpLayer>()) addChild(help, 2);
    return true;
}

void TrainingLayer::addTopButtons(float top) {
    const Size size = getContentSize();
    const float y = size.height - kTitleBarHeight / 2 - top;
    ControlButton* help = pictureButton("window-fishery-help.png");
    const float helpPicture = help->getChildByName("Picture")->getContentSize().width;
    // Placed by the picture's width, not the button's, so the visible edge keeps the margin even
    // when the button is wider than its picture.
    help->setPosition(size.width - helpPicture / 2 - kTopButtonMargin, y);
    help->setName("Help");
    help->addTargetWithActionForControlEvents(this, &TrainingLayer::helpBtnTouchUpInside,
                                              Control::EventType::TOUCH_UP_INSIDE);
    addChild(help, 1);

    ControlButton* exchange = pictureButton(CommonUtils::languageVariant("window-fishery-exchange.png"));
    const float exchangeWidth = exchange->getContentSize().width;
    // The distance between the centres is half of each button plus the margin: two buttons 84 wide
    // stand 104 apart.
    exchange->setPosition(help->getPositionX() - (help->getContentSize().width / 2 + exchangeWidth / 2 + kTopButtonMargin), y);
    exchange->setName("Exchange");
    exchange->addTargetWithActionForControlEvents(this, &TrainingLayer::exchangeBtnTouchUpInside,
                                                  Control::EventType::TOUCH_UP_INSIDE);
    addChild(exchange, 1);
    addLightCounter(y);
}

void TrainingLayer::addLightCounter(float y) {
    lightCounter = Scale9Sprite::createWithSpriteFrameName("window-training-light.png", kCounterInsets);
    lightCounter->setName("LightCounter");
    lightLabel = hud_labels::text(std::to_string(Props::numOfProps(Light)), FontMedium, 36, Color4B::WHITE);
    lightLabel->setName("Count");
    lightCounter->addChild(lightLabel);
    // Must run again after every change of the text, since the frame's width follows the label. A
    // label 120 wide asks for 220; a short one falls back to the minimum width.
    const auto fit = [this](float labelShift) {
        const float width = std::max(kCounterMinWidth, lightLabel->getContentSize().width + kCounterPadding);
        lightCounter->setPreferredSize(Size(width, kCounterHeight));
        lightLabel->setPosition(width / 2 + labelShift, kCounterHeight / 2);
    };
    fit(kCounterLabelShift);
    lightCounter->setPosition(getContentSize().width / 2, y);
    addChild(lightCounter, 1);
    // The listener is tied to the counter node, a child of this page, so it ends with the page and
    // the captured pointer stays valid while it can fire. The lambda is copied in because the
    // local one is gone by then.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create(Props::getTheKey(Light), [this, fit](EventCustom*) {
            lightLabel->setString(std::to_string(Props::numOfProps(Light)));
            fit(kCounterUpdatedShift);
        }), lightCounter);
}

void TrainingLayer::addModeButton(Node* bar, int tag, int64_t now) {
    const ModeRow& row = kModeRows[tag];
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName(row.picture, kModeInsets);
    background->setPreferredSize(Size(kModeButtonSide, kModeButtonSide));
    // Without a figure the button is still built and works, but it has no stars either.
    if (Node* figure = Role::getRoleSprite(row.role, kFigureLevel, Big)) {
        figure->setScale(kFigureScale);
        figure->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        figure->setPosition(kFigureCentre);
        background->addChild(figure);
        addStars(background);
    }
    ControlButton* button = ControlButton::create(background);
    button->setPreferredSize(Size(kModeButtonSide, kModeButtonSide));
    button->setZoomOnTouchDown(true);
    button->setScaleRatio(kPressedScale);
    button->setTag(tag);
    button->setName(row.labelKey);
    button->addTargetWithActionForControlEvents(this, &TrainingLayer::gameBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    Label* label = hud_labels::text(LocalLanguage::getInstance()->localizedString(row.labelKey), FontRegular, kFontSize,
                        row.labelColour);
    label->setPosition(kModeButtonSide / 2, kModeLabelY);
    label->setName("Mode");
    button->addChild(label);

    const Size barSize = bar->getContentSize();
    // Three equal gaps: left of, between and right of the buttons. With a bar 720 wide and a side
    // of 300, the gap is 40 and the centres lie at 190 and 530.
    const float gap = (barSize.width - 2 * kModeButtonSide) / 3;
    // The height is the middle of the bar, moved up by half of the banner and bottom margin
    // together and then by a fixed raise, so the buttons look centred in the part left free.
    button->setPosition(gap + kModeButtonSide / 2 + (gap + kModeButtonSide) * static_cast<float>(tag),
                        (barSize.height + AdUtils::bannerHeight() + CommonUtils::designMarginBottom()) / 2 + kModeRaise);
    bar->addChild(button);

    // Without the server clock nothing is said about the price.
    if (now < 1) return;
    if (freeGameDue(row.mode, now)) {
        Label* free = hud_labels::text(LocalLanguage::getInstance()->localizedString("FreeChallenge"), FontRegular, kFontSize,
                           Color4B::WHITE);
        free->setPosition(kModeButtonSide / 2, kPriceY);
        free->setName("Free");
        button->addChild(free);
        return;
    }
    // Reached only when the free game is not due, so the result is above 0. For a day that began
    // 72000 seconds ago it is 14400, four hours.
    addPrice(button, row.mode, static_cast<float>((Training::getDate(row.mode) - now) + kDaySeconds));
}

void TrainingLayer::addPrice(Node* button, TrainingType mode, float remaining) {
    // A reference to the page's own field, not a local copy. The countdown's lambda below captures
    // it and goes on writing to it after this method has returned; the label is a descendant of
    // the page, so its schedule ends with it.
    float& wait = mode == TimeMode ? timeModeWait : moveModeWait;
    wait = remaining;
    Sprite* diamond = Sprite::createWithSpriteFrameName("btn-dmd.png");
    Label* price = hud_labels::text(std::to_string(Price::trainingCampDiamonds()), FontRegular, kFontSize, Color4B::WHITE);
    price->setName("Price");
    const float priceWidth = price->getContentSize().width;
    // Diamond and number are laid out from the number's width, so a longer price pushes the
    // diamond further left and the pair stays near the middle.
    diamond->setPosition(kModeButtonSide / 2 - priceWidth / 2 - 5, kPriceY);
    price->setPosition(diamond->getPositionX() + diamond->getContentSize().width / 2 + priceWidth / 2 + 10, kPriceY);
    button->addChild(diamond);
    button->addChild(price);

    Label* countdown = hud_labels::text(freeIn(wait), FontRegular, kCountdownSize, Color4B::WHITE);
    // Anchored at its left end and placed by its first width, the text starts centred and its
    // beginning stays still while the digits change.
    countdown->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    countdown->setPosition(kModeButtonSide / 2 - countdown->getContentSize().width / 2, kCountdownY);
    countdown->setName("Countdown");
    button->addChild(countdown);
    countdown->schedule([countdown, &wait](float dt) {
        wait -= dt;
        // Under one whole second the text already switches: 0.9 is cut to 0. This changes the
        // label alone; the price stays drawn until the page is rebuilt, and a tap asks freeGameDue
        // with the server's clock, not this counter.
        countdown->setString(static_cast<long>(wait) > 0
                                 ? freeIn(wait)
                                 : LocalLanguage::getInstance()->localizedString("FreeChallenge"));
    }, kTick, kTimeCount);
}

void TrainingLayer::helpBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    if (TrainingHelpLayer* help = createAutoreleased<TrainingHelpLayer>()) addChild(help, 2);
}

void TrainingLayer::exchangeBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    if (ExchangeLightLayer* exchange = createAutoreleased<ExchangeLightLayer>()) addChild(exchange, 2);
}

// Handles a tap and also the retry after the shop closes; the event kind decides nothing but the
// click sound. The free game is tried before the price, so no diamonds are spent while one is due.
// Each way in stores its change first and starts the game only if that was accepted.
void TrainingLayer::gameBtnTouchUpInside(Ref* sender, Control::EventType event) {
    if (event == Control::EventType::TOUCH_UP_INSIDE) CommonUtils::playClickSound();
    const int64_t now = Server::getServerTime();
    const LocalLanguage* language = LocalLanguage::getInstance();
    if (now < 1) {
        CommonUtils::showMsg(language->localizedString("NeedServer"), kMessageSeconds);
        return;
    }
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    // Has to match the row order of kModeRows: tag 0 gives mode value 1 and tag 1 gives 0.
    // Swapping the rows alone would start the other game.
    const auto mode = static_cast<TrainingType>(1 - button->getTag());
    // The game replaces the scene only on the next frame; taps until then start nothing more.
    if (gameStarted) return;
    if (freeGameDue(mode, now)) {
        // The day is stored, not the moment of the tap, so a free game played late in the evening
        // is due again when the next day begins. If the date is refused, no game starts.
        if (Training::setDate(mode, CommonUtils::formatDay(static_cast<long>(now)), false)) startPaidGame(mode);
        return;
    }
    const int price = static_cast<int>(Price::trainingCampDiamonds());
    // A balance equal to the price is enough. When the change is refused the tap ends here,
    // without opening the shop.
    if (Props::numOfProps(Diamond) >= price) {
        if (Props::changeNumOfProps(Diamond, -price, true)) startPaidGame(mode);
        return;
    }
    Node* parent = getParent();
    PurchaseDiamondLayer* shop = createAutoreleased<PurchaseDiamondLayer>();
    if (parent && shop) {
        // The page may be rebuilt while the shop is open; the shop then closes onto the new page.
        const AliveToken alive = aliveToken();
        // Closing the shop runs the whole handler again, so the clock, the free game and the price
        // are all checked anew. It does so only if the balance now covers the price; otherwise a
        // player who bought nothing would get the shop again at once. The alive check comes first
        // because the button belongs to the page and may be gone with it.
        shop->closeCallback = [this, alive, sender, price] {
            if (alive.alive() && Props::numOfProps(Diamond) >= price) gameBtnTouchUpInside(sender, kRepeatedStart);
        };
        // Above this page and any page rebuilt under it meanwhile.
        parent->addChild(shop, getLocalZOrder() + 1);
    }
    // Shown whether or not the shop could be opened.
    CommonUtils::showMsg(language->localizedString("DiamondLess"), kMessageSeconds);
}

// Free and bought games both pass here, once their date or price has been stored. The flag is set
// before the scene is requested, so a second tap in the same frame cannot pay twice.
void TrainingLayer::startPaidGame(TrainingType type) {
    gameStarted = true;
    training(type);
}

// Checks and charges nothing itself. When no loading scene is created, the current scene stays.
void TrainingLayer::training(TrainingType type) {
    if (LoadingScene* loading = LevelLoading::create(type)) Director::getInstance()->replaceScene(loading);
}

void TrainingLayer::rebuild() {
    Node* parent = getParent();
    TrainingLayer* page = parent ? createAutoreleased<TrainingLayer>() : nullptr;
    // A page that cannot be built leaves this one in place.
    if (!page) return;
    page->closeCallback = closeCallback;
    // Keeping this page's order leaves an open shop, one order higher, above the new page. The
    // removal comes last because it may destroy this object.
    parent->addChild(page, getLocalZOrder());
    removeFromParent();
}
