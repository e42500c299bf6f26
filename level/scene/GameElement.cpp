/*
 * Builds what one board piece shows from its type and status. A status change tears the old visual
 * down, looks up a description in ElementVisuals, builds either a sprite in `picture` or a
 * timeline node in `timelineNode`, attaches it with its extras and may then play a transition over
 * it. startAnimation later replays what that build left behind in `pieceAction` or `timeline`. The
 * two node pointers are never set together, and much of the code picks its path by testing which
 * one is there.
 */
#include "level/scene/GameElement.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "level/scene/ChannelEffect.h"
#include "level/scene/ElementVisuals.h"

using namespace engine;

namespace {

constexpr int kPieceActionTag = 7102;      // a run of pieceAction started from the piece
constexpr const char* kDoorClip = "DoorClip";
constexpr const char* kDoorPanelLeft = "DoorPanelLeft";
constexpr const char* kDoorPanelRight = "DoorPanelRight";
constexpr const char* kDoorLight = "DoorLight";
constexpr float kDoorSlideSeconds = 0.25f;
constexpr float kDoorWaitSeconds = 1.0f;
constexpr float kShineSeconds = 1.0f;
// Out of 255, so the light rests at one fifth of full opacity.
constexpr uint8_t kDoorLightRest = 51;
const Vec2 kMiddle{0.5f, 0.5f};

// The timeline advances only while it runs as an action on its node, so it is started here and the
// caller then chooses to play or pause it. The tag lets playTransition find it again for the kinds
// that leave `timeline` null.
ActionTimeline* runTimeline(TimelineNode* node, const std::string& file) {
    ActionTimeline* timeline = CSLoader::createTimeline(file);
    timeline->setTag(GameElement::kVisualTimelineTag);
    node->runAction(timeline);
    return timeline;
}

// Where a door panel rests: at the clip's origin when closed, half its width outwards when open.
Vec2 doorPanelPosition(Node* panel, bool open, float outwards) {
    // With a panel 80 points wide, the left one (outwards -1) opens to x = -40 and the right one
    // (outwards 1) to x = 40.
    return open ? Vec2(outwards * panel->getContentSize().width / 2, 0) : Vec2::ZERO;
}

}  // namespace

GameElement* GameElement::create() { return createAutoreleased<GameElement>(); }

GameElement* GameElement::create(ElementType type, int status) {
    GameElement* element = create();
    if (element) element->setElement(type, status);
    return element;
}

GameElement::~GameElement() {
    // A transition's end callback points at this piece: stop it should the node outlive us.
    if (Node* transition = getChildByName(kTransition)) transition->stopAllActions();
}

bool GameElement::init() {
    if (!Sprite::init()) return false;
    // record() reports the node tag, so a piece that gets no tag from the scene reads as 0.
    setTag(0);
    return true;
}

void GameElement::setElement(ElementType type, int status) {
    // The type has to be stored first, because setElementStatus reads it for the lookup.
    elementType = type;
    setElementStatus(status, false);
}

void GameElement::setElementWithAnimation(ElementType type, int status) {
    elementType = type;
    setElementStatus(status, true);
}

// The old visual must be gone before buildVisual refills the same members, and playTransition
// needs the new one attached so that it can hide it. The same status set again still rebuilds
// everything. The tag, `pieceId` and `quarterHidden` survive.
void GameElement::setElementStatus(int status, bool animated) {
    elementStatus = status;
    // clearVisual removes the marks with the other children, so their values are dropped too and
    // record() agrees with what is shown. A caller that wants a mark has to set it again
    // afterwards.
    multiple = 0;
    trainingExtra = ExtraNone;
    clearVisual();
    const ElementVisual visual = ElementVisuals::lookup(elementType, status);
    buildVisual(visual);
    attachVisual(visual);
    if (animated) playTransition(visual);
}

void GameElement::clearVisual() {
    // The run sits on this node and not on the picture, so removing the children would not end it.
    if (picture && pieceAction) stopAllActionsByTag(kPieceActionTag);
    if (timelineNode && timeline) timelineNode->stopAction(timeline);
    removeAllChildrenWithCleanup(true);   // an unfinished transition goes with the rest
    // A kind without a visual sets no size later, so it stays at 0 × 0.
    setContentSize(Size::ZERO);
    picture = nullptr;
    pieceAction = nullptr;
    timelineNode = nullptr;
    timeline = nullptr;
    triggeredAnimation = false;
}

// Fills the members but adds nothing to the node tree; attachVisual does that next.
void GameElement::buildVisual(const ElementVisual& visual) {
    switch (visual.kind) {
        case VisualKind::None:
            // `triggeredAnimation` keeps the false that clearVisual gave it.
            return;
        case VisualKind::Loop:
        case VisualKind::Replay:
        case VisualKind::Paused: {
            timelineNode = CSLoader::createNode(visual.file);
            ActionTimeline* played = runTimeline(timelineNode.get(), visual.file);
            if (visual.kind == VisualKind::Loop) played->gotoFrameAndPlay(0, true);
            if (visual.kind == VisualKind::Paused) played->gotoFrameAndPause(visual.pauseAtEnd ? played->getDuration() : 0);
            // Of the three timeline kinds, only Replay is kept in the member, and that is what
            // lets startAnimation play it. A loop or a paused frame is left alone there.
            if (visual.kind == VisualKind::Replay) timeline = played;
            timelineNode->setScale(visual.mirrorX ? -1 : 1, visual.mirrorY ? -1 : 1);
            break;
        }
        case VisualKind::Still:
            picture = Sprite::createWithSpriteFrameName(visual.file);
            picture->setFlippedX(visual.mirrorX);
            picture->setFlippedY(visual.mirrorY);
            break;
        case VisualKind::Holder: {
            // An empty sprite draws nothing itself but gives the extras a parent and a size. An
            // explicit size wins over the size of the frame named in `sizeOf`; with neither, it is
            // 0 × 0.
            picture = Sprite::create();
            Size size = visual.size;
            if (size == Size::ZERO && !visual.sizeOf.empty())
                size = Sprite::createWithSpriteFrameName(visual.sizeOf)->getContentSize();
            picture->setContentSize(size);
            break;
        }
    }
    if (picture) picture->setRotation(visual.rotation);
    triggeredAnimation = visual.triggered;
}

void GameElement::attachVisual(const ElementVisual& visual) {
    if (picture) {
        // Normalized positions are fractions of this size, so kMiddle centres the visual, and the
        // marks in the corners depend on it too.
        setContentSize(picture->getContentSize());
        picture->setNormalizedPosition(kMiddle);
        addChild(picture.get());
    } else if (timelineNode) {
        setContentSize(visual.size);
        timelineNode->removeAllListeners();
        timelineNode->setNormalizedPosition(kMiddle);
        addChild(timelineNode.get());
        if (timeline) {
            timeline->gotoFrameAndPause(0);
            if (!triggeredAnimation) {
                ActionTimeline* replayed = timeline.get();
                // Without this a finished replay would stay on its last frame. Triggered visuals
                // loop until stopped and need no return. The capture is a raw pointer because a
                // counted one, stored inside the timeline itself, would keep it alive for good.
                timeline->setLastFrameCallFunc([replayed] { replayed->gotoFrameAndPause(0); });
            }
        }
    }
    // The conveyor, door and rope extras build on `picture`, so they rely on a Still or Holder
    // entry. The shine and the paralysis picture are added to the piece itself.
    switch (visual.extra) {
        case VisualExtra::None:
            break;
        case VisualExtra::FrozenShine:
            buildFrozenShine(visual);
            break;
        case VisualExtra::ParalysisPicture: {
            Sprite* still = Sprite::createWithSpriteFrameName(visual.extraFile);
            still->setNormalizedPosition(kMiddle);
            addChild(still, -1);   // under the electricity
            break;
        }
        case VisualExtra::ConveyorToggle:
            buildConveyorToggle();
            break;
        case VisualExtra::ConveyorBelt:
            buildConveyorBelt(visual);
            break;
        case VisualExtra::ChannelEffect:
            ChannelEffect::build(picture.get(), elementStatus);
            break;
        case VisualExtra::Door:
            buildDoor();
            break;
        case VisualExtra::Rope:
            buildRope(visual);
            break;
    }
}

void GameElement::buildFrozenShine(const ElementVisual& visual) {
    Sprite* stencil = Sprite::createWithSpriteFrameName(visual.extraFile);
    ClippingNode* clip = ClippingNode::create(stencil);
    // Stencil pixels at or below this alpha do not count, so the light is cut to the drawn shape
    // and not to the frame's rectangle.
    clip->setAlphaThreshold(0.1f);
    clip->setNormalizedPosition(kMiddle);
    addChild(clip, 1);
    Sprite* light = Sprite::createWithSpriteFrameName(ElementVisuals::kFrozenLight);
    // Far enough to clear the stencil on both sides: with a stencil 100 high and a light 40 high,
    // travel is 70, so the light waits at y = -70 with its top edge at -50, just below the
    // stencil.
    const float travel = stencil->getContentSize().height / 2 + light->getContentSize().height / 2;
    light->setPosition(0, -travel);
    clip->addChild(light);
    // Place puts the light back at its start, so the same action can run again. The light is the
    // fixed target, whichever node runs the action.
    pieceAction = TargetedAction::create(
        light, Sequence::create(MoveTo::create(kShineSeconds, Vec2(0, travel)), Place::create(Vec2(0, -travel))));
}

void GameElement::buildConveyorToggle() {
    // The picture's own tag remembers which conveyor frame is showing: the first run turns 0 into
    // 1, the next turns it back. The piece's tag is a separate value and is not touched.
    picture->setTag(0);
    pieceAction = CallFuncN::create([](Node* target) {
        auto* belt = dynamic_cast<Sprite*>(target);
        if (!belt) return;
        belt->setTag(belt->getTag() == 0 ? 1 : 0);
        belt->setSpriteFrame(belt->getTag() == 1 ? ElementVisuals::kConveyorFrame1 : ElementVisuals::kConveyorFrame0);
    });
}

void GameElement::buildConveyorBelt(const ElementVisual& visual) {
    TimelineNode* belt = CSLoader::createNode(visual.extraFile);
    belt->removeAllListeners();
    // The belt's origin lies at the middle of the picture's left edge.
    belt->setNormalizedPosition(Vec2(0, 0.5f));
    picture->addChild(belt);
    // This loop is not stored in a member, so startAnimation leaves it running.
    runTimeline(belt, visual.extraFile)->gotoFrameAndPlay(0, true);
}

void GameElement::buildDoor() {
    ClippingNode* clip = ClippingNode::create(Sprite::createWithSpriteFrameName(ElementVisuals::kDoorStencil));
    clip->setName(kDoorClip);
    clip->setAlphaThreshold(0.1f);
    clip->setNormalizedPosition(kMiddle);
    // Depth -1 puts the panels behind the picture, while the light goes in front at depth 1.
    picture->addChild(clip, -1);
    const bool open = elementStatus == 1;
    // The panels meet at the clip's origin and slide outwards to open.
    Sprite* left = Sprite::createWithSpriteFrameName(ElementVisuals::kDoorPanelLeft);
    left->setName(kDoorPanelLeft);
    // Anchored at its inner edge, as the right panel is at its own, so with both at x = 0 the
    // edges touch and the door is shut.
    left->setAnchorPoint(Vec2(1, 0.5f));
    left->setPosition(doorPanelPosition(left, open, -1));
    clip->addChild(left);
    Sprite* right = Sprite::createWithSpriteFrameName(ElementVisuals::kDoorPanelRight);
    right->setName(kDoorPanelRight);
    right->setAnchorPoint(Vec2(0, 0.5f));
    right->setPosition(doorPanelPosition(right, open, 1));
    clip->addChild(right);
    Sprite* light = Sprite::createWithSpriteFrameName(ElementVisuals::kDoorLight);
    light->setName(kDoorLight);
    light->setNormalizedPosition(kMiddle);
    light->setOpacity(kDoorLightRest);
    light->setVisible(false);
    picture->addChild(light, 1);
    // The action lasts one second. The slide takes 0.25 of it; the light, at 0.25 + 0.5 + 0.5 =
    // 1.25 seconds, runs slightly past its end.
    pieceAction = Sequence::create(CallFunc::create([this] { slideDoor(); }), DelayTime::create(kDoorWaitSeconds));
}

// Slides towards the state in `elementStatus`, so startAnimation has to flip the status before
// this runs.
void GameElement::slideDoor() {
    Node* clip = picture ? picture->getChildByName(kDoorClip) : nullptr;
    Node* light = picture ? picture->getChildByName(kDoorLight) : nullptr;
    if (!clip || !light) return;
    const bool open = elementStatus == 1;
    // Goes with the order of the list below: the left panel takes -1, then the right one takes 1.
    int outwards = -1;
    for (Node* panel : {clip->getChildByName(kDoorPanelLeft), clip->getChildByName(kDoorPanelRight)}) {
        // Moves to where the panel rests, so an interrupted slide still ends in place.
        panel->stopAllActions();
        panel->runAction(MoveTo::create(kDoorSlideSeconds, doorPanelPosition(panel, open, float(outwards))));
        outwards = 1;
    }
    // A second toggle may come while the light still fades, so it goes back to hidden and dim
    // before the new sequence starts.
    light->stopAllActions();
    light->setVisible(false);
    light->setOpacity(kDoorLightRest);
    light->runAction(Sequence::create(DelayTime::create(kDoorSlideSeconds), Show::create(), FadeTo::create(0.5f, 255),
                                      FadeTo::create(0.5f, kDoorLightRest), Hide::create()));
}

void GameElement::buildRope(const ElementVisual& visual) {
    Sprite* rope = Sprite::createWithSpriteFrameName(visual.extraFile);
    rope->setPosition(picture->getContentSize().width / 2, 0);
    picture->addChild(rope);
}

void GameElement::playTransition(const ElementVisual& visual) {
    // Here the visual's own timeline serves as the transition and plays once. It is found by tag,
    // since `timeline` is null for loops and paused frames.
    if (visual.transitionIsOwnTimeline) {
        if (timelineNode)
            if (auto* own = dynamic_cast<ActionTimeline*>(timelineNode->getActionByTag(kVisualTimelineTag)))
                own->gotoFrameAndPlay(0, false);
        return;
    }
    if (visual.transition.empty()) return;
    Node* shown = visualNode();
    // Hidden while the transition stands in for it; the callback below shows it again.
    if (shown) shown->setVisible(false);
    ActionTimeline* held = nullptr;
    if (visual.holdLoopDuringTransition && timelineNode) {
        held = dynamic_cast<ActionTimeline*>(timelineNode->getActionByTag(kVisualTimelineTag));
        // The loop waits on its first frame and restarts in the callback, so it begins when it
        // becomes visible.
        if (held) held->gotoFrameAndPause(0);
    }
    TimelineNode* node = CSLoader::createNode(visual.transition);
    node->setName(kTransition);
    node->removeAllListeners();
    node->setNormalizedPosition(kMiddle);
    addChild(node);
    ActionTimeline* played = runTimeline(node, visual.transition);
    // Any rebuild removes the node with its timeline first, so this runs only for this visual.
    played->setLastFrameCallFunc([this, node, held] {
        if (Node* own = visualNode()) own->setVisible(true);
        if (held) held->gotoFrameAndPlay(0, true);
        node->removeFromParent();
    });
    played->gotoFrameAndPlay(0, false);
}

// Null for a kind without a visual, so callers check the result.
Node* GameElement::visualNode() const {
    if (picture) return picture.get();
    return timelineNode.get();
}

void GameElement::setMultiple(int value) {
    if (!ElementVisuals::isColourFish(elementType)) return;
    multiple = value;
    // Zero, a negative value or any status but Normal takes the mark away and stores 0.
    if (multiple < 1 || elementStatus != Normal) {
        multiple = 0;
        removeChildByName(kMultipleMark);
        return;
    }
    auto* mark = getChildByName<LabelAtlas*>(kMultipleMark);
    if (!mark) {
        const float scale = Director::getInstance()->getContentScaleFactor();
        // The size of one digit, scaled by the content scale factor: at a factor of 2 it is 38 ×
        // 52.
        mark = LabelAtlas::create("", ElementVisuals::kMultipleDigits, static_cast<int>(19 * scale),
                                  static_cast<int>(26 * scale), '0');
        mark->setName(kMultipleMark);
        mark->setAnchorPoint(Vec2(1, 0));
        mark->setNormalizedPosition(Vec2(0.95f, 0.05f));
        addChild(mark);
    }
    // The number shown is one more than the stored value: a multiple of 1 reads "2".
    mark->setString(std::to_string(multiple + 1));
}

void GameElement::setTrainingExtra(TrainingElementExtra extra) {
    if (!ElementVisuals::isColourFish(elementType)) return;
    trainingExtra = extra;
    if (trainingExtra == ExtraNone || elementStatus != Normal) {
        trainingExtra = ExtraNone;
        removeChildByName(kExtraMark);
        return;
    }
    auto* mark = getChildByName<Sprite*>(kExtraMark);
    if (!mark) {
        mark = Sprite::create();
        mark->setName(kExtraMark);
        mark->setAnchorPoint(Vec2(1, 1));
        // The top right corner, where the multiple's mark uses the bottom right, so a fish can
        // show both.
        mark->setNormalizedPosition(Vec2(0.95f, 0.95f));
        addChild(mark);
    }
    // A value other than ExtraTime or ExtraStep gets the light frame.
    const char* frame = trainingExtra == ExtraTime   ? ElementVisuals::kExtraTime
                        : trainingExtra == ExtraStep ? ElementVisuals::kExtraStep
                                                     : ElementVisuals::kExtraLight;
    mark->setSpriteFrame(frame);
}

void GameElement::setElementVisible(bool visible) {
    for (Node* child : getChildren()) child->setVisible(visible);
}

void GameElement::startAnimation(bool triggered) {
    if (picture && pieceAction) {   // conveyor and door
        if (!triggered) return;
        // `pieceAction` is one shared object, so an earlier run has to end before it can start
        // again.
        stopAllActionsByTag(kPieceActionTag);
        // The door's status flips at once, so a rule reading it right after sees the new state.
        if (elementType == Door) elementStatus = elementStatus == 1 ? 0 : 1;
        // Runs on the piece but acts on the picture, so the conveyor callback receives the picture
        // as its target. For a door, the status is flipped directly because setElementStatus would
        // rebuild the panels that are about to slide.
        auto* run = TargetedAction::create(picture.get(), pieceAction.get());
        run->setTag(kPieceActionTag);
        runAction(run);
        return;
    }
    if (!timelineNode) return;
    if (triggered) {   // the seagrass grower starts or stops
        if (!triggeredAnimation || !timeline) return;
        // A toggle: a playing loop goes back to rest at frame 0, a resting one starts to loop.
        if (timeline->isPlaying()) timeline->gotoFrameAndPause(0);
        else timeline->gotoFrameAndPlay(0, true);
        return;
    }
    if (triggeredAnimation) return;
    if (timeline) {
        if (!timeline->isPlaying()) timeline->gotoFrameAndPlay(0, false);
    } else if (pieceAction && timelineNode->getNumberOfRunningActions() == 1) {
        // The one action already running is the visual's timeline; a second would be a shine still
        // under way.
        timelineNode->runAction(pieceAction.get());   // the frozen shine, never twice at once
    }
}

// The flag is kept apart from the node's visibility, which other code may set without the rules
// taking the piece for a hidden quarter.
void GameElement::setQuarterHidden(bool hidden) {
    quarterHidden = hidden;
    setVisible(!hidden);
}

PieceRecord GameElement::record() const {
    return PieceRecord{elementType, elementStatus, multiple, trainingExtra, getTag(), pieceId, quarterHidden};
}
