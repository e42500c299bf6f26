/*
 * Shows a small reward badge that rises, fades and removes itself. The overloads for kinds and
 * fragments resolve a sprite name and pass it to the main popShow, which picks the host node, has
 * makeBadge build the badge and runs the action from riseAndGo on it. That action owns the ending:
 * it takes away what was added and runs the callback.
 */
#include "model/GetProps.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/GetPropsLayout.h"
#include "model/GetPropsParts.h"
#include "model/Props.h"
#include "model/Role.h"

using namespace engine;
using namespace get_props_layout;

namespace {

// The one-point middle stretches while the 7-point borders keep their shape.
const Rect kBadgeCapInsets(7, 7, 1, 1);
constexpr float kDigitCellWidth = 20, kDigitCellHeight = 28;

// Returns the badge transparent, so it stays invisible until the action fades it in. With a
// picture 40 wide and a label 30 wide the badge is 120: the picture spans 15 to 55, the label 65
// to 95.
Scale9Sprite* makeBadge(const std::string& spriteName, unsigned count) {
    auto* picture = Sprite::createWithSpriteFrameName(spriteName);
    auto* label = get_props_parts::countLabel("window-rewards-digit.png", kDigitCellWidth, kDigitCellHeight, count);
    auto* badge = Scale9Sprite::createWithSpriteFrameName("window-rewards-getbg.png", kBadgeCapInsets);
    const Size size = popBadgeSize(picture->getContentSize().width, label->getContentSize().width);
    badge->setPreferredSize(size);

    picture->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    picture->setPosition(kPopPictureLeft, size.height / 2);
    badge->addChild(picture);
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    label->setPosition(size.width - kPopLabelRightMargin, size.height / 2);
    badge->addChild(label);

    // Without the cascade the picture and label would ignore the badge's fades.
    badge->setCascadeOpacityEnabled(true);
    badge->setOpacity(0);
    return badge;
}

// Pop up, rise 60 in all, then fade while rising 30 more: 0.9 s and 90 points. `removeShown`
// takes the badge (or its blocking layer) away.
FiniteTimeAction* riseAndGo(const GetProps::Callback& callback, bool callbackAtTop,
                            const std::function<void()>& removeShown) {
    auto* popIn = Sequence::create(Spawn::create(FadeIn::create(0.1f), ScaleTo::create(0.1f, 1.2f)),
                                   ScaleTo::create(0.1f, 1.0f));
    auto* fadeAway = Spawn::create(FadeOut::create(0.1f), MoveBy::create(0.1f, Vec2(0, 30)));
    if (callbackAtTop) {
        // The callback comes after 0.1 + 0.1 + 0.4 s, with 0.3 s of rising and fading left; in a
        // chain the next badge overlaps this one for that time.
        return Sequence::create(popIn, MoveBy::create(0.4f, Vec2(0, 40)), CallFunc::create([callback] {
                                    if (callback) callback();
                                }),
                                MoveBy::create(0.2f, Vec2(0, 20)), fadeAway, CallFunc::create(removeShown));
    }
    return Sequence::create(popIn, MoveBy::create(0.6f, Vec2(0, 60)), fadeAway, CallFunc::create([removeShown, callback] {
                                // Copies: removal ends the action that holds this function.
                                const auto remove = removeShown;
                                const auto then = callback;
                                remove();
                                if (then) then();
                            }));
}

}  // namespace

void GetProps::popShow(const std::string& spriteName, unsigned count, const Vec2& position, Node* parent,
                       const Callback& callback, bool callbackAtTop) {
    if (count == 0) return;
    Vec2 at = position;
    Node* host = parent;
    Node* blocker = nullptr;
    if (!parent || callback) {
        Scene* scene = Director::getInstance()->getRunningScene();
        // Nothing can be shown without a scene, and the callback does not run.
        if (!scene) return;
        // The badge will hang on the blocker instead of the parent, so the position must leave the
        // parent's coordinates first.
        if (parent) at = parent->convertToWorldSpace(position);
        blocker = Layer::create();
        scene->addChild(blocker, get_props_parts::kOverlayZOrder);
        get_props_parts::takeAllTouches(blocker);
        host = blocker;
    }

    Scale9Sprite* badge = makeBadge(spriteName, count);
    badge->setPosition(at);
    host->addChild(badge);
    // Removing the blocker takes the badge along and frees the touches; a badge placed directly in
    // the parent goes alone.
    Node* shown = blocker ? blocker : static_cast<Node*>(badge);
    badge->runAction(riseAndGo(callback, callbackAtTop, [shown] { shown->removeFromParent(); }));
    get_props_parts::playGetSound();
}

void GetProps::popShow(PropsType type, unsigned count, const Vec2& position, Node* parent, const Callback& callback,
                       bool callbackAtTop) {
    if (type == None || count == 0) return;
    popShow(Props::getSpriteName(type, Small), count, position, parent, callback, callbackAtTop);
}

void GetProps::popFragmentShow(RoleType role, unsigned count, const Vec2& position, Node* parent,
                               const Callback& callback) {
    if (count == 0) return;
    // The callback waits until the badge is gone.
    popShow(Role::getRoleFragmentSpriteName(role, Small), count, position, parent, callback, false);
}
