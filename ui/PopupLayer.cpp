/*
 * Assembles the popup as a tree: the veil is the layer itself, and everything that belongs to the
 * window hangs from contentNode. Closing goes from the button through the virtual handler to
 * closeWindow, which is handed the close callback. The opener's settings for closing must be made
 * after init, because init resets them.
 */
#include "ui/PopupLayer.h"

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/WindowButtons.h"
#include "ui/WindowClose.h"
#include "ui/WindowTouches.h"

using namespace engine;

namespace {
constexpr uint8_t kVeilAlpha = 204;
constexpr float kTitleFontSize = 40;
const Rect kPanelCapInsets(24, 90, 2, 2);
}  // namespace

bool PopupLayer::init(const std::string& title, float height, bool withCloseButton) {
    if (!initWithColor(Color4B(0, 0, 0, kVeilAlpha))) return false;
    // enterCallback is not reset here, so one set before init survives.
    closeCallback = nullptr;
    closeLocked = false;

    const Size layerSize = getContentSize();
    contentNode = Node::create();
    contentNode->setContentSize(Size(kContentWidth, height));
    // Lets a fade of contentNode reach the panel, title and button, while the veil keeps its own
    // opacity.
    contentNode->setCascadeOpacityEnabled(true);
    contentNode->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    contentNode->setPosition(layerSize.width / 2, layerSize.height / 2);
    addChild(contentNode);

    auto* panel = Scale9Sprite::createWithSpriteFrameName("window-bg.png", kPanelCapInsets);
    panel->setPreferredSize(contentNode->getContentSize());
    panel->setPosition(kContentWidth / 2, height / 2);
    contentNode->addChild(panel);

    auto* titleLabel = Label::createWithSystemFont(title, CommonUtils::getSystemFont(false, FontRegular), kTitleFontSize);
    titleLabel->setTextColor(Color4B::WHITE);
    titleLabel->setPosition(kContentWidth / 2, height - kTitleFromTop);
    titleLabel->setName("Title");
    contentNode->addChild(titleLabel);

    if (withCloseButton) {
        ControlButton* close = makePictureButton("window-close.png");
        close->addTargetWithActionForControlEvents(this, &PopupLayer::closeBtnTouchUpInside,
                                                   Control::EventType::TOUCH_UP_INSIDE);
        // In a popup 864 high the button sits at (688, 822), level with the title.
        close->setPosition(kContentWidth - kCloseFromRight, titleLabel->getPositionY());
        close->setName("Close");
        // Order 1 keeps the button above content that subclasses add at the default order.
        contentNode->addChild(close, 1);
    }

    swallowTouchesBelow(this);
    return true;
}

void PopupLayer::onEnter() {
    // The base goes first, so the callback finds the layer already entered.
    LayerColor::onEnter();
    if (enterCallback) {
        // A copy: the callback may replace itself.
        auto callback = enterCallback;
        callback();
    }
}

void PopupLayer::closeBtnTouchUpInside(Ref*, Control::EventType) {
    if (closeLocked) return;
    closeWindow(this, closeCallback);
}
