#pragma once
// Moves each child by a ratio of this node's movement: a child added with ratio r and offset o
// stands at o + r × p, where p is this node's position plus the positions of all its ancestors, so
// scrolling a container that holds the parallax node moves the children by r of the scroll.
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ParallaxNode : public Node {
public:
    static ParallaxNode* create();
    void addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset);
    using Node::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    // Places the children for the current position (drawing does it too).
    void updateChildPositions();

private:
    struct Layer {
        Node* child;
        Vec2 ratio, offset;
    };
    std::vector<Layer> _layers;
};

}  // namespace engine
