/*
 * Clips children to rectangles gathered from a stencil's node tree. At each visit the stencil is
 * walked afresh, so its movement and visibility count at once. Since the stencil is not a child,
 * its enter, exit and cleanup calls are passed on by hand here.
 */
#include "engine/scene/ClippingNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

// An invisible node hides its whole subtree, while one without a size adds no rectangle but still
// passes on its children.
void collectRects(const Node* node, const AffineTransform& parentToWorld, std::vector<Rect>& out) {
    if (!node->isVisible()) return;
    AffineTransform toWorld = parentToWorld * node->getNodeToParentTransform();
    const Size& size = node->getContentSize();
    if (size.width > 0 && size.height > 0) out.push_back(toWorld.apply(Rect(Vec2::ZERO, size)));
    for (const Node* child : node->getChildren()) collectRects(child, toWorld, out);
}

// Needs at least one rectangle. (0, 0, 10, 10) and (20, 5, 10, 10) give (0, 0, 30, 15), so the gap
// between them is inside the clip too.
Rect unionOf(const std::vector<Rect>& rects) {
    float minX = rects[0].getMinX(), minY = rects[0].getMinY(), maxX = rects[0].getMaxX(), maxY = rects[0].getMaxY();
    for (const Rect& r : rects) {
        minX = std::min(minX, r.getMinX());
        minY = std::min(minY, r.getMinY());
        maxX = std::max(maxX, r.getMaxX());
        maxY = std::max(maxY, r.getMaxY());
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    node->setStencil(stencil);
    return node;
}

bool ClippingNode::init() { return Node::init(); }

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil must leave before the assignment, which may drop the last reference to it.
    // While this node is not running, neither call is made; onEnter catches up later.
    if (_stencil && _running) _stencil->onExit();
    _stencil = stencil;
    if (_stencil && _running) _stencil->onEnter();
}

std::vector<Rect> ClippingNode::stencilRects(const AffineTransform& nodeToWorld) const {
    std::vector<Rect> rects;
    if (_stencil) collectRects(_stencil.get(), nodeToWorld, rects);
    return rects;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!_visible) return;
    std::vector<Rect> rects = stencilRects(parentToWorld * getNodeToParentTransform());
    if (_inverted) {
        renderer.pushInvertedClip(rects);
    } else {
        // Returning before any push keeps pushes and pops paired. The inverted case goes on with
        // an empty list, so the children are still visited.
        if (rects.empty()) return;   // an empty stencil shows nothing
        renderer.pushClip(unionOf(rects));
    }
    // Gets the parent's transform, as this method did, not the combined one used for the stencil.
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

// Mirrors onEnter: the stencil leaves first, while this node is still in the scene.
void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

}  // namespace engine
