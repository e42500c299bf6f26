/*
 * Shows the sign-in calendar and carries out signing, making up missed days and restarting the
 * cycle. The build reads the server's time and two stored dates, derives one of several states
 * from them, and sets up the matching buttons and timer. Each action writes the dates first and
 * then charges or grants, putting the dates back when a later step is refused. The popup is not
 * updated in place: a successful action, a new day or a changed date replaces it with a fresh one
 * that reads everything again.
 */
#include "screens/SignInLayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "level/scene/HudLabels.h"
#include "model/Achievement.h"
#include "model/GetProps.h"
#include "model/Props.h"
#include "model/PurchaseCoinLayer.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/Reward.h"
#include "screens/SignInRules.h"
#include "server/Server.h"
#include "ui/CountdownBox.h"
#include "ui/WindowButtons.h"

using namespace engine;
using namespace sign_in_rules;

namespace {

constexpr float kButtonY = 77;
constexpr float kPairShift = 170;
constexpr float kButtonFontSize = 36;
constexpr float kButtonTextY = 42;
const Size kButtonSize(280, 80);
constexpr float kCountdownGap = 12;   // between the countdown and the button under it
constexpr float kCountFontSize = 22;
constexpr float kHeadingFontSize = 24;
constexpr float kHeadingPadding = 90;
constexpr float kHeadingHeight = 40;
const Rect kHeadingCapInsets(24, 19, 2, 2);
constexpr float kGridInset = 7;
constexpr float kGridBottom = 147;
constexpr int kWeekDays = 7;
constexpr int kRows = 5;
constexpr float kMessageSeconds = 1.5f;
const Color4B kDarkText(51, 51, 51, 255);
const Color3B kOpenDayTint(204, 228, 255);
const Color3B kOtherDayTint(245, 245, 245);

std::string localizedString(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }

void showMessage(const std::string& key) { CommonUtils::showMsg(localizedString(key), kMessageSeconds); }

Label* whiteText(const std::string& text, float size) { return hud_labels::text(text, FontRegular, size); }

}  // namespace

bool SignInLayer::init() {
    if (!PopupLayer::init(localizedString("DailySignIn"), kHeight, true)) return false;
    const int64_t now = Server::getServerTime();
    int64_t begin = Server::getCheckInBeginDate();
    int64_t latest = effectiveLatest(begin, Server::getLatestCheckInDate());
    // Thirty days after its first day a cycle is over, whatever was signed.
    if (cycleOver(begin, now)) {
        Server::setCheckInBeginDate(0, false);
        Server::setLatestCheckInDate(0, false);
        // The local copies are cleared too, because the view, the timer and the calendar below are
        // built from them and not from the server's values.
        begin = latest = 0;
    }
    const SignInView shown = view(begin, latest, now);

    // The prices and the day are stored for the fill button, so a tap charges the amount shown and
    // fills up to the day shown.
    if (shown.state == SignInState::Missed) {
        fillCoins.setValue(static_cast<int32_t>(shown.fillCoins));
        fillDiamonds.setValue(static_cast<int32_t>(shown.fillDiamonds));
        todayIndex.setValue(shown.todayIndex);
        buildMissedButtons(shown.fillCoins, shown.fillDiamonds);
    } else {
        ControlButton* button = buildSignButton(shown.state == SignInState::Signed);
        if (shown.state == SignInState::Signed) {
            // What is left until one kDay after the last signing: if a quarter of it has passed,
            // three quarters remain.
            signWait = static_cast<float>(latest + kDay - now);
            Scale9Sprite* box = makeCountdownBox(signWait);
            // Measured from the button's centre: half of its height, the gap, then half of the
            // box's own height.
            box->setPosition(button->getPositionX(),
                             button->getPositionY() + kButtonSize.height / 2 + kCountdownGap + kCountdownBoxSize.height / 2);
            box->setName("Countdown");
            contentNode->addChild(box);
            schedule([this](float dt) { countDown(dt); }, 1.0f, "TimeCount");
        }
    }
    // Without a begin date there is no running cycle and no day to watch. The signed state is left
    // out because its countdown already runs under the same "TimeCount" key and does the refresh
    // itself.
    if (shown.state != SignInState::Signed && begin >= 1) watchTheDay(begin, shown.todayIndex);
    buildCalendar(shown.signedCount, shown.todayIndex);

    // The server's copy replaced a date.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("CkeckInChange",
                                    [this](EventCustom*) { scheduleOnce([this](float) { refresh(false); }, 0, "CkeckInAutoRefresh"); }),
        this);
    return true;
}

// Expects one of the two prices to be 0, so the larger one is the price to show and a nonzero
// diamond price picks the diamond icon. The handler chooses the currency by the same test.
void SignInLayer::buildMissedButtons(unsigned coins, unsigned diamonds) {
    ControlButton* fill = makeWideButton("btn-g-l.png");
    auto* icon = Sprite::createWithSpriteFrameName(diamonds != 0 ? "btn-dmd.png" : "btn-coin.png");
    Label* price = whiteText(std::to_string(std::max(coins, diamonds)), kButtonFontSize);
    Label* text = whiteText(localizedString("FillSignIn"), kButtonFontSize);
    // Centres icon, price and text as one group; the 20 is the sum of the gaps 5 and 15. With
    // widths 40, 60 and 100 it starts at 30, the parts begin at 30, 75 and 150, and the group ends
    // at 250, again 30 from the edge.
    float x = (kButtonSize.width - icon->getContentSize().width - price->getContentSize().width -
               text->getContentSize().width - 20) / 2;
    for (auto [node, gap, name] : {std::tuple<Node*, float, const char*>{icon, 5, "Currency"}, {price, 15, "Price"}, {text, 0, "Text"}}) {
        node->setAnchorPoint(Vec2(0, 0.5f));
        node->setPosition(x, kButtonTextY);
        node->setName(name);
        fill->addChild(node);
        x += node->getContentSize().width + gap;
    }
    fill->setPosition(kContentWidth / 2 - kPairShift, kButtonY);
    fill->addTargetWithActionForControlEvents(this, &SignInLayer::fullSignInBtnTouchUpInside, Control::EventType::TOUCH_UP_INSIDE);
    fill->setName("FillSignIn");
    contentNode->addChild(fill);

    ControlButton* restart = makeTitledButton("btn-r-l.png", localizedString("ReSignIn"));
    // This button shares its handler with the plain sign button, and the tag is what tells them
    // apart.
    restart->setTag(kRestartTag);
    restart->setPosition(kContentWidth / 2 + kPairShift, kButtonY);
    restart->addTargetWithActionForControlEvents(this, &SignInLayer::signInBtnTouchUpInside, Control::EventType::TOUCH_UP_INSIDE);
    restart->setName("ReSignIn");
    contentNode->addChild(restart);
}

// After signing, the button stays as a disabled label without a handler, and the countdown is
// placed above it. Before signing it is live and carries the sign tag.
ControlButton* SignInLayer::buildSignButton(bool signedToday) {
    ControlButton* button = makeTitledButton(signedToday ? "btn-forbid-l.png" : "btn-g-l.png",
                                             localizedString(signedToday ? "Signed" : "SignIn"));
    button->setPosition(kContentWidth / 2, kButtonY);
    button->setName("SignIn");
    if (signedToday) {
        button->setEnabled(false);
    } else {
        button->setTag(kSignTag);
        button->addTargetWithActionForControlEvents(this, &SignInLayer::signInBtnTouchUpInside, Control::EventType::TOUCH_UP_INSIDE);
    }
    contentNode->addChild(button);
    return button;
}

void SignInLayer::watchTheDay(int64_t begin, int builtIndex) {
    schedule([this, begin, builtIndex](float) {
        const int64_t now = Server::getServerTime();
        // Days count from 1 by whole division: two and a half days after begin gives 2 + 1 = 3. A
        // popup left open into the next day no longer matches its own index and is replaced. A
        // time of 0 means the server's clock is not known, so nothing is concluded from it.
        if (now > 0 && (now - begin) / kDay + 1 != builtIndex) refresh(false);
    }, 1.0f, "TimeCount");
}

void SignInLayer::buildCalendar(int signedCount, int today) {
    // Created just to measure a cell; the grid's spacing follows from the size of the picture.
    const Size cell = Sprite::createWithSpriteFrameName("window-sign-bg.png")->getContentSize();
    const float free = kContentWidth - 2 * kGridInset - kWeekDays * cell.width;
    // Seven cells have eight gaps, counting both ends. The gap is rounded down and the rest is
    // shared by the two sides: 100 free units give gaps of 12 and 2 more at each side.
    const float gap = std::floor(free / (kWeekDays + 1));
    const float side = (free - (kWeekDays + 1) * gap) / 2;
    for (int i = 0; i < kCycleDays; ++i) {
        auto* day = Sprite::createWithSpriteFrameName("window-sign-bg.png");
        // Rows are counted from the bottom, so the subtraction puts the first week on top: index 0
        // lands in row 4 and index 28 starts row 0.
        day->setPosition(side + kGridInset + gap + cell.width / 2 + (gap + cell.width) * static_cast<float>(i % kWeekDays),
                         cell.height / 2 + kGridBottom + (gap + cell.height) * static_cast<float>(kRows - 1 - i / kWeekDays));
        // Marks the days from the first unsigned one up to today. With 3 signed and today being 5,
        // indexes 3 and 4 are tinted, which are days 4 and 5.
        day->setColor(signedCount <= i && i < today ? kOpenDayTint : kOtherDayTint);
        day->setName("Day" + std::to_string(i + 1));
        contentNode->addChild(day);

        const RewardMap reward = Reward::checkIn(static_cast<unsigned>(i + 1));
        if (!reward.empty()) {
            // The cell pictures the first entry of the reward; grantDay hands out the whole map.
            const auto& [item, count] = *reward.begin();
            auto* picture = Sprite::createWithSpriteFrameName(Props::getSpriteName(item, Small));
            // The height the picture leaves free. Raising the picture by a quarter of it moves
            // room to the bottom for the count: 40 free units leave 10 above and 30 below.
            const float spare = cell.height - picture->getContentSize().height;
            picture->setPosition(cell.width / 2, cell.height / 2 + spare / 4);
            picture->setName("Picture");
            day->addChild(picture);
            Label* amount = hud_labels::text(std::to_string(count), FontRegular, kCountFontSize, kDarkText);
            amount->setPosition(picture->getPositionX(),
                                picture->getPositionY() - (spare * 3 / 8 + amount->getContentSize().height / 2));
            amount->setName("Count");
            day->addChild(amount);
        }
        // Signed days are the first ones in the cycle, so a count is enough to mark them. The mark
        // is added last and covers the reward picture.
        if (i < signedCount) {
            auto* done = Sprite::createWithSpriteFrameName("window-sign-complete.png");
            done->setPosition(cell.width / 2, cell.height / 2);
            done->setName("Signed");
            day->addChild(done);
        }
    }
    // The upper edge of the top row: four full steps above the bottom row, plus one cell without a
    // gap.
    const float gridTop = kGridBottom + (gap + cell.height) * (kRows - 1) + cell.height;
    buildHeading(gridTop, signedCount);
}

void SignInLayer::buildHeading(float gridTop, int signedCount) {
    auto* line = Sprite::createWithSpriteFrameName("window-sign-line.png");
    // Halfway between the top of the grid and a level 84 below the top of the popup.
    line->setPosition(kContentWidth / 2, (gridTop + kHeight - 84) / 2);
    line->setName("Heading");
    contentNode->addChild(line);
    const Size lineSize = line->getContentSize();
    const std::string text = signedCount > 0 ? LocalLanguage::getInstance()->localizedFormat("SignInDays", {signedCount})
                                             : localizedString("SignInReward");
    Label* label = whiteText(text, kHeadingFontSize);
    auto* plate = Scale9Sprite::createWithSpriteFrameName("window-sign-lable.png", kHeadingCapInsets);
    // The plate is sized from the label, so the label is made first, but it is added after the
    // plate in order to be drawn over it.
    plate->setPreferredSize(Size(label->getContentSize().width + kHeadingPadding, kHeadingHeight));
    plate->setPosition(lineSize.width / 2, lineSize.height / 2);
    line->addChild(plate);
    label->setPosition(lineSize.width / 2, lineSize.height / 2);
    label->setName("Text");
    line->addChild(label);
}

// Runs once a second in the signed state, the one in which init creates the "Countdown" box, so
// the lookup by name finds it. When the wait is used up, the replacement popup works out the new
// state from the server's time.
void SignInLayer::countDown(float dt) {
    signWait -= dt;
    if (signWait > 0) {
        setCountdownBoxTime(static_cast<Scale9Sprite*>(contentNode->getChildByName("Countdown")), signWait);
    } else {
        refresh(false);
    }
}

void SignInLayer::closeBtnTouchUpInside(Ref* sender, Control::EventType controlEvent) {
    PopupLayer::closeBtnTouchUpInside(sender, controlEvent);
}

// Serves both the sign and the restart button. It is also called with a null sender when a
// restarted popup enters the screen; then there is no click sound and the next day is signed.
void SignInLayer::signInBtnTouchUpInside(Ref* sender, Control::EventType) {
    auto* button = dynamic_cast<ControlButton*>(sender);
    if (button) CommonUtils::playClickSound();
    if (button && button->getTag() == kRestartTag) return restartCycle();
    signNextDay(sender);
}

void SignInLayer::signNextDay(Ref* sender) {
    const int64_t now = Server::getServerTime();
    if (now < 1) return showMessage("NeedServer");
    // Both dates are kept as they were before any write, so that restoreDates can undo whichever
    // of them was changed.
    const int64_t begin = Server::getCheckInBeginDate();
    const int64_t latest = Server::getLatestCheckInDate();
    const NextSign next = nextSign(begin, latest, now);
    // The two dates never disagree: a begin date that cannot be written takes the latest date back.
    if (!Server::setLatestCheckInDate(next.latest, false) ||
        (begin == 0 && !Server::setCheckInBeginDate(next.latest, false))) {
        restoreDates(begin, latest);
        return showMessage("SignInFailed");
    }
    // The reward comes after the dates, so a day is not given while its signing could still fail
    // to be stored.
    if (!grantDay(sender, next.day)) {
        restoreDates(begin, latest);
        showMessage("SignInFailed");
    }
}

// Clears both dates without a charge and leaves the signing to the new popup, which then starts
// from an empty cycle and signs its first day.
void SignInLayer::restartCycle() {
    if (Server::getServerTime() < 1) return showMessage("NeedServer");
    const int64_t begin = Server::getCheckInBeginDate();
    const int64_t latest = Server::getLatestCheckInDate();
    if (!Server::setCheckInBeginDate(0, false) || !Server::setLatestCheckInDate(0, false)) {
        restoreDates(begin, latest);
        return showMessage("SignInFailed");
    }
    refresh(true);
}

void SignInLayer::fullSignInBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    if (Server::getServerTime() < 1) return showMessage("NeedServer");
    // A diamond price of 0 means the price is in coins, matching the icon on the button.
    const bool coins = fillDiamonds.value() == 0;
    const PropsType currency = coins ? Coin : Diamond;
    const int price = coins ? fillCoins.value() : fillDiamonds.value();
    // Checked before any date is written, so a player who is short gets the purchase popup on top
    // and nothing has to be undone.
    if (Props::numOfProps(currency) < price) {
        PopupLayer* purchase = coins ? static_cast<PopupLayer*>(createAutoreleased<PurchaseCoinLayer>())
                                     : static_cast<PopupLayer*>(createAutoreleased<PurchaseDiamondLayer>());
        if (purchase) addChild(purchase, 2);
        return showMessage(coins ? "CoinLess" : "DiamondLess");
    }
    // The date goes first, so that a refused date costs nothing; a refused charge takes it back.
    const int64_t begin = Server::getCheckInBeginDate();
    const int64_t latest = Server::getLatestCheckInDate();
    const int day = todayIndex.value();
    // The order inside the condition matters: the charge is not tried unless the date has been
    // stored. When either fails, restoring the dates is enough, since no payment has gone through.
    if (!Server::setLatestCheckInDate(madeUpLatest(begin, day), false) || !Props::changeNumOfProps(currency, -price, true)) {
        restoreDates(begin, latest);
        return showMessage("SignInFailed");
    }
    if (!grantDay(sender, day)) {
        // A day that cannot be given costs nothing.
        Props::changeNumOfProps(currency, price, true);
        restoreDates(begin, latest);
        showMessage("SignInFailed");
    }
}

void SignInLayer::restoreDates(int64_t begin, int64_t latest) {
    // A date written before a later step was refused is put back; only a value that differs is
    // written.
    if (Server::getCheckInBeginDate() != begin) Server::setCheckInBeginDate(begin, false);
    if (Server::getLatestCheckInDate() != latest) Server::setLatestCheckInDate(latest, false);
}

// Gives the day's reward and completes the signing. A false result means the reward was refused
// before anything else happened, and the caller then has to put back its dates and any payment.
bool SignInLayer::grantDay(Ref* sender, int day) {
    const RewardMap reward = Reward::checkIn(static_cast<unsigned>(day));
    if (!Props::changeNumOfProps(reward)) return false;
    // Keeps a second tap from granting the day again if this popup stays on screen, as it does
    // when refresh cannot build a new one. A null sender fails the cast and is skipped.
    if (auto* button = dynamic_cast<ControlButton*>(sender)) button->setEnabled(false);
    GetProps::fullShow(reward);
    Achievement::getInstance()->setRealized(SignAchievement, day);
    refresh(false);
    return true;
}

// Replaces this popup with a new one built from the current dates, optionally signing as soon as
// it enters. Without a parent, or if the new popup fails to build, this one is left as it is.
void SignInLayer::refresh(bool signOnEntry) {
    Node* parent = getParent();
    if (!parent) return;
    SignInLayer* next = createAutoreleased<SignInLayer>();
    if (!next) return;
    if (signOnEntry) {
        // Once only, though the popup could enter the screen again.
        next->enterCallback = [next, pending = std::make_shared<bool>(true)] {
            if (!*pending) return;
            *pending = false;
            // The flag is shared, so copies of the callback see that it has been used. It is
            // cleared before this call, because signing replaces the popup again.
            next->signInBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        };
    }
    next->closeCallback = closeCallback;
    // Holds this popup until the method ends. Adding the new one may run its enter callback, which
    // can sign and refresh in turn while this popup is still waiting to be removed.
    RefPtr<SignInLayer> self(this);
    parent->addChild(next);
    removeFromParent();
}
