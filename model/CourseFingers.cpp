// The tapping and dragging fingers of the tutorials.
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "model/Course.h"
#include "model/CourseLayout.h"

using namespace engine;
using namespace course_layout;

namespace {

// With the anchor on the tip, positions mean the touched point, and scaling or turning the finger
// leaves the tip where it is.
const Vec2 kFingertip(0.165f, 0.884f);   // the finger picture's anchor

constexpr float kTapHalfCycle = 0.5f;
const Vec2 kTapRest(25, -25);            // the raised finger, relative to the tapped point
constexpr float kTapRaisedScale = 1.2f;
constexpr float kTapLightScale = 1.5f;
constexpr uint8_t kTapLightFadedOpacity = 25;

constexpr float kDragSeconds = 5.0f / 12;
constexpr float kDragLiftSeconds = 5.0f / 24;
constexpr float kDragPauseSeconds = 0.625f;
constexpr float kDragLiftScale = 1.3f;
constexpr float kStencilAlphaThreshold = 0.1f;

Sprite* createFinger() {
    Sprite* finger = Sprite::createWithSpriteFrameName("course-finger.png");
    finger->setAnchorPoint(kFingertip);
    finger->setName("CourseFinger");
    return finger;
}

// The light's flash over one lift of the finger: shown, growing and fading, then hidden and reset.
FiniteTimeAction* tapLightFlash(Sprite* light) {
    // The light is reset only after it is hidden, so the jump back is not seen. ScaleTo and FadeTo
    // go to fixed values; without the reset the next flash would already stand at its end and show
    // no change.
    auto* flash = Sequence::create(Show::create(),
                                   Spawn::create(ScaleTo::create(kTapHalfCycle, kTapLightScale),
                                                 FadeTo::create(kTapHalfCycle, kTapLightFadedOpacity)),
                                   Hide::create(), CallFuncN::create([](Node* node) {
                                       node->setOpacity(255);
                                       node->setScale(1.0f);
                                   }));
    // The finger runs this action while the light is what changes, so both follow one clock and
    // cannot drift apart.
    return TargetedAction::create(light, flash);
}

}  // namespace

Node* Course::createCourseTap(bool withLight) {
    Node* root = Node::create();
    Sprite* light = nullptr;
    if (withLight) {
        light = Sprite::createWithSpriteFrameName("course-tap-light.png");
        // Hidden at first because the cycle begins with the press; the flash shows the light when
        // the finger leaves the point.
        light->setVisible(false);
        light->setName("CourseTapLight");
        root->addChild(light);
    }
    Sprite* finger = createFinger();
    finger->setPosition(kTapRest);
    finger->setScale(kTapRaisedScale);
    root->addChild(finger);

    // The finger goes from (25, -25) to the tapped point at the origin while shrinking from 1.2 to
    // 1. The lift makes the opposite move, so repeated cycles add up to nothing.
    auto* press = Spawn::create(MoveBy::create(kTapHalfCycle, -kTapRest), ScaleTo::create(kTapHalfCycle, 1.0f));
    // The flash lasts one half cycle like the lift beside it, so a full tap takes one second with
    // or without the light.
    auto* lift = light ? Spawn::create(MoveBy::create(kTapHalfCycle, kTapRest),
                                       ScaleTo::create(kTapHalfCycle, kTapRaisedScale), tapLightFlash(light))
                       : Spawn::create(MoveBy::create(kTapHalfCycle, kTapRest),
                                       ScaleTo::create(kTapHalfCycle, kTapRaisedScale));
    finger->runAction(RepeatForever::create(Sequence::create(press, lift)));
    return root;
}

Node* Course::createCourseDrag(const Vec2& fromPos, const Vec2& toPos) {
    Node* root = Node::create();

    Sprite* stencil = Sprite::createWithSpriteFrameName("course-drag-light.png");
    const float lightHeight = stencil->getContentSize().height;
    // For a light 100 high the stencil starts at 150 and covers 100 to 200, while the trail at 50
    // covers 0 to 100. Sliding down by one height lays the stencil exactly over the trail.
    const Vec2 stencilStart(0, 1.5f * lightHeight);
    stencil->setPosition(stencilStart);
    ClippingNode* clip = ClippingNode::create(stencil);
    // Only stencil pixels with more alpha than this let the trail through; the picture's shape
    // does the clipping, not its whole rectangle.
    clip->setAlphaThreshold(kStencilAlphaThreshold);
    // The clip itself is faded later, and the trail inside dims with it only because opacity is
    // passed on to children.
    clip->setCascadeOpacityEnabled(true);
    clip->setName("CourseDragClip");
    // The trail sits just below the stencil, hidden until the stencil slides down over it.
    Sprite* trail = Sprite::createWithSpriteFrameName("course-drag-light.png");
    trail->setPosition(0, 0.5f * lightHeight);
    trail->setName("CourseDragTrail");
    clip->addChild(trail);
    root->addChild(clip);

    Sprite* finger = createFinger();
    // The drag is built as a straight move down the y axis that ends at the origin; the root's
    // rotation gives it its direction at the end.
    const Vec2 fingerStart(0, kDragDistance);
    finger->setPosition(fingerStart);
    root->addChild(finger);

    // Each cycle starts from the same places again, so the loop never drifts.
    auto* slide = Spawn::create(MoveBy::create(kDragSeconds, Vec2(0, -kDragDistance)),
                                TargetedAction::create(stencil, MoveBy::create(kDragSeconds, Vec2(0, -lightHeight))));
    auto* lift = Spawn::create(ScaleTo::create(kDragLiftSeconds, kDragLiftScale), FadeOut::create(kDragLiftSeconds),
                               TargetedAction::create(clip, FadeOut::create(kDragLiftSeconds)));
    // The finger jumps back after the pause, when it has already faded out. With 5/12 for the
    // slide, 5/24 for the lift and 0.625 for the pause, a cycle takes 1.25 seconds.
    auto* reset = CallFuncN::create([fingerStart](Node* node) {
        node->setPosition(fingerStart);
        node->setOpacity(255);
        node->setScale(1.0f);
    });
    auto* resetStencil = TargetedAction::create(
        stencil, CallFuncN::create([stencilStart](Node* node) { node->setPosition(stencilStart); }));
    // The clip turns opaque last: the stencil is above the trail again by then, so the finished
    // trail does not flash up.
    auto* resetClip = TargetedAction::create(clip, CallFuncN::create([](Node* node) { node->setOpacity(255); }));
    finger->runAction(RepeatForever::create(
        Sequence::create(slide, lift, DelayTime::create(kDragPauseSeconds), reset, resetStencil, resetClip)));

    // A start to the right of the target, (100, 0) to (0, 0), gives 90, which turns the upward
    // axis to the right. Only the direction counts: the finger travels kDragDistance however far
    // apart the points are.
    const float rotation = dragRotation(fromPos, toPos);
    root->setRotation(rotation);
    // Cancels the root's turn for the picture alone, so the finger stays upright while its path is
    // slanted.
    finger->setRotation(-rotation);
    root->setPosition(toPos);
    return root;
}
