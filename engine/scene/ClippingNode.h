#pragma once
// Draws its children clipped by a stencil node: inside the stencil's bounding rectangle, or
// outside the stencil's pieces when inverted. The stencil is not drawn; it is not a child, but it
// enters and leaves the scene with the clipping node, so it can run actions.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil.get(); }
    // Kept for the renderer's sake: rectangles stand for the stencil's shapes at any threshold.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    // The world rectangles of the stencil's drawn nodes (those with a content size) under the
    // given transform of this node.
    std::vector<Rect> stencilRects(const AffineTransform& nodeToWorld) const;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    RefPtr<Node> _stencil;
    float _alphaThreshold = 1;
    bool _inverted = false;
};

}  // namespace engine
