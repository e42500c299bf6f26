/*
 * Draws the lives shop from the state found when init runs: a header, two window rows going down
 * from a line, and three item boxes under them. A running window's label carries a one-second
 * timer that counts down the seconds member chosen by its row tag. An ended countdown and the
 * LifeChange event both lead to requestRefresh, which either replaces the whole popup with a new
 * one or, while it is hidden, only notes that a refresh is due.
 */
#include "model/PurchaseLifeLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/CSLoader.h"
#include "engine/ui/ControlButton.h"
#include "model/Life.h"
#include "model/LifeShopOffers.h"
#include "model/Props.h"
#include "model/ShopPriceTag.h"

using namespace engine;

namespace {
constexpr float kLineBelowTop = 84 + 45;
const Rect kBadgeCapInsets(29, 24, 2, 2);
constexpr float kLivesFontSize = 30;

const Size kRowSize(686, 150);
const Rect kRowCapInsets(170, 74, 1, 2);
// Distances between centres. Rows are 150 high, so a pitch of 170 leaves a gap of 20 between them.
constexpr float kFirstRowBelowLine = 120;
constexpr float kRowPitch = 170;
constexpr float kRowMiddle = 75;
constexpr float kTitleFontSize = 30;
const Color4B kTitleColour(240, 245, 61, 255);
constexpr float kTitleFromPicture = 20;
constexpr float kIntroFontSize = 24;
constexpr float kIntroWidth = 320;
constexpr float kIntroBelowTitle = 8;
const Vec2 kRowButtonPosition(606, kRowMiddle);
const Size kRowButtonSize(160, 150);
constexpr float kPriceFontSize = 36;
constexpr float kPriceTagGap = 10;
constexpr float kCountdownFontSize = 30;

const Size kBoxSize(220, 280);
const Rect kBoxCapInsets(24, 10, 2, 1);
// With boxes 220 wide, a pitch of 233 leaves 13 between neighbours.
constexpr float kBoxPitch = 233;
constexpr float kBoxRaise = 7;
const Vec2 kItemPicturePosition(110, 180.5f);
// Fractions of the item picture's size, not points: on a picture of 100 by 100 the badge's bottom
// right corner lands at (105, -3), slightly outside the picture's own corner.
const Vec2 kCountBadgeAt(1.05f, -0.03f);
constexpr float kCountBadgeHeight = 45;
const Rect kCountBadgeCapInsets(24, 22, 2, 1);
constexpr float kCountFontSize = 30;
const Size kItemButtonSize(195, 71);
const Rect kItemButtonCapInsets(12, 35, 1, 1);
constexpr float kItemButtonZoom = 1.05f;
const Vec2 kItemButtonPosition(110, 48);
constexpr float kItemTitleFontSize = 36;
constexpr float kItemTitleRaise = 2;


Label* makeLabel(const std::string& text, float size) {
    return Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, FontRegular), size);
}

std::string rowName(int row) { return "Row" + std::to_string(row); }
}  // namespace

bool PurchaseLifeLayer::init() {
    if (!PopupLayer::init(LocalLanguage::getInstance()->localizedString("PurchaseLife"), kHeight, true)) return false;
    // Read once, so both rows are judged against the same moment.
    const long now = Life::getNowTime();
    // Indexed by row tag in the loop below, so the end times must stand in the order of the tag
    // values.
    const long windowEnds[] = {Life::getInfiniteLivesTime(), Life::getFastFullLivesTime()};

    const float lineX = kContentWidth / 2;
    const float lineY = kHeight - kLineBelowTop;
    auto* line = Sprite::createWithSpriteFrameName("window-power-line.png");
    line->setPosition(lineX, lineY);
    contentNode->addChild(line);
    addHeader(lineX, lineY);

    // Rows are added from the top down, so after the loop this holds the centre of the lowest one,
    // from which the boxes are placed.
    Vec2 lastRow;
    for (int row : {InfiniteLivesTag, FastRefillTag}) lastRow = addWindowRow(row, lineX, lineY, now, windowEnds[row]);

    // Centres the boxes between the popup's bottom and the last row's lower edge, raised by half
    // of kBoxRaise. With the last row centred at 401 this gives (401 - 75 + 7) / 2 = 166.5, so a
    // box of height 280 reaches from 26.5 to 306.5, below the row's edge at 326.
    const float boxY = (lastRow.y - kRowMiddle + kBoxRaise) / 2;
    for (int tag : {Power1Tag, Power3Tag, Power5Tag}) addItemBox(tag, boxY);

    // The refresh is scheduled rather than called here because it removes this popup, which should
    // not happen while the event is still being dispatched to it.
    auto* listener = EventListenerCustom::create("LifeChange", [this](EventCustom*) {
        // Several changes before the next frame give one rebuild.
        scheduleOnce([this](float) { requestRefresh(); }, 0, kRefreshKey);
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// The heart and the label are made before the badge because the layout needs their measured sizes
// to choose the badge's size. Their positions are relative to the badge, as both become its
// children.
void PurchaseLifeLayer::addHeader(float lineX, float lineY) {
    auto* heart = Sprite::createWithSpriteFrameName("window-power-pic.png");
    Label* lives = makeLabel(std::to_string(Life::getLives()) + "/" + std::to_string(Life::getMaxLives()), kLivesFontSize);
    lives->setName("Lives");
    const LifeHeaderLayout layout = layOutLifeHeader(heart->getContentSize(), lives->getContentSize());

    auto* badge = Scale9Sprite::createWithSpriteFrameName("window-power-lable.png", kBadgeCapInsets);
    badge->setPreferredSize(layout.badge);
    badge->setPosition(lineX, lineY);
    badge->setName("LivesBadge");
    contentNode->addChild(badge);
    heart->setPosition(layout.heart);
    badge->addChild(heart);
    lives->setPosition(layout.label);
    badge->addChild(lives);
}

Vec2 PurchaseLifeLayer::addWindowRow(int row, float lineX, float lineY, long now, long windowEnd) {
    // The offer is dereferenced directly, so row must be a tag that lifeWindowOffer knows.
    const LifeWindowOffer offer = *lifeWindowOffer(row);
    LocalLanguage* texts = LocalLanguage::getInstance();

    auto* background = Scale9Sprite::createWithSpriteFrameName("window-power-bg.png", kRowCapInsets);
    background->setPreferredSize(kRowSize);
    // The tag doubles as the row number. The line lies at 820 - 129 = 691, so row 0 is centred at
    // 691 - 120 = 571 and row 1 at 571 - 170 = 401.
    background->setPosition(lineX, lineY - kFirstRowBelowLine - kRowPitch * row);
    background->setName(rowName(row));
    contentNode->addChild(background);

    auto* picture = Sprite::createWithSpriteFrameName(offer.picture);
    const Size pictureSize = picture->getContentSize();
    picture->setPosition(pictureSize.width / 2, kRowMiddle);
    background->addChild(picture);

    Label* title = makeLabel(texts->localizedString(offer.titleKey), kTitleFontSize);
    title->setTextColor(kTitleColour);
    title->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    // The title starts 20 to the right of the picture and a quarter of the picture's height above
    // its centre. For a picture 140 wide and 120 high that is x = 70 + 70 + 20 = 160 and y = 75 +
    // 30 = 105.
    title->setPosition(picture->getPositionX() + pictureSize.width / 2 + kTitleFromPicture,
                       picture->getPositionY() + pictureSize.height / 4);
    title->setName("Title");
    background->addChild(title);

    Label* intro = makeLabel(texts->localizedString(offer.introKey), kIntroFontSize);
    intro->setTextColor(Color4B::WHITE);
    intro->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    intro->setHorizontalAlignment(TextHAlignment::LEFT);
    intro->setWidth(kIntroWidth);
    // Anchored at its top left corner, so a text that wraps to more lines grows downwards and
    // keeps its distance from the title.
    intro->setPosition(title->getPositionX(), title->getPositionY() - (title->getContentSize().height / 2 + kIntroBelowTitle));
    intro->setName("Intro");
    background->addChild(intro);

    // A running window gets the countdown and no buy button, so it cannot be bought again from
    // this row. A window ending exactly now counts as over. The centre is answered on this path
    // too, since init places the boxes by it.
    if (windowEnd > now) {
        addCountdown(background, row, windowEnd - now);
        return background->getPosition();
    }

    auto* button = ControlButton::create();
    button->setPreferredSize(kRowButtonSize);
    button->setTag(row);
    button->setPosition(kRowButtonPosition);
    button->setName("Buy");
    button->addTargetWithActionForControlEvents(this, &PurchaseLifeLayer::purchaseBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    background->addChild(button);
    auto* diamond = Sprite::createWithSpriteFrameName("btn-dmd.png");
    button->addChild(diamond);
    Label* price = makeLabel(std::to_string(offer.diamonds), kPriceFontSize);
    price->setName("Price");
    button->addChild(price);
    // Placed only after both parts exist, because their widths decide where the icon and the
    // number go within the button.
    const PriceTagPlacement tag = placePriceTag(button->getContentSize(), diamond->getContentSize().width,
                                                price->getContentSize().width, kPriceTagGap, 0);
    diamond->setPosition(tag.icon);
    price->setPosition(tag.label);
    return background->getPosition();
}

// Picks the member that countdownTick will later count down for the same row tag; the two choices
// must agree. The caller passes only positive seconds.
void PurchaseLifeLayer::addCountdown(Node* rowBackground, int row, long secondsLeft) {
    (row == InfiniteLivesTag ? infiniteLivesLeft : fastFullLivesLeft) = static_cast<float>(secondsLeft);

    auto* clock = Sprite::createWithSpriteFrameName("window-countdown2.png");
    clock->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    clock->setPosition(kRowButtonPosition);
    rowBackground->addChild(clock);

    Label* label = makeLabel(lifeWindowCountdownText(row, static_cast<double>(secondsLeft)), kCountdownFontSize);
    label->setTextColor(Color4B::WHITE);
    label->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    label->setTag(row);
    // The clock is anchored at its bottom edge, so the text hangs directly below it. The text is
    // centred once, by its first width; after that its left edge stays put while the digits
    // change.
    label->setPosition(clock->getPositionX() - label->getContentSize().width / 2, clock->getPositionY());
    label->setName("Countdown");
    rowBackground->addChild(label);
    // The timer belongs to the label, and its callback holds plain pointers to the label and this
    // popup. That works because the label is a descendant of the popup.
    label->schedule([this, label](float dt) { countdownTick(label, dt); }, 1.0f, "TimeCount");

    const bool justBought = row == InfiniteLivesTag ? Life::justPurchasedInfinite() : Life::justPurchasedFastFull();
    // The purchase effect is only for a window bought just now; a popup opened later during the
    // same window shows the countdown alone.
    if (!justBought) return;
    TimelineNode* effect = CSLoader::createNode("power-buy.csb");
    ActionTimeline* timeline = CSLoader::createTimeline("power-buy.csb");
    effect->setPosition(kRowSize.width / 2, kRowSize.height / 2);
    effect->setName("PurchaseEffect");
    rowBackground->addChild(effect);
    effect->runAction(timeline);
    // Set before playback starts, so the effect takes itself off the row at its last frame.
    timeline->setLastFrameCallFunc([effect] { effect->removeFromParent(); });
    timeline->gotoFrameAndPlay(0, false);
}

void PurchaseLifeLayer::addItemBox(int tag, float y) {
    // As with the rows, tag must be one that lifeItemOffer knows.
    const LifeItemOffer offer = *lifeItemOffer(tag);
    // Read once and used for both the badge and the button's caption, so the two cannot disagree:
    // "Use" never stands beside a count of 0.
    const int held = Props::numOfProps(offer.item);

    auto* box = Scale9Sprite::createWithSpriteFrameName("window-convert-box.png", kBoxCapInsets);
    box->setPreferredSize(kBoxSize);
    // The column counts steps from the popup's middle, so column 1 is 233 to the right of it and
    // column 0 is centred.
    box->setPosition(kContentWidth / 2 + offer.column * kBoxPitch, y);
    box->setName("ItemBox" + std::to_string(tag));
    contentNode->addChild(box);

    auto* picture = Sprite::createWithSpriteFrameName(Props::getSpriteName(offer.item, Big));
    picture->setPosition(kItemPicturePosition);
    box->addChild(picture);

    Label* count = makeLabel(std::to_string(held), kCountFontSize);
    count->setTextColor(Color4B::WHITE);
    count->setName("Count");
    auto* badge = Scale9Sprite::createWithSpriteFrameName("window-bag-amount.png", kCountBadgeCapInsets);
    // The badge's width follows the measured count text, which is why the label is created first
    // although it is added last.
    badge->setPreferredSize(Size(lifeItemBadgeWidth(count->getContentSize().width), kCountBadgeHeight));
    badge->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
    const Size pictureSize = picture->getContentSize();
    badge->setPosition(pictureSize.width * kCountBadgeAt.x, pictureSize.height * kCountBadgeAt.y);
    picture->addChild(badge);
    const Size badgeSize = badge->getContentSize();
    count->setPosition(badgeSize.width / 2, badgeSize.height / 2);
    badge->addChild(count);

    auto* button = ControlButton::create(Scale9Sprite::createWithSpriteFrameName("window-convert-btn.png", kItemButtonCapInsets));
    button->setPreferredSize(kItemButtonSize);
    button->setZoomOnTouchDown(true);
    button->setScaleRatio(kItemButtonZoom);
    // The handler shared with the window rows recognises the item by this tag.
    button->setTag(tag);
    button->setPosition(kItemButtonPosition);
    button->setName("Button");
    button->addTargetWithActionForControlEvents(this, &PurchaseLifeLayer::purchaseBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    box->addChild(button);
    LocalLanguage* texts = LocalLanguage::getInstance();
    Label* title = makeLabel(held != 0 ? texts->localizedString("Use") : texts->localizedString("Purchase"), kItemTitleFontSize);
    title->setTextColor(Color4B::WHITE);
    title->setPosition(kItemButtonSize.width / 2, kItemButtonSize.height / 2 + kItemTitleRaise);
    title->setName("Title");
    button->addChild(title);
}

void PurchaseLifeLayer::countdownTick(Label* label, float dt) {
    const int row = label->getTag();
    float& left = row == InfiniteLivesTag ? infiniteLivesLeft : fastFullLivesLeft;
    // Subtracts the time that really passed, so a late tick does not make the countdown lag. With
    // 2.5 left and a dt of 1 the label shows 1.5; with 0.4 left the result is -0.6 and the window
    // is over.
    left -= dt;
    if (left > 0) {
        label->setString(lifeWindowCountdownText(row, left));
        return;
    }
    // Comes last because a refresh may remove the label together with the popup. While the popup
    // is hidden, the timer can come here again on later ticks, which merely sets the same flag
    // once more.
    requestRefresh();
}

void PurchaseLifeLayer::requestRefresh() {
    if (!isVisible()) {
        refreshWhenShown = true;
        return;
    }
    refresh();
}

// Builds the replacement before letting go of this popup, so if none can be made the old one stays
// on screen. The new popup reads lives, windows and item counts afresh in its own init and takes
// over the close callback and the drawing order.
void PurchaseLifeLayer::refresh() {
    Node* parent = getParent();
    // Without a parent there is nowhere to put a replacement.
    if (!parent) return;
    auto* fresh = createAutoreleased<PurchaseLifeLayer>();
    if (!fresh) return;
    fresh->closeCallback = closeCallback;
    parent->addChild(fresh, getLocalZOrder());
    // Kept alive to the end of this call: a timer or listener of this popup may be running it.
    RefPtr<PurchaseLifeLayer> self(this);
    // The parent may hold the last reference, so this call could otherwise destroy the object
    // whose method is still running.
    removeFromParent();
}
