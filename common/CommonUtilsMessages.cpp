/*
 * Shows three overlays on the running scene: a message box, a tips bar that slides in from the
 * top, and a mask for network waits. Each is found again by its fixed node name, which keeps it to
 * one per scene, and without a running scene the calls do nothing. The message box and the mask
 * swallow touches, while the tips bar adds no listener and lets them through. The message box also
 * looks for a popup on top and moves clear of it.
 */
#include "common/CommonUtils.h"

#include <algorithm>
#include <climits>

#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/CSLoader.h"
#include "ui/FullScreenLayer.h"
#include "ui/PopupLayer.h"

using namespace engine;

namespace {

constexpr int kTopZOrder = INT_MAX;
const char* const kMessageName = "MyGlobalMsgBox";
const char* const kTipsBarName = "MyGlobalTipsBar";
const char* const kNetworkMaskName = "MyNetworkLoadingMask";
const char* const kMessageFont = "PingFangSC-Regular";

// Claims every touch that begins on the node's layer, so nothing below sees it.
EventListenerTouchOneByOne* swallowAllTouches(Node* owner) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; the listener is returned so that a caller can add its own
    // handler for the end of it.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

// The gap, in design points, kept between a message and the popup's panel.
constexpr float kClearOfPopup = 30;

// The window (popup or full-screen page) drawn last among the visible ones, null when none shows.
const Node* topmostWindow(const Node* node) {
    // A hidden node rules out its whole subtree, so a visible popup inside a hidden parent does
    // not count.
    if (!node->isVisible()) return nullptr;
    const Node* found = dynamic_cast<const PopupLayer*>(node) || dynamic_cast<const FullScreenLayer*>(node) ? node : nullptr;
    // A window found in a child replaces the node itself, and a later child replaces an earlier
    // one, so the last hit in drawing order wins.
    for (const Node* child : node->getChildren())
        if (const Node* above = topmostWindow(child)) found = above;
    return found;
}

// The message's centre: the middle of the screen, or under (else over) the panel of a popup on top
// of everything, so it never lies on the popup's own words.
Vec2 messageCentre(const Scene* scene, const Size& panelSize) {
    const Size screen = scene->getContentSize();
    const Vec2 middle(screen.width / 2, screen.height / 2);
    // The cast also gives null when a full-screen page is topmost; the message then stays in the
    // middle even if a popup lies beneath that page.
    const auto* popup = dynamic_cast<const PopupLayer*>(topmostWindow(scene));
    if (!popup || !popup->contentNode) return middle;
    const Node* content = popup->contentNode;
    const float bottom = content->convertToWorldSpace(Vec2::ZERO).y;
    const float top = content->convertToWorldSpace(Vec2(0, content->getContentSize().height)).y;
    // With the popup's bottom at 200 and a panel 100 high, 200 - 30 - 100 = 70 still fits, so the
    // centre is at 120 and the panel spans 70 to 170.
    if (bottom - kClearOfPopup - panelSize.height >= 0) return Vec2(middle.x, bottom - kClearOfPopup - panelSize.height / 2);
    if (top + kClearOfPopup + panelSize.height <= screen.height)
        return Vec2(middle.x, top + kClearOfPopup + panelSize.height / 2);
    // Neither side has room, so the message has to overlap the popup.
    return middle;
}

// The dots after "NetOperating" run 1, 2, 3, none, 1 … from the first tick.
void refreshLoadingLabel(Label* label) {
    // The label's tag serves as the tick counter: the first tick makes it 1 and shows one dot, the
    // fourth makes it 4 and shows none.
    int k = label->getTag() + 1;
    label->setString(LocalLanguage::getInstance()->localizedString("NetOperating") + std::string(k % 4, '.'));
    label->setTag(k);
}

}  // namespace

void CommonUtils::showMsg(const std::string& text, float seconds) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    // A new message replaces the one still showing, along with its pending timed removal.
    scene->removeChildByName(kMessageName);

    Layer* layer = Layer::create();
    layer->setName(kMessageName);
    scene->addChild(layer, kTopZOrder);

    Label* label = Label::createWithSystemFont(text, kMessageFont, 30, Size::ZERO, TextHAlignment::LEFT,
                                               TextVAlignment::TOP);
    // Leaves 60 points on each side, up to a cap of 738: a scene 768 wide wraps at 648.
    const float wrapWidth = std::min(scene->getContentSize().width - 120, 738.0f);
    // The label is first measured without a width limit, so short text keeps a narrow panel and
    // only wider text, or text that measured zero, gets the fixed width. The size is read again
    // below because wrapping changes it.
    if (label->getContentSize().width > wrapWidth || label->getContentSize().width == 0)
        label->setDimensions(wrapWidth, 0);
    const Size labelSize = label->getContentSize();

    auto* panel = Scale9Sprite::createWithSpriteFrameName("window-message-bg.png", Rect(14, 14, 2, 2));
    // Adds 30 points around the text on every side, with a floor of 90 so the panel does not
    // shrink to a sliver.
    panel->setPreferredSize(Size(std::max(labelSize.width + 60, 90.0f), std::max(labelSize.height + 60, 90.0f)));
    panel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    panel->setPosition(messageCentre(scene, panel->getContentSize()));
    layer->addChild(panel);
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    panel->addChild(label);

    // The message goes away by itself after the given time, unless a touch ends on it first.
    layer->runAction(Sequence::create(DelayTime::create(seconds), RemoveSelf::create()));

    auto* listener = swallowAllTouches(layer);
    listener->onTouchEnded = [layer](Touch*, Event* event) {
        // The touch that dismissed the message starts again on the screen below.
        std::vector<RefPtr<Touch>> held;
        // These references keep the touches alive while the layer is removed and the new event is
        // dispatched.
        for (Touch* touch : static_cast<EventTouch*>(event)->getTouches()) held.emplace_back(touch);
        EventTouch began;
        began.setEventCode(EventTouch::EventCode::BEGAN);
        began.setTouches(static_cast<EventTouch*>(event)->getTouches());
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        // The layer must go before the dispatch, or its own listener would claim the repeated
        // touch. The layer is not used after this point, as removal may free it.
        layer->removeFromParent();
        dispatcher->dispatchEvent(&began);
    };
}

void CommonUtils::showTips(const std::string& text) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    // On a tall screen the bar grows by most of the top margin, which pushes the text below that
    // band.
    const float margin = designiPhoneX() ? designMarginTop() - 22 : 0;
    scene->removeChildByName(kTipsBarName);

    const Size sceneSize = scene->getContentSize();
    Label* label = Label::createWithSystemFont(text, kMessageFont, 30, Size(sceneSize.width - 60, 0),
                                               TextHAlignment::CENTER, TextVAlignment::TOP);
    const float labelHeight = label->getContentSize().height;

    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-tips-bg.png", Rect(4, 4, 2, 2));
    const Size barSize(sceneSize.width, std::max(margin + labelHeight + 30, 80.0f));
    bar->setPreferredSize(barSize);
    bar->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Measured from the bottom edge, so the text keeps 15 points below it and all the extra height
    // lies above.
    label->setPosition(barSize.width / 2, labelHeight / 2 + 15);
    bar->addChild(label);

    bar->setName(kTipsBarName);
    // Starts just above the screen, with its lower edge on the scene's top; moving down by its own
    // height brings it flush with that edge.
    bar->setPosition(sceneSize.width / 2, sceneSize.height + barSize.height / 2);
    scene->addChild(bar, kTopZOrder);
    bar->runAction(Sequence::create(MoveBy::create(0.25f, Vec2(0, -barSize.height)), DelayTime::create(1.5f),
                                    MoveBy::create(0.25f, Vec2(0, barSize.height)), RemoveSelf::create()));
}

void CommonUtils::showNetworkMask() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // A mask already showing is kept and calls are not counted, so one removal ends it however
    // often it was requested.
    if (!scene || scene->getChildByName(kNetworkMaskName)) return;

    LayerColor* mask = LayerColor::create(Color4B(0, 0, 0, 204));
    mask->setName(kNetworkMaskName);
    const Size size = mask->getContentSize();

    TimelineNode* spinner = CSLoader::createNode("loading.csb");
    spinner->setPosition(size.width / 2, size.height / 2 + 36);
    mask->addChild(spinner);
    ActionTimeline* timeline = CSLoader::createTimeline("loading.csb");
    spinner->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);

    Label* label = Label::createWithSystemFont(LocalLanguage::getInstance()->localizedString("NetOperating"),
                                               kMessageFont, 32);
    label->setPosition(spinner->getPositionX(), spinner->getPositionY() - 60);
    // The dot counter starts at zero, so the plain text shows until the first tick half a second
    // later.
    label->setTag(0);
    mask->addChild(label);
    label->schedule([label](float) { refreshLoadingLabel(label); }, 0.5f, "LoadingLabelRefresh");

    scene->addChild(mask, kTopZOrder);
    swallowAllTouches(mask);
}

// Searches only the scene running now; without a mask there, nothing happens.
void CommonUtils::removeNetworkMask() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene) scene->removeChildByName(kNetworkMaskName, true);
}
