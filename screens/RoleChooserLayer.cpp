/*
 * Shows five neighbouring roles of a circular list and steps through them by swipe or tap. init
 * fixes the slot positions and the tap boxes of the three middle slots, and onEnter then centres
 * startIndex. Both ways of stepping go through choose, which updates currentIndex first and then
 * either swaps the figures at once or slides them and swaps them afterwards. The slide runs as an
 * action on the layer itself, and that running action is the lock that turns away new touches and
 * steps until it ends.
 */
#include "screens/RoleChooserLayer.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "model/Role.h"

using namespace engine;

namespace {
constexpr int kCentreSlot = 2;

// The figure for the role's level, centred on its position and named by its role.
Node* figureOf(RoleType role) {
    Node* figure = Role::getRoleSprite(role, Role::getInstance()->getRoleLevel(role), Big);
    figure->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    figure->setName("Role" + std::to_string(int(role)));
    return figure;
}
}  // namespace

RoleChooserLayer* RoleChooserLayer::create(const Size& viewSize, float spacing, float centreLift,
                                           const std::vector<RoleType>& roles, int startIndex,
                                           ChangeCallback willChange, IndexCallback didChange, IndexCallback select) {
    auto* layer = new RoleChooserLayer();
    layer->viewSize = viewSize;
    layer->spacing = spacing;
    layer->centreLift = centreLift;
    layer->roles = roles;
    layer->startIndex = startIndex;
    layer->willChangeCallback = std::move(willChange);
    layer->didChangeCallback = std::move(didChange);
    layer->selectCallback = std::move(select);
    // init reads the view size, spacing and roles, so the fields are filled before it. Until it
    // succeeds nothing else holds the layer, hence the plain delete on failure.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool RoleChooserLayer::init() {
    // An empty list has nothing to turn through.
    if (roles.empty() || !Layer::init()) return false;
    setContentSize(viewSize);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int offset = slot - kCentreSlot;
        // Provisional figures that supply sizes for the layout; onEnter replaces them. Three roles
        // fill the slots as 0, 1, 2, 0, 1.
        Node* figure = figureOf(roles[size_t(indexAt(kCentreSlot, slot))]);
        const Size size = figure->getContentSize();
        // In a view 700 wide, with figures 100 wide and a spacing of 20, the slots are centred at
        // 110, 230, 350, 470 and 590.
        const Vec2 position(viewSize.width / 2 + (size.width + spacing) * float(offset),
                            size.height / 2 + (offset == 0 ? centreLift : 0));
        slotPositions.push_back(position);
        roleSprites.push_back(figure);
        figure->setPosition(position);
        addChild(figure);
        const Rect box(position.x - size.width / 2, position.y - size.height / 2, size.width, size.height);
        if (offset == -1) leftRect = box;
        if (offset == 0) centreRect = box;
        if (offset == 1) rightRect = box;
    }

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void RoleChooserLayer::onEnter() {
    Layer::onEnter();
    // Runs the change callbacks too, so whatever the owner uses in them has to be ready before the
    // layer enters.
    choose(startIndex, false);
}

// With 6 roles, centre 0 and slot 0 the sum is -2; the remainder stays -2, and adding 6 gives role
// 4.
int RoleChooserLayer::indexAt(int centre, int slot) const {
    const int count = int(roles.size());
    // A full modulo: an index from a damaged store may lie anywhere.
    return ((centre + slot - kCentreSlot) % count + count) % count;
}

Node* RoleChooserLayer::makeFigure(int listIndex, int slot) {
    Node* figure = figureOf(roles[size_t(listIndex)]);
    figure->setPosition(slotPositions[size_t(slot)]);
    addChild(figure);
    return figure;
}

void RoleChooserLayer::choose(int index, bool animated) {
    bool forward = false;
    if (animated) {
        if (getNumberOfRunningActions() > 0) return;
        CommonUtils::playClickSound();
        // Compared before the index is wrapped, so callers pass currentIndex plus or minus one as
        // it is. Stepping from 5 to 6 in a list of 6 still counts as forward, whereas the wrapped
        // 0 would slide the wrong way.
        forward = currentIndex < index;
    }
    // Set ahead of both callbacks, so willChange already finds the new index here.
    currentIndex = indexAt(index, kCentreSlot);

    const auto replace = [this](int slot) {
        roleSprites[size_t(slot)]->removeFromParent();
        roleSprites[size_t(slot)] = makeFigure(indexAt(currentIndex, slot), slot);
    };
    if (!animated) {
        for (int slot = 0; slot < kSlotCount; ++slot) replace(slot);
        if (willChangeCallback) willChangeCallback();
        if (didChangeCallback) didChangeCallback(currentIndex);
        return;
    }

    std::vector<FiniteTimeAction*> moves;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Node* figure = roleSprites[size_t(slot)];
        // Going forward, figures move one slot to the left and slot 0 hides; going back, slot 4
        // hides.
        const int target = forward ? slot - 1 : slot + 1;
        FiniteTimeAction* move = target < 0 || target >= kSlotCount
                                     ? static_cast<FiniteTimeAction*>(Hide::create())
                                     : MoveTo::create(kSlideSeconds, slotPositions[size_t(target)]);
        moves.push_back(TargetedAction::create(figure, move));
    }
    // The sequence belongs to the layer and reaches the figures through targeted actions. Swapping
    // after the slide puts fresh figures in their home slots, where the moved ones already stand,
    // and brings in the role for the slot left empty.
    runAction(Sequence::create(CallFunc::create([this] { if (willChangeCallback) willChangeCallback(); }),
                               Spawn::createWithVector(moves),
                               CallFunc::create([replace] { for (int slot = 0; slot < kSlotCount; ++slot) replace(slot); }),
                               CallFunc::create([this] { if (didChangeCallback) didChangeCallback(currentIndex); })));
}

bool RoleChooserLayer::onTouchBegan(Touch* touch, Event*) {
    if (getNumberOfRunningActions() > 0) return false;
    const Size size = getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch))) return false;
    touchMoved = false;
    touchStart = touch->getLocation();
    return true;
}

void RoleChooserLayer::onTouchMoved(Touch* touch, Event*) {
    // A move event without movement must not set touchMoved, or a still finger would lose its tap.
    if (touch->getDelta() == Vec2::ZERO) return;
    const Vec2 location = touch->getLocation();
    if (getNumberOfRunningActions() > 0) {
        // Movement during a slide is discarded by dragging the start point along, so the next step
        // needs a full swipe of its own.
        touchStart = location;
        return;
    }
    touchMoved = true;
    const float dx = location.x - touchStart.x;
    const float dy = std::fabs(location.y - touchStart.y);
    // A move of 12 across and 5 up steps the list; 12 across and 15 up does not.
    if (std::fabs(dx) > dy && std::fabs(dx) > kSwipeDistance) {
        // Restarting here lets one long drag step again after the slide.
        touchStart = location;
        // A rightward swipe brings the previous role to the centre.
        choose(dx > 0 ? currentIndex - 1 : currentIndex + 1, true);
    }
}

void RoleChooserLayer::onTouchEnded(Touch* touch, Event*) {
    // Once a touch has moved it no longer counts as a tap, even if it was too short for a swipe.
    if (touchMoved) return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (leftRect.containsPoint(point)) {
        choose(currentIndex - 1, true);
    } else if (centreRect.containsPoint(point)) {
        if (selectCallback) selectCallback(currentIndex);
    } else if (rightRect.containsPoint(point)) {
        choose(currentIndex + 1, true);
    }
}
