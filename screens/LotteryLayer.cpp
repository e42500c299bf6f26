/*
 * Runs the prize wheel as a page that is built for one state and replaced by a fresh copy when
 * that state changes. init fixes the kind of spin in the button's tag, and a tap reads it to show
 * a video, start a free spin or ask for diamonds. lottery() draws the sector first and then turns
 * the wheel to it; spinEnd() charges the spin, gives the prize, and undoes the charge if the prize
 * is refused. Each outcome leads to refresh(), which puts a new page in place of this one. While
 * refreshHeld is set, a video becoming ready does not trigger that swap.
 */
#include "screens/LotteryLayer.h"

#include "common/AdUtils.h"
#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "common/VideoAds.h"
#include "engine/actions/Actions.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "level/scene/HudLabels.h"
#include "model/Achievement.h"
#include "model/GetProps.h"
#include "model/Price.h"
#include "model/Props.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/Reward.h"
#include "model/Task.h"
#include "screens/LotteryRules.h"
#include "server/Server.h"
#include "ui/CountdownBox.h"
#include "ui/FisheryBackdrop.h"

using namespace engine;

namespace {

constexpr float kWheelLift = 50;
constexpr float kPointerInset = 15;
constexpr float kAgainTurn = 75;
constexpr float kAgainFontSize = 30;
constexpr float kStartFontSize = 36;
constexpr float kFaceFontSize = 32;
constexpr float kPageFontSize = 30;
constexpr float kFaceGap = 15;
constexpr float kCountdownShift = 79;
constexpr float kMessageSeconds = 1.5f;
// Shorter than the 1.5 s a message is shown, so the new page appears while the message is still
// up.
constexpr float kRefreshDelay = 1.0f;
constexpr float kTextInset = 40;
const Color4B kDarkText(51, 51, 51, 255);
// lottery() adds the particles under this name and spinEnd() finds them by it, so no pointer is
// kept to a node that may remove itself.
const char* const kParticlesName = "SpinParticles";

std::string localizedString(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }

void showMessage(const std::string& key) { CommonUtils::showMsg(localizedString(key), kMessageSeconds); }

}  // namespace

bool LotteryLayer::init() {
    if (!FullScreenLayer::init(localizedString("Lottery"))) return false;
    const Size size = getContentSize();
    addFisheryBackdrop(this);
    const float floor = CommonUtils::designMarginBottom() + static_cast<float>(AdUtils::bannerHeight());
    const float top = size.height - kTitleBarHeight - titleBarTopMargin();

    // Settled once per page. A video that becomes ready later reaches the button through onReady,
    // which rebuilds the page.
    videoSpinAvailable = CommonUtils::freeLotteryTimes() < kMaxVideoSpins && VideoAds::isReady();

    wheel = Sprite::createWithSpriteFrameName("window-spin-bg.png");
    const Size wheelSize = wheel->getContentSize();
    wheel->setPosition(size.width / 2, (floor + top) / 2 + kWheelLift);
    wheel->setName("Wheel");
    addChild(wheel);
    // The spin-again text lies on sector 5: it turns with the wheel about the wheel's centre.
    Label* again = hud_labels::text(localizedString("OnceAgain"), FontRegular, kAgainFontSize);
    const Size againSize = again->getContentSize();
    // The anchor is pushed out of the text so that the text's centre lies `radius` away from the
    // wheel's centre. With a wheel 600 wide and a text 100 wide, radius is 200 and the anchor 0.5
    // - 2 = -1.5, which is 150 left of the text's edge and 200 left of its middle. The rotation
    // then swings the text around the wheel's centre.
    const float radius = wheelSize.width / 3;
    again->setAnchorPoint(Vec2(0.5f - radius / againSize.width, 0.5f));
    again->setPosition(wheelSize.width / 2, wheelSize.height / 2);
    again->setRotation(kAgainTurn);
    again->setName("OnceAgain");
    wheel->addChild(again);

    auto* pointer = Sprite::createWithSpriteFrameName("window-spin-arrow.png");
    pointer->setPosition(wheel->getPositionX(), wheel->getPositionY() + wheelSize.height / 2 - kPointerInset);
    pointer->setName("Pointer");
    addChild(pointer);

    auto* face = Scale9Sprite::createWithSpriteFrameName("window-spin-btn.png");
    spinButton = ControlButton::create(face);
    spinButton->setPreferredSize(face->getContentSize());
    // Shown while the button is disabled, both without a server time and during a spin.
    spinButton->setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrameName("window-spin-bar.png"),
                                            Control::State::DISABLED);
    spinButton->setPosition(wheel->getPosition());
    spinButton->addTargetWithActionForControlEvents(this, &LotteryLayer::lotteryBtnTouchUpInside,
                                                    Control::EventType::TOUCH_UP_INSIDE);
    spinButton->setName("Spin");
    addChild(spinButton);

    const float wheelBottom = wheel->getPositionY() - wheelSize.height / 2;
    const int64_t now = Server::getServerTime();
    // Without a server time it cannot be told whether a free spin is due, so the button stays
    // disabled and gets neither face nor tag.
    if (now < 1) {
        spinButton->setEnabled(false);
        // Wrapped to the page, as the text can be longer than one line.
        Label* needServer = Label::createWithSystemFont(localizedString("NeedServer"), CommonUtils::getSystemFont(false, FontRegular),
                                                        kPageFontSize, Size(size.width - 2 * kTextInset, 0), TextHAlignment::CENTER);
        needServer->setTextColor(Color4B::WHITE);
        needServer->setPosition(size.width / 2, (floor + wheelBottom) / 2);
        needServer->setName("NeedServer");
        addChild(needServer);
    } else {
        // Must run before the tag is read below, since it is what sets the tag.
        buildButtonFace(now);
        if (spinButton->getTag() == kPaidSpin) {
            // Seconds until the next free spin: with the last date 5000 s behind now, kDay - 5000
            // remain. The subtraction is done in 64 bits and only the small result becomes a
            // float; near 1.7 billion a float moves in steps of 128, so converting the dates first
            // would spoil the countdown.
            freeSpinWait = static_cast<float>(Server::getLotteryDate() + lottery_rules::kDay - now);
            Label* freeIn = hud_labels::text(localizedString("LotteryFreeIn"), FontRegular, kPageFontSize);
            freeIn->setPosition(size.width / 2 - kCountdownShift, (floor + wheelBottom) * 3 / 5);
            freeIn->setName("LotteryFreeIn");
            addChild(freeIn);
            countdownBox = makeCountdownBox(freeSpinWait);
            countdownBox->setPosition(freeIn->getPositionX() + freeIn->getContentSize().width / 2 + kCountdownShift,
                                      freeIn->getPositionY());
            countdownBox->setName("Countdown");
            addChild(countdownBox);
            schedule([this](float dt) { countDown(dt); }, 1.0f, "TimeCount");
        }
    }

    // The server's copy replaced the lottery date.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("LotteryChange",
                                    [this](EventCustom*) { scheduleOnce([this](float) { refresh(); }, 0, "LotteryAutoRefresh"); }),
        this);
    return true;
}

// Chooses the kind of spin and marks it in the tag. A video spin and a due free spin share one tag
// and one face; which of them it becomes is decided at the tap.
void LotteryLayer::buildButtonFace(int64_t now) {
    // The texts and pictures on the button go together when a spin starts.
    const Size buttonSize = spinButton->getContentSize();
    auto* face = Node::create();
    face->setContentSize(buttonSize);
    face->setName("Face");
    spinButton->addChild(face, 1);

    Label* start = hud_labels::text(localizedString("Start"), FontRegular, kStartFontSize, kDarkText);
    start->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    start->setPosition(buttonSize.width / 2, buttonSize.height / 2 + kFaceGap);
    start->setName("Start");
    face->addChild(start);

    if (videoSpinAvailable || lottery_rules::freeSpinDue(Server::getLotteryDate(), now)) {
        spinButton->setTag(kFreeOrVideoSpin);
        Label* freeNow = hud_labels::text(localizedString("FreeNow"), FontRegular, kFaceFontSize, kDarkText);
        freeNow->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
        freeNow->setPosition(buttonSize.width / 2, buttonSize.height / 2 - kFaceGap);
        freeNow->setName("FreeNow");
        face->addChild(freeNow);
    } else {
        spinButton->setTag(kPaidSpin);
        buildPaidFace(face);
    }
}

void LotteryLayer::buildPaidFace(Node* face) {
    const Size buttonSize = face->getContentSize();
    Label* price = hud_labels::text(std::to_string(Price::lotteryDiamonds()), FontRegular, kFaceFontSize, kDarkText);
    const float priceWidth = price->getContentSize().width;
    auto* icon = Sprite::createWithSpriteFrameName("btn-dmd.png");
    const Size iconSize = icon->getContentSize();
    // Icon and price are centred as a pair with a gap of 10. On a button 200 wide with a price of
    // 40 and an icon of 50, the icon's centre is at 75 and the price's at 130, so the pair spans
    // 50 to 150.
    icon->setPosition(buttonSize.width / 2 - priceWidth / 2 - 5, buttonSize.height / 2 - iconSize.height / 2 - 20);
    icon->setName("Diamond");
    face->addChild(icon);
    price->setPosition(icon->getPositionX() + iconSize.width / 2 + priceWidth / 2 + 10, icon->getPositionY());
    price->setName("Price");
    face->addChild(price);
}

// Runs about once a second and subtracts the time that really passed, so late ticks do not add up.
// From 1.5 s left, one tick shows 0.5 and the next drops below zero and rebuilds the page, which
// checks anew whether a free spin is due.
void LotteryLayer::countDown(float dt) {
    freeSpinWait -= dt;
    if (freeSpinWait > 0) {
        setCountdownBoxTime(countdownBox, freeSpinWait);
    } else {
        refresh();
    }
}

void LotteryLayer::onEnterTransitionDidFinish() {
    FullScreenLayer::onEnterTransitionDidFinish();
    // The page listens for videos only from here to the start of its exit. Loading comes after
    // registering, so the page is already listening when the video becomes ready.
    VideoAds::addDelegate(this);
    VideoAds::load();
    refreshHeld = false;
}

void LotteryLayer::onExitTransitionDidStart() {
    VideoAds::removeDelegate(this);
    FullScreenLayer::onExitTransitionDidStart();
}

void LotteryLayer::onCompleted(int result, int reason) {
    // Videos shown for other reasons report here as well and must not start a spin.
    if (reason != VideoLottery) return;
    if (result == 0) {
        // Only result 0 earns the spin. The video is counted right after the start, so it is used
        // up even if the wheel stops on the spin-again sector.
        lottery(true, true);
        CommonUtils::didFreeLottery();
    }
    // One video pays for one spin. The load that follows may report ready at once; after a started
    // spin refreshHeld keeps that from replacing the turning wheel.
    videoSpinAvailable = false;
    VideoAds::load();
}

void LotteryLayer::onReady() {
    if (!refreshHeld) refresh();
}

void LotteryLayer::lotteryBtnTouchUpInside(Ref* sender, Control::EventType controlEvent) {
    // The purchase popup's callback repeats the tap with TOUCH_UP_OUTSIDE, which skips the click
    // sound.
    if (controlEvent == Control::EventType::TOUCH_UP_INSIDE) CommonUtils::playClickSound();
    const int64_t now = Server::getServerTime();
    if (now < 1) return showMessage("NeedServer");

    if (spinButton->getTag() == kPaidSpin) {
        const int price = static_cast<int>(Price::lotteryDiamonds());
        if (Props::numOfProps(Diamond) >= price) return lottery(false, false);
        auto* purchase = createAutoreleased<PurchaseDiamondLayer>();
        if (purchase) {
            const AliveToken alive = aliveToken();
            // Once the popup closes with enough diamonds, the spin starts without another tap. The
            // price compared is the one read at the first tap; the token covers a page that has
            // gone by then.
            purchase->closeCallback = [this, alive, sender, price] {
                if (alive.alive() && Props::numOfProps(Diamond) >= price)
                    lotteryBtnTouchUpInside(sender, Control::EventType::TOUCH_UP_OUTSIDE);
            };
            addChild(purchase, 2);
        }
        showMessage("DiamondLess");
        // The popup is a child of this page, so a rebuild by onReady would take it away while the
        // player is buying.
        refreshHeld = true;
        return;
    }
    // A ready video goes first; a due free spin then stays for later.
    if (videoSpinAvailable) {
        VideoAds::show(VideoLottery);
    } else if (lottery_rules::freeSpinDue(Server::getLotteryDate(), now)) {
        lottery(true, false);
    } else {
        // Reached when the face still promises a free spin but the video has been used up since
        // the page was built and no free spin is due.
        showMessage("LotteryDisable");
    }
}

// Starts the turn for a spin that is allowed but not yet charged. It locks closing and disables
// the button, and neither is undone here: the page that refresh() builds afterwards starts afresh.
void LotteryLayer::lottery(bool free, bool video) {
    closeLocked = true;
    spinButton->removeChildByName("Face");
    spinButton->setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrameName("window-spin-bar.png"),
                                            Control::State::DISABLED);
    spinButton->setEnabled(false);

    // The outcome is settled before the wheel moves; the animation only turns to the angle worked
    // out for this sector.
    const unsigned sector = lottery_rules::drawSector(RandomDevice::seed());
    AudioEngine::playEffect("lottery", 0.5f);
    if (ParticleSystem* particles = ParticleSystem::create("spin-particle-light1.plist")) {
        particles->setPosition(wheel->getPosition());
        particles->setName(kParticlesName);
        // Added beside the wheel and not onto it: the position is in the parent's coordinates, and
        // a child of the wheel would turn with it.
        wheel->getParent()->addChild(particles);
    }
    const float angle = lottery_rules::turnAngle(sector);
    // A free spin belongs to the day it was tapped on, though it is paid when the wheel stops.
    const Spin spin{free, video, Server::getServerTime()};
    // The sector and the spin are captured by value, because lottery() has long returned when the
    // wheel stops.
    wheel->runAction(Sequence::create(EaseCircleActionInOut::create(RotateBy::create(lottery_rules::turnSeconds(angle), angle)),
                                      CallFunc::create([this, sector, spin] { spinEnd(sector, spin); })));

    // The spin counts whatever its outcome.
    Achievement::getInstance()->realizeAchievement(LotteryAchievement, 1);
    Task::getInstance()->realizeTask(LotteryTask, 1);
    refreshHeld = true;
}

void LotteryLayer::spinEnd(unsigned sector, const Spin& spin) {
    // The effect may have ended and left by itself.
    wheel->getParent()->removeChildByName(kParticlesName);
    // Leaves before paySpin, so no diamonds are taken and a due free spin stays due.
    if (sector == lottery_rules::kAgainSector) {
        showMessage("LotteryAgain");
        return refreshSoon();
    }
    // Read before paySpin moves the date, as refundSpin needs the old one to restore it.
    const int64_t dateBefore = Server::getLotteryDate();
    // The charge comes before the prize, so a spin that cannot be paid for gives nothing.
    if (!paySpin(spin)) {
        showMessage("LotteryFailed");
        return refreshSoon();
    }
    const RewardMap prize = Reward::lottery(sector);
    if (!Props::changeNumOfProps(prize)) {
        // A prize that cannot be given costs nothing.
        refundSpin(spin, dateBefore);
        showMessage("LotteryFailed");
        return refreshSoon();
    }
    const AliveToken alive = aliveToken();
    GetProps::fullShow(prize, [this, alive] {
        if (alive.alive()) refresh();
    });
}

// Returns whether the spin is paid for. A video spin was paid by watching. A free spin is checked
// again, since the stored date may have changed while the wheel turned, and it is judged by the
// time of the tap: tapped at 1000 and stopped at 1006, it counts as 1000. A paid spin takes the
// price as a negative change, so a price of 20 is passed as -20.
bool LotteryLayer::paySpin(const Spin& spin) {
    if (spin.video) return true;
    if (spin.free) {
        const int64_t date = Server::getLotteryDate();
        if (!lottery_rules::freeSpinDue(date, spin.tappedAt)) return false;
        return Server::setLotteryDate(lottery_rules::paidFreeSpinDate(date, spin.tappedAt), false);
    }
    return Props::changeNumOfProps(Diamond, -static_cast<int>(Price::lotteryDiamonds()), true);
}

// Reverses a paySpin that succeeded, and must follow the same three cases: nothing for a video,
// the former date for a free spin, the price back for diamonds.
void LotteryLayer::refundSpin(const Spin& spin, int64_t dateBefore) {
    if (spin.video) return;
    if (spin.free) {
        Server::setLotteryDate(dateBefore, false);
    } else {
        Props::changeNumOfProps(Diamond, static_cast<int>(Price::lotteryDiamonds()), true);
    }
}

void LotteryLayer::refreshSoon() {
    // Keyed on the page: a page that is gone by then rebuilds nothing.
    scheduleOnce([this](float) { refresh(); }, kRefreshDelay, "LotteryRefresh");
}

// Several triggers can lead here, among them the countdown, a ready video and a changed lottery
// date. A page that has already left its parent does nothing, so a second trigger adds no second
// page. If no new page can be created, the old one stays.
void LotteryLayer::refresh() {
    Node* parent = getParent();
    if (!parent) return;
    LotteryLayer* next = createAutoreleased<LotteryLayer>();
    if (!next) return;
    // Handed on so that closing the new page still tells whoever opened the first one.
    next->closeCallback = closeCallback;
    // The new page joins the parent before this one leaves it, so this one is still alive while it
    // goes.
    RefPtr<LotteryLayer> self(this);
    parent->addChild(next);
    removeFromParent();
}
