#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/base/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
const char* const kAnimationKey = "ScrollViewAnimatedScroll";

bool scrollsX(ScrollView::Direction d) {
    return d == ScrollView::Direction::HORIZONTAL || d == ScrollView::Direction::BOTH;
}
bool scrollsY(ScrollView::Direction d) {
    return d == ScrollView::Direction::VERTICAL || d == ScrollView::Direction::BOTH;
}
}  // namespace

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Node::init()) return false;
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == _container) return;
    if (_container) Node::removeChild(_container, true);
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    _container->setPosition(Vec2::ZERO);
    addChild(_container);
}

void ScrollView::setContentSize(const Size& size) {
    if (_container) {
        _container->setContentSize(size);
    } else {
        Node::setContentSize(size);
    }
}

const Size& ScrollView::getContentSize() const {
    return _container ? _container->getContentSize() : Node::getContentSize();
}

// Node's own overloads call one another, so the container itself must pass straight through.
void ScrollView::addChild(Node* child) {
    if (!_container || child == _container) return Node::addChild(child);
    _container->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder) {
    if (!_container || child == _container) return Node::addChild(child, localZOrder);
    _container->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (!_container || child == _container) return Node::addChild(child, localZOrder, tag);
    _container->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!_container || child == _container) return Node::addChild(child, localZOrder, name);
    _container->addChild(child, localZOrder, name);
}

Vec2 ScrollView::getContentOffset() const { return _container->getPosition(); }

Vec2 ScrollView::minContainerOffset() const {
    const Size& c = _container->getContentSize();
    return Vec2(_viewSize.width - c.width * _container->getScaleX(),
                _viewSize.height - c.height * _container->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    Vec2 out = offset;
    // Content smaller than the view gives lo > hi: the maximum wins across (left edges meet), the
    // minimum up and down (top edges meet).
    if (scrollsX(_direction)) out.x = std::min(hi.x, std::max(lo.x, offset.x));
    if (scrollsY(_direction)) out.y = std::max(lo.y, std::min(hi.y, offset.y));
    return out;
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
        return;
    }
    stopAnimatedScroll();
    moveContainer(_bounceable ? offset : clampedOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    stopAnimatedScroll();
    const Vec2 target = _bounceable ? offset : clampedOffset(offset);
    if (!isRunning() || seconds <= 0) {
        moveContainer(target);
        return;
    }
    startAnimatedScroll(target, seconds);
}

bool ScrollView::isScrolling() const { return _animating; }

void ScrollView::moveContainer(const Vec2& offset) {
    _container->setPosition(offset);
    offsetChanged();
}

void ScrollView::offsetChanged() {
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::startAnimatedScroll(const Vec2& target, float seconds) {
    _animating = true;
    _animationFrom = getContentOffset();
    _animationTo = target;
    _animationSeconds = seconds;
    _animationElapsed = 0;
    schedule(
        [this](float dt) {
            _animationElapsed += dt;
            const float p = std::min(1.0f, _animationElapsed / _animationSeconds);
            const float eased = 1 - (1 - p) * (1 - p);   // ease out: fast start, gentle stop
            const bool done = p >= 1;
            if (done) stopAnimatedScroll();
            moveContainer(done ? _animationTo : _animationFrom + (_animationTo - _animationFrom) * eased);
        },
        kAnimationKey);
}

void ScrollView::stopAnimatedScroll() {
    if (!_animating) return;
    _animating = false;
    unschedule(kAnimationKey);
}

Rect ScrollView::getViewRect() const {
    return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, _viewSize));
}

bool ScrollView::isNodeVisible(const Node* node) const {
    const Rect box = node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize()));
    return getViewRect().intersectsRect(box);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (_touch || !_touchEnabled || !isVisibleInTree()) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    _touch = touch;
    _touchMoved = false;
    _dragging = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (touch != _touch) return;
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!_touchMoved) {
        if (touch->getLocation().distance(touch->getStartLocation()) <= kDragThreshold) return;
        // The drag starts here, not at the touch's start, so the content does not jump.
        _touchMoved = true;
        _dragging = true;
        stopAnimatedScroll();
        _dragStartPoint = local;
        _dragStartOffset = getContentOffset();
    }
    const Vec2 delta = local - _dragStartPoint;
    Vec2 offset = getContentOffset();
    if (scrollsX(_direction)) offset.x = _dragStartOffset.x + delta.x;
    if (scrollsY(_direction)) offset.y = _dragStartOffset.y + delta.y;
    if (!_bounceable) offset = clampedOffset(offset);
    if (offset != getContentOffset()) moveContainer(offset);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (touch == _touch) endTouch(true);
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (touch == _touch) endTouch(true);
}

void ScrollView::endTouch(bool settle) {
    _touch = nullptr;
    _dragging = false;
    if (!settle) return;
    const Vec2 inRange = clampedOffset(getContentOffset());
    if (inRange != getContentOffset()) setContentOffset(inRange, true);
}

void ScrollView::onEnter() {
    Node::onEnter();
    _touchHooks.attach(this, {[this](Touch* t, Event* e) { return onTouchBegan(t, e); },
                              [this](Touch* t, Event* e) { onTouchMoved(t, e); },
                              [this](Touch* t, Event* e) { onTouchEnded(t, e); },
                              [this](Touch* t, Event* e) { onTouchCancelled(t, e); }});
}

void ScrollView::onExit() {
    stopAnimatedScroll();
    endTouch(false);
    _touchHooks.detach();
    Node::onExit();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!_clippingToBounds) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(toWorld.apply(Rect(Vec2::ZERO, _viewSize)));
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

}  // namespace engine
