/*
 * Builds the looping picture of a channel end from four line sprites and three dots, each left to
 * repeat by itself. `build` picks every sprite's end points, look and waits, and `loop` turns them
 * into one endless action. The waits around the equal moves differ but add up to the same period,
 * so the sprites stay staggered in the same way on each round.
 */
#include "level/scene/ChannelEffect.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "level/rules/ElementType.h"
#include "level/scene/ElementVisuals.h"

using namespace engine;

namespace {

constexpr float kMoveSeconds = 0.5f;

struct Look {
    Vec2 scaleFrom, scaleTo;
    uint8_t opacityFrom = 0, opacityTo = 0;
};

// The sets' scales and opacities by status: A the lines, B the dots.
Look lineLook(int status) {
    // An entrance shrinks its sprites while they fade in; an exit grows them back while they fade
    // out.
    if (status == ChannelIn) return {{1, 1}, {0.608f, 0.565f}, 0, 255};
    if (status == ChannelOut) return {{0.608f, 0.565f}, {1, 1}, 255, 0};
    return {};
}

Look dotLook(int status) {
    if (status == ChannelIn) return {{1, 1}, {0.33f, 0.33f}, 0, 255};
    if (status == ChannelOut) return {{0.33f, 0.33f}, {1, 1}, 255, 0};
    return {};
}

// One sprite's loop: wait, show at the start opacity, move, scale and fade together for 0.5 s, jump
// back hidden, wait.
void loop(Node* holder, Sprite* sprite, Vec2 from, Vec2 to, const Look& look, float before, float after) {
    // Captures by copy, because the repeating action calls this long after `loop` has returned,
    // when the `look` reference may no longer be valid.
    auto reset = [from, look](Node* node) {
        node->setPosition(from);
        node->setScale(look.scaleFrom.x, look.scaleFrom.y);
        node->setOpacity(0);
    };
    reset(sprite);
    const uint8_t shownOpacity = look.opacityFrom;
    sprite->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(before), CallFuncN::create([shownOpacity](Node* node) { node->setOpacity(shownOpacity); }),
        Spawn::create(MoveTo::create(kMoveSeconds, to), ScaleTo::create(kMoveSeconds, look.scaleTo.x, look.scaleTo.y),
                      FadeTo::create(kMoveSeconds, look.opacityTo)),
        CallFuncN::create(reset), DelayTime::create(after))));
    holder->addChild(sprite);
}

// The dots' offsets from the cell's middle, in order, and their waits before and after.
constexpr Vec2 kDotOffsets[] = {{-26, 18}, {30, 16}, {0, 22}};
// Each pair adds up to 0.5 s, which with the 0.5 s move makes the one second period.
constexpr float kDotWaits[][2] = {{0, 0.5f}, {1.0f / 6, 1.0f / 3}, {1.0f / 3, 1.0f / 6}};

}  // namespace

namespace ChannelEffect {

void build(Node* holder, int status) {
    if (!holder) return;
    const bool out = status == ChannelOut;
    const float w = holder->getContentSize().width, top = holder->getContentSize().height;
    for (int k = 0; k < 4; ++k) {
        Sprite* line = Sprite::createWithSpriteFrameName(ElementVisuals::kChannelLine);
        const float h = line->getContentSize().height;
        const Vec2 from = out ? Vec2(w / 2, top - h / 2) : Vec2(w / 2, h / 2 + 5);
        // For k = 1 the waits are 1/6 and 2/6 s, so each line starts 1/6 s after the one before
        // and every loop still lasts 1 s.
        loop(holder, line, from, from - Vec2(0, 5), lineLook(status), k / 6.0f, (3 - k) / 6.0f);
    }
    for (int i = 0; i < 3; ++i) {
        Sprite* dot = Sprite::createWithSpriteFrameName(ElementVisuals::kChannelDot);
        const float h = dot->getContentSize().height;
        const Vec2 offset = kDotOffsets[i];
        const Vec2 from = out ? Vec2(w / 2, top - h / 2) : Vec2(w / 2 + offset.x, h / 2 + offset.y);
        // Entrance dots gather from their offsets to the middle, while exit dots start together
        // and spread out. With w = 80, the first dot enters from x = 14 to 40 and leaves from 40
        // to 14.
        const Vec2 to = out ? Vec2(w / 2 + offset.x, top - h / 2 - offset.y) : Vec2(w / 2, h / 2);
        loop(holder, dot, from, to, dotLook(status), kDotWaits[i][0], kDotWaits[i][1]);
    }
}

}  // namespace ChannelEffect
