#pragma once
// A scrolling view over a container node.
//
// The view is the rectangle (0, 0, view size) in this node's space; the container is its only child,
// anchored at its bottom-left, and the content offset is the container's position. The offset runs
// from the minimum container offset (view size − scaled container size: the container's top or right
// edge on the view's) to the maximum (0, 0). Content smaller than the view stays at the start of
// the list: its top edge at the view's top, its left edge at the view's left.
//
// Touches: a touch that begins inside the view rectangle (in world space) is claimed and swallowed.
// It only counts as a drag once it has moved more than kDragThreshold points from where it began;
// before that it is still a tap. `isTouchMoved` answers for the current or last touch until the next
// one begins, so listeners that see the same touch end after the view still get the right answer.
//
// Bounce: a bounceable view may be dragged past its ends and eases back on release; otherwise the
// offset is clamped to the range, for drags and for setContentOffset alike.
#include "engine/scene/Node.h"
#include "engine/ui/TouchHooks.h"

namespace engine {

class Event;
class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // Called on every change of the content offset, programmatic ones included.
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

class ScrollView : public Node {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    static constexpr float kDragThreshold = 10;           // design points
    static constexpr float kAnimatedScrollSeconds = 0.15f;

    ScrollView() = default;
    static ScrollView* create();   // a 200 × 200 view over a new container
    // A null container means a new empty one.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // The view's size is this node's content size.
    void setViewSize(const Size& size);
    Size getViewSize() const { return _viewSize; }
    // The container: replacing it drops the old one and resets the offset to (0, 0).
    void setContainer(Node* container);
    Node* getContainer() const { return _container; }
    // The content size is the container's (unscaled) size; this node's own size stays the view size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    bool isClippingToBounds() const { return _clippingToBounds; }

    // Animated: eases out to the offset over kAnimatedScrollSeconds (at once while not running).
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // Whether an animated scroll or a bounce-back is under way.
    bool isScrolling() const;

    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }
    // The view rectangle in world space.
    Rect getViewRect() const;
    // Whether any part of `node` (a descendant) lies in the view rectangle.
    bool isNodeVisible(const Node* node) const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // Only the container may be a direct child; anything else goes into the container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

protected:
    // Called after every change of the offset; the base tells the delegate.
    virtual void offsetChanged();
    // The offset clamped to the range, on the axes this view scrolls.
    Vec2 clampedOffset(const Vec2& offset) const;

private:
    void moveContainer(const Vec2& offset);
    void startAnimatedScroll(const Vec2& target, float seconds);
    void stopAnimatedScroll();
    void endTouch(bool settle);

    Size _viewSize;
    Node* _container = nullptr;   // a child of this node
    ScrollViewDelegate* _delegate = nullptr;
    Direction _direction = Direction::BOTH;
    bool _bounceable = true;
    bool _touchEnabled = true;
    bool _clippingToBounds = true;
    TouchHooks _touchHooks;

    Touch* _touch = nullptr;     // the claimed touch, while it lasts
    bool _dragging = false;
    bool _touchMoved = false;
    Vec2 _dragStartPoint;        // in this node's space
    Vec2 _dragStartOffset;

    bool _animating = false;
    Vec2 _animationFrom, _animationTo;
    float _animationSeconds = 0, _animationElapsed = 0;
};

}  // namespace engine
