#pragma once
// The scene-graph node: children, transform, visibility, colour and opacity, lifecycle hooks, timers,
// actions and touch listeners bound to it.
//
// Lifecycle order (both on scene replacement and when a child joins or leaves a running parent):
//   entering:  onEnter (parent first, then children), then onEnterTransitionDidFinish (parent first)
//   leaving:   onExitTransitionDidStart (parent first), then onExit (children first, then parent)
// A node's timers, actions and listeners run only while it is running (in the running scene).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Scene;
class Touch;
class Renderer;
class EventDispatcher;
class Scheduler;
class ActionManager;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- tree -------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }
    // Children in drawing order: by local z-order, ties by order of arrival.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    Scene* getScene() const;   // the scene this node is in, or null

    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void setGlobalZOrder(float z) { _globalZOrder = z; }   // drawing only
    float getGlobalZOrder() const { return _globalZOrder; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    void setUserObject(Ref* object);   // retained
    Ref* getUserObject() const { return _userObject.get(); }

    // --- transform ----------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    // A position in fractions of the parent's content size (applied whenever the parent's size is known).
    void setNormalizedPosition(const Vec2& position);
    Vec2 getNormalizedPosition() const;

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // Scenes and layers ignore their anchor for positioning (their origin is their bottom-left).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationX; }
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationX; }
    float getRotationSkewY() const { return _rotationY; }

    // Kept from the last call until something that enters it changes.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;   // relative to the anchor point
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The node's rectangle in its parent's coordinates.
    Rect getBoundingBox() const;

    // --- appearance -------------------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    // True when this node and all of its ancestors are visible.
    bool isVisibleInTree() const;

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- lifecycle ----------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's actions, timers and listeners, and those of its children.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // --- timers (on the Director's scheduler, this node as target) ------------------------------
    void scheduleUpdate();            // calls update(dt) every frame
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(const std::function<void(float)>& callback, const std::string& key);   // every frame
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- actions ------------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Pauses and resumes this node's timers, actions and touch listeners.
    virtual void pause();
    virtual void resume();

    // --- drawing ------------------------------------------------------------------------------
    // Draws this node and its children: children with z < 0, then the node itself, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws the node itself (nothing for a plain node). `nodeToWorld` maps content coordinates to
    // design points.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    EventDispatcher* getEventDispatcher() const;
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

protected:
    Node();
    virtual void childrenChanged() {}   // called after a child is added, removed or reordered

    std::vector<Node*> _children;   // retained, kept in drawing order
    Node* _parent = nullptr;
    Vec2 _position;
    Vec2 _normalizedPosition;
    bool _usingNormalizedPosition = false;
    Vec2 _anchorPoint;
    bool _ignoreAnchorPointForPosition = false;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotationX = 0, _rotationY = 0;
    bool _visible = true;
    uint8_t _realOpacity = 255, _displayedOpacity = 255;
    Color3B _realColor, _displayedColor;
    bool _cascadeOpacity = false, _cascadeColor = false;
    int _localZOrder = 0;
    float _globalZOrder = 0;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    RefPtr<Ref> _userObject;
    bool _running = false;

private:
    friend class Scene;
    void adoptChild(Node* child, int localZOrder);
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void updateNormalizedPosition();
    // Non-virtual, so that each public setter marks the transform once whatever a subclass overrides.
    void setScaleXY(float scaleX, float scaleY);
    void setRotationSkew(float degreesX, float degreesY);
    void transformChanged() { _transformDirty = true; }
    // The engine's own pausing, apart from the overridable pause() and resume().
    void setTimersActionsListenersPaused(bool paused);
    std::function<void(float)> keepAliveDuring(const std::function<void(float)>& callback);

    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;
    uint64_t _orderOfArrival = 0;
    // Between onEnterTransitionDidFinish and onExitTransitionDidStart: a child added then gets both
    // entry hooks at once; one added earlier (during onEnter) gets the second from the parent's walk.
    bool _transitionFinished = false;
};

}  // namespace engine
