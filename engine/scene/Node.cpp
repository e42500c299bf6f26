/*
 * Implements the scene tree: nodes own their children, place themselves relative to their parent
 * and draw in z order. A parent retains a child while it is in the list, and the child's back
 * pointer is a bare one that must be cleared when they part. Entering and leaving a running tree
 * passes down through the hooks, which also resume and pause the node's timers, actions and
 * listeners in the Director's managers. Displayed colour and opacity are stored per node and
 * pushed down on change, while transforms are computed on demand and cached.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Touch.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Shared by all nodes, so a later insertion gets a higher number whatever its parent.
uint64_t g_nextArrival = 0;
// Names the timer that scheduleUpdate starts, so that unscheduleUpdate can find it.
const std::string kUpdateKey = "engine.node.update";

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180;

// Treats 255 as one: 128 × 128 gives 64, and 255 leaves the other value unchanged. The product is
// an int, so it can't overflow the byte.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }
}  // namespace

Node::Node() = default;

// A node whose init fails is deleted directly, as it has not been handed to the autorelease pool.
// On success the caller must retain the node or add it to a parent to keep it.
Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init() { return true; }

// The managers know the node by its address, so its entries must go before the memory does.
// Without a Director there is nothing to unregister from.
Node::~Node() {
    if (Director* director = Director::existingInstance()) {
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getActionManager()->resumeTarget(this);   // forget the pause: the address may be reused
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getScheduler()->resumeTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // The list is emptied first and each back pointer cleared before the release, so a child kept
    // alive by another owner doesn't point at a destroyed parent.
    std::vector<Node*> children;
    children.swap(_children);
    for (Node* child : children) {
        child->_parent = nullptr;
        child->release();
    }
}

// --- tree ---------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Keeps the z order and name the child already has.
    if (child) addChild(child, child->_localZOrder, child->_name);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) addChild(child, localZOrder, child->_name);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that still has a parent is ignored, not moved: it must be removed from the old
    // parent first.
    if (!child || child->_parent || child == this) return;
    child->_tag = tag;
    adoptChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->_parent || child == this) return;
    child->_name = name;
    adoptChild(child, localZOrder);
}

// The retain is balanced by the release in detachChild or in the destructor. The parent is set
// before the updates because a normalized position is computed from the parent's size.
void Node::adoptChild(Node* child, int localZOrder) {
    child->retain();
    child->_parent = this;
    insertChild(child, localZOrder);
    child->updateNormalizedPosition();
    // With cascading off the child gets 255 and white, which leave its own values unchanged.
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::WHITE);
    childrenChanged();
    // A child joining a running node enters at once. The second hook follows only if the parent's
    // transition has finished; otherwise the parent's own onEnterTransitionDidFinish will reach
    // the child.
    if (_running) {
        child->onEnter();
        if (_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++g_nextArrival;
    // Finds the place after the last sibling with the same or a lower z, so the list stays sorted
    // and equal values keep their order of arrival. Adding z 0 to children at 0, 0 and 5 puts it
    // third.
    auto at = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                               [](int z, const Node* other) { return z < other->_localZOrder; });
    _children.insert(at, child);
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the first child in z order wins.
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const { return _children; }

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // The result is null when the topmost node is not a Scene, as in a tree not yet attached to
    // one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->_parent == this) detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keeps the child alive through the hooks, which may drop the parent's reference, and until
    // this method is done with it.
    RefPtr<Node> keep(child);
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The hooks may have changed the children: look the child up again.
    auto it = std::find(_children.begin(), _children.end(), child);
    // If a hook already removed the child, that call released it too. Going on would release it
    // twice.
    if (it == _children.end()) return;
    _children.erase(it);
    child->_parent = nullptr;
    childrenChanged();
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Works on a retained copy because detachChild changes the list. The parent check skips
    // children that a hook has already removed or moved elsewhere.
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children)
        if (child->_parent == this) detachChild(child.get(), cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    // The child leaves the list and goes back in without touching its reference count. It gets a
    // new arrival number, so it lands after siblings of equal z, even if its z didn't change.
    _children.erase(std::find(_children.begin(), _children.end(), child));
    insertChild(child, localZOrder);
    childrenChanged();
}

void Node::setLocalZOrder(int z) {
    // An unchanged z returns early, which keeps the node's place among its equals.
    if (z == _localZOrder) return;
    if (_parent) _parent->reorderChild(this, z);
    else _localZOrder = z;
}

void Node::setUserObject(Ref* object) { _userObject = object; }

// --- transform ----------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    _position = position;
    // An explicit position ends the normalized mode; otherwise the next size change of the parent
    // would overwrite it.
    _usingNormalizedPosition = false;
    transformChanged();
}

void Node::setNormalizedPosition(const Vec2& position) {
    _normalizedPosition = position;
    _usingNormalizedPosition = true;
    updateNormalizedPosition();
}

Vec2 Node::getNormalizedPosition() const { return _normalizedPosition; }

// Turns fractions of the parent's size into points: (0.5, 0.25) in 480 × 320 becomes (240, 80). It
// writes _position directly because setPosition would switch the normalized mode off. Without a
// parent nothing happens until adoptChild calls it again.
void Node::updateNormalizedPosition() {
    if (!_usingNormalizedPosition || !_parent) return;
    const Size& size = _parent->_contentSize;
    _position = Vec2(_normalizedPosition.x * size.width, _normalizedPosition.y * size.height);
    transformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    transformChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    transformChanged();
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    transformChanged();   // the anchor is a fraction of the size
    // Normalized children are placed by fractions of this size, so they must move with it.
    for (Node* child : _children) child->updateNormalizedPosition();
}

void Node::setScale(float scale) { setScaleXY(scale, scale); }
void Node::setScale(float scaleX, float scaleY) { setScaleXY(scaleX, scaleY); }
void Node::setScaleX(float scaleX) { setScaleXY(scaleX, _scaleY); }
void Node::setScaleY(float scaleY) { setScaleXY(_scaleX, scaleY); }

void Node::setScaleXY(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    transformChanged();
}

void Node::setRotation(float degrees) { setRotationSkew(degrees, degrees); }
void Node::setRotationSkewX(float degrees) { setRotationSkew(degrees, _rotationY); }
void Node::setRotationSkewY(float degrees) { setRotationSkew(_rotationX, degrees); }

void Node::setRotationSkew(float degreesX, float degreesY) {
    _rotationX = degreesX;
    _rotationY = degreesY;
    transformChanged();
}

AffineTransform Node::getNodeToParentTransform() const {
    // The cached matrix is used until a change marks it dirty, so code that alters position,
    // scale, rotation, anchor or size must call transformChanged.
    if (!_transformDirty) return _transform;
    // Clockwise degrees on a y-up screen: negative mathematical angles. The skew angle X turns the
    // y axis, Y turns the x axis; equal angles are a plain rotation.
    float radiansX = -_rotationX * kRadiansPerDegree;
    float radiansY = -_rotationY * kRadiansPerDegree;
    AffineTransform t;
    // (a, b) is where the x axis goes and (c, d) where the y axis goes. A rotation of 90 at scale
    // 1 gives (0, -1) and (1, 0): x points down and y points right, a clockwise quarter turn.
    t.a = std::cos(radiansY) * _scaleX;
    t.b = std::sin(radiansY) * _scaleX;
    t.c = -std::sin(radiansX) * _scaleY;
    t.d = std::cos(radiansX) * _scaleY;
    // Scaling and rotation happen about the anchor; the position places the anchor, or the
    // bottom-left corner when the anchor is ignored for positioning.
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 placed = _ignoreAnchorPointForPosition ? _position + anchor : _position;
    // Chooses the translation that puts the anchor exactly on the placed point. For a size of 100
    // × 50, a middle anchor, scale 2 and position (200, 100), the anchor is (50, 25) and the
    // translation is (200 - 100, 100 - 50) = (100, 50).
    t.tx = placed.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = placed.y - (t.b * anchor.x + t.d * anchor.y);
    _transform = t;
    _transformDirty = false;
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Ancestors multiply from the left, so the node's own transform applies first and the root's
    // last. The product is not cached: each call walks up to the root.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
// The AR variants measure from the anchor point instead of the bottom-left corner.
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }
Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

// The box is in the parent's coordinates, and covers the node's own content size without its
// children.
Rect Node::getBoundingBox() const { return getNodeToParentTransform().apply(Rect(Vec2::ZERO, _contentSize)); }

// --- appearance ---------------------------------------------------------------------------------

void Node::setVisible(bool visible) { _visible = visible; }

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_visible) return false;
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    // Starts from the parent's displayed value, which already includes the ancestors that cascade
    // into it.
    updateDisplayedOpacity(_parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255);
}

// Real opacity is what was set, displayed is what is drawn: 128 under a parent displayed at 128
// gives 64. The walk stops at a node that doesn't cascade, as its children don't depend on it.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = multiply(_realOpacity, parentOpacity);
    if (_cascadeOpacity)
        for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    // Switching off must reach the children as well: they return to their own opacity through the
    // neutral 255.
    for (Node* child : _children) child->updateDisplayedOpacity(enabled ? _displayedOpacity : 255);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    updateDisplayedColor(_parent && _parent->_cascadeColor ? _parent->_displayedColor : Color3B::WHITE);
}

// Works like updateDisplayedOpacity, per channel, with white as the neutral parent.
void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(multiply(_realColor.r, parentColor.r), multiply(_realColor.g, parentColor.g),
                              multiply(_realColor.b, parentColor.b));
    if (_cascadeColor)
        for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    for (Node* child : _children) child->updateDisplayedColor(enabled ? _displayedColor : Color3B::WHITE);
}

// --- lifecycle ----------------------------------------------------------------------------------
// Children are walked over retained copies: hooks may add or remove nodes.

void Node::onEnter() {
    // Set before the children are walked, so a child added by a hook enters at once through
    // adoptChild. The _running check below then keeps a child from entering twice.
    _running = true;
    _transitionFinished = false;
    setTimersActionsListenersPaused(false);
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children)
        if (child->_parent == this && !child->_running) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    _transitionFinished = true;
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children)
        if (child->_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    _transitionFinished = false;
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children)
        if (child->_parent == this) child->onExitTransitionDidStart();
}

// Mirrors onEnter: the children exit first, then this node pauses its own entries and stops
// running.
void Node::onExit() {
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children)
        if (child->_parent == this && child->_running) child->onExit();
    setTimersActionsListenersPaused(true);
    _running = false;
}

// Removes the actions, timers and listeners of the whole subtree for good, where onExit merely
// pauses them. A node removed without cleanup therefore keeps them and resumes when it enters
// again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children) child->cleanup();
}

void Node::setTimersActionsListenersPaused(bool paused) {
    Director* director = Director::getInstance();
    if (paused) {
        director->getScheduler()->pauseTarget(this);
        director->getActionManager()->pauseTarget(this);
        director->getEventDispatcher()->pauseEventListenersForTarget(this);
    } else {
        director->getScheduler()->resumeTarget(this);
        director->getActionManager()->resumeTarget(this);
        director->getEventDispatcher()->resumeEventListenersForTarget(this);
    }
}

// Affects this node alone, not its children, and leaves _running as it is, so a later onEnter
// undoes the pause.
void Node::pause() { setTimersActionsListenersPaused(true); }
void Node::resume() { setTimersActionsListenersPaused(false); }

// --- timers -------------------------------------------------------------------------------------

std::function<void(float)> Node::keepAliveDuring(const std::function<void(float)>& callback) {
    // A timer may remove its own node: the node lives until the callback returns.
    return [this, callback](float dt) {
        RefPtr<Node> keep(this);
        callback(dt);
    };
}

// May be called from init: the timer of a node that isn't running starts paused, and onEnter
// resumes it.
void Node::scheduleUpdate() {
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float dt) { (void)dt; }

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    if (!callback) return;
    // The wrapper holds a bare pointer to the node, so the timer doesn't keep the node alive
    // between calls. That relies on the destructor unscheduling the target's timers.
    getScheduler()->schedule(keepAliveDuring(callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // Zero repeats after the first call, so the callback runs once.
    schedule(callback, 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

// --- actions ------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    // An action given to a node that isn't running waits, paused, until onEnter. The action is
    // returned, even when null, so that callers can keep or tag it.
    if (action) getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return getActionManager()->getNumberOfRunningActionsInTarget(this); }

// --- drawing ------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // A hidden node hides its whole subtree, since the children are reached only from here.
    if (!_visible) return;
    AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    size_t i = 0;
    // Children below z 0 are drawn before the node and so lie behind it; the rest follow on top.
    // This relies on the sorted list: with z -1, 0 and 3 the order is -1, the node, 0, 3.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) _children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < _children.size(); ++i) _children[i]->visit(renderer, toWorld);
}

// A plain node draws nothing and serves to group and place its children.
void Node::draw(Renderer& renderer, const AffineTransform& nodeToWorld) { (void)renderer, (void)nodeToWorld; }

// These three go through getInstance, while the destructor asks for existingInstance because the
// Director may be gone by then.
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }
Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

}  // namespace engine
