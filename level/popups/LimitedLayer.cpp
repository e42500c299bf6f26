/*
 * Offers to continue a level that ran out of time or moves, for a share, a video or diamonds. The
 * way to pay is chosen once, when the layer first enters the scene, and the button then follows
 * that choice. The share, the video and the purchase popup answer later through callbacks, so the
 * layer may be gone or hidden by then. Each successful way ends in revive, which resets the
 * scene's end state, gives back time or moves and removes the layer; closing leads to the failed
 * popup instead.
 */
#include "level/popups/LimitedLayer.h"

#include <cstdint>

#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/LocalLanguage.h"
#include "common/VideoAds.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "level/popups/FailedLayer.h"
#include "level/scene/GameScene.h"
#include "model/Price.h"
#include "model/Props.h"
#include "model/PurchaseDiamondLayer.h"
#include "ui/SettingLayer.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {

constexpr float kBoxY = 292;
const Size kBoxSize(235, 215);
const Rect kBoxCapInsets(14, 14, 2, 2);
constexpr float kTextFontSize = 30;
constexpr float kTextBelowBox = 20;
constexpr float kButtonY = 77;
constexpr float kButtonFontSize = 36;
const Color4B kDarkText(51, 51, 51, 255);
// The platform's answer for a video closed before its end.
constexpr int kVideoSkipped = 3;
// A share that comes back sooner was not really made.
constexpr int64_t kShareMinimumSeconds = 2;

std::string localizedString(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }

Label* whiteLabel(const std::string& text) {
    auto* label = Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, FontRegular), kButtonFontSize);
    label->setTextColor(Color4B::WHITE);
    return label;
}

}  // namespace

LimitedLayer* LimitedLayer::create(bool isTimeLimit) {
    auto* layer = new LimitedLayer();
    layer->isTimeLimit = isTimeLimit;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Sets up the title alone. The content has to wait for onEnter, because the choice of offer needs
// the scene, and the scene is the parent, which a new layer does not have yet.
bool LimitedLayer::init() {
    return PopupLayer::init(localizedString(isTimeLimit ? "TimeOver" : "MoveOver"), kHeight, true);
}

// Gives null while the layer has no parent or the parent is another kind of node, so callers check
// the result.
GameScene* LimitedLayer::gameScene() const { return dynamic_cast<GameScene*>(getParent()); }

void LimitedLayer::onEnter() {
    PopupLayer::onEnter();
    // Shown again after the diamond popup, the offer stays the one it made.
    if (offerChosen) return;
    // Set before the work, so that entering again neither builds a second set of nodes nor plays
    // the sound again.
    offerChosen = true;
    const GameScene* scene = gameScene();
    const continue_offer::Offer chosen =
        continue_offer::choose(CommonUtils::rewardNeedShare(), scene ? scene->videoContinues : 0, VideoAds::isReady());
    // Both flags must be set before buildContent, which takes the amount and the button's picture
    // from the offer.
    byShare = chosen.byShare;
    byVideo = chosen.byVideo;
    buildContent();
    AudioEngine::playEffect("nostep", 1.0f, false);
}

void LimitedLayer::buildContent() {
    auto* box = Scale9Sprite::createWithSpriteFrameName("window-buy-bg.png", kBoxCapInsets);
    box->setPreferredSize(kBoxSize);
    box->setName("Box");
    auto* picture = Sprite::createWithSpriteFrameName(Props::getSpriteName(isTimeLimit ? Time : Step, Big));
    picture->setPosition(kBoxSize.width / 2, kBoxSize.height / 2);
    box->addChild(picture);

    const int amount = continue_offer::amount(isTimeLimit, offer().free());
    auto* text = Label::createWithSystemFont(
        LocalLanguage::getInstance()->localizedFormat(isTimeLimit ? "TimeOverContinue" : "MoveOverContinue", {int64_t{amount}}),
        CommonUtils::getSystemFont(false, FontRegular), kTextFontSize);
    text->setTextColor(kDarkText);
    text->setName("Text");
    const float halfText = text->getContentSize().height / 2;
    // A taller text, such as one with several lines, pushes the box up by half its height. With a
    // text 36 high the box centre is at 320 and the text centre at 174.5, which leaves the gap of
    // 20 between them.
    const float boxY = kBoxY + halfText + 10;
    box->setPosition(kContentWidth / 2, boxY);
    text->setPosition(kContentWidth / 2, boxY - (kTextBelowBox + kBoxSize.height / 2 + halfText));
    contentNode->addChild(box);
    contentNode->addChild(text);

    ControlButton* button = makeWideButton("btn-g-l.png");
    addButtonContent(button);
    button->setPosition(kContentWidth / 2, kButtonY);
    button->addTargetWithActionForControlEvents(this, &LimitedLayer::continueBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    button->setName("Continue");
    contentNode->addChild(button);
}

// The row in the button: the picture of the way to pay, then the price and "Continue".
void LimitedLayer::addButtonContent(Node* button) const {
    const Size size = button->getContentSize();
    const float y = size.height / 2 + 2;
    std::vector<std::pair<Node*, float>> row;   // each part and the space before it
    if (offer().free()) {
        row.push_back({Sprite::createWithSpriteFrameName(byShare ? "btn-share.png" : "btn-video.png"), 0});
        row.push_back({whiteLabel(localizedString("Continue")), 10});
    } else {
        row.push_back({Sprite::createWithSpriteFrameName("btn-dmd.png"), 0});
        Label* price = whiteLabel(std::to_string(Price::gameContinueDiamonds()));
        price->setName("Price");
        row.push_back({price, 5});
        row.push_back({whiteLabel(localizedString("Continue")), 15});
    }
    // The spaces count as part of the row. A picture of 40, a price of 60 and a "Continue" of 120
    // with spaces 5 and 15 make 240; in a button 300 wide the row starts at x = 30.
    float width = 0;
    for (const auto& [part, space] : row) width += space + part->getContentSize().width;
    float x = (size.width - width) / 2;
    for (const auto& [part, space] : row) {
        x += space;
        const float partWidth = part->getContentSize().width;
        part->setPosition(x + partWidth / 2, y);
        x += partWidth;
        button->addChild(part);
    }
}

// Listens for video results while the layer is on stage; onExitTransitionDidStart takes the
// delegate out again, so that no result is sent to a layer that has left.
void LimitedLayer::onEnterTransitionDidFinish() {
    PopupLayer::onEnterTransitionDidFinish();
    VideoAds::addDelegate(this);
    VideoAds::load();
}

void LimitedLayer::onExitTransitionDidStart() {
    VideoAds::removeDelegate(this);
    PopupLayer::onExitTransitionDidStart();
}

// Also called by the purchase popup's callback with a null sender, which skips the click sound.
// The share comes first if both flags are set.
void LimitedLayer::continueBtnTouchUpInside(Ref* sender, Control::EventType) {
    if (sender) CommonUtils::playClickSound();
    if (byShare) {
        shareToContinue(sender);
    } else if (byVideo) {
        VideoAds::show(VideoContinue);
    } else {
        payToContinue();
    }
}

void LimitedLayer::shareToContinue(Ref* sender) {
    // Stays at its default if the sender is not a node with a parent; otherwise it is the button's
    // position in world coordinates.
    Vec2 where;
    if (auto* button = dynamic_cast<Node*>(sender); button && button->getParent())
        where = button->getParent()->convertToWorldSpace(button->getPosition());
    const int64_t tapped = DeviceClock::now();
    // The platform calls back on the scene after the tap; the offer may be gone by then.
    const AliveToken alive = aliveToken();
    CommonUtils::share(where, SettingLayer::shareText(), "", [this, alive, tapped] {
        if (!alive.alive()) return;
        // A return after 1 second shows the hint and leaves byShare set, so the player can tap
        // again; from 2 seconds on the share counts.
        if (DeviceClock::now() - tapped < kShareMinimumSeconds) {
            CommonUtils::showMsg(localizedString("ShareTips"), 1.5f);
            return;
        }
        // Clearing the flag does not shrink the reward, since revive is told explicitly that the
        // continue is free.
        byShare = false;
        CommonUtils::rewardShared();
        revive(true);
    }, true, false);
}

void LimitedLayer::payToContinue() {
    const int cost = static_cast<int>(Price::gameContinueDiamonds());
    if (continue_offer::paidStep(Props::numOfProps(Diamond), cost) == continue_offer::PaidStep::Spend) {
        // A refused spend keeps the offer as it is.
        if (Props::changeNumOfProps(Diamond, -cost, true)) revive(false);
        return;
    }
    // The purchase popup becomes a sibling of this layer. As a child it would vanish with the
    // layer when that is hidden below.
    Node* parent = getParent();
    auto* purchase = createAutoreleased<PurchaseDiamondLayer>();
    if (!parent || !purchase) return;
    // The offer waits hidden under the purchase popup and may be gone when it closes.
    const AliveToken alive = aliveToken();
    purchase->closeCallback = [this, alive, cost] {
        if (!alive.alive()) return;
        setVisible(true);
        // Repeats the tap, which leads back to payToContinue and spends the diamonds there. If the
        // balance is still too low, the offer just reappears.
        if (Props::numOfProps(Diamond) >= cost) continueBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    };
    parent->addChild(purchase);
    setVisible(false);
    CommonUtils::showMsg(localizedString("DiamondLess"), 1.5f);
}

// Results of videos shown for other reasons are ignored. Result 0 revives; any other leaves the
// offer open for another try.
void LimitedLayer::onCompleted(int result, int reason) {
    if (reason != VideoContinue) return;
    if (result == kVideoSkipped) CommonUtils::showMsg(localizedString("WatchAdsTips"), 3.0f);
    // The video load first: revive removes the offer, which then hears no more results.
    VideoAds::load();
    if (result == 0) revive(true);
}

// Puts the level back into play. Without a scene it does nothing, so the offer stays.
void LimitedLayer::revive(bool free) {
    GameScene* scene = gameScene();
    if (!scene) return;
    AudioEngine::playEffect("relife", 0.6f, false);
    if (isTimeLimit) scene->scheduleUpdate();
    // Counts shares as well as videos, and onEnter of a later offer passes this number to the
    // choice.
    if (free) ++scene->videoContinues;
    scene->endState = 0;
    scene->playEnd = PlayEnd::None;
    // The negative count hands back time or moves: an amount of 5 is passed as -5. Free and paid
    // continues are told apart by the flag.
    scene->countLimit(-static_cast<float>(continue_offer::amount(isTimeLimit, free)));
    scene->autoTipsCheck();
    // Comes last, because the layer may be destroyed by it and its members are needed above.
    removeFromParent();
}

// The scene is fetched while the layer still has its parent; after the removal gameScene() would
// give null.
void LimitedLayer::closeBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    GameScene* scene = gameScene();
    if (!scene) return;
    scene->showFailed();
    removeFromParent();
}
