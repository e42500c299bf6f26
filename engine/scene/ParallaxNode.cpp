/*
 * Stores a ratio and an offset for children added with them and rewrites those children's
 * positions on every visit, so a move of any ancestor shows in the next drawing. Children added
 * through the inherited overloads keep their own positions. Both removal overrides drop the stored
 * entries first, because these hold unretained pointers.
 */
#include "engine/scene/ParallaxNode.h"

#include <algorithm>

namespace engine {

ParallaxNode* ParallaxNode::create() { return createAutoreleased<ParallaxNode>(); }

void ParallaxNode::addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset) {
    if (!child) return;
    _layers.push_back(Layer{child, ratio, offset});
    Node::addChild(child, localZOrder);
    updateChildPositions();
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    _layers.erase(std::remove_if(_layers.begin(), _layers.end(), [child](const Layer& l) { return l.child == child; }),
                  _layers.end());
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
    _layers.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

void ParallaxNode::updateChildPositions() {
    Vec2 position = getPosition();
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        position += ancestor->getPosition();
    // The node and its ancestors already shift the child by p, so p is taken off first: with p.x =
    // -200, ratio 0.5 and offset 30, the child gets 200 - 100 + 30 = 130 and lands at -70.
    for (const Layer& layer : _layers)
        layer.child->setPosition(Vec2(-position.x + position.x * layer.ratio.x + layer.offset.x,
                                      -position.y + position.y * layer.ratio.y + layer.offset.y));
}

void ParallaxNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    updateChildPositions();
    Node::visit(renderer, parentToWorld);
}

}  // namespace engine
