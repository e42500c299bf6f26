#pragma once
// The drawn part of an on/off switch: the two backgrounds, their optional labels and the thumb,
// all placed around the node's origin. The thumb slides along the x axis between the off end
// (left) and the on end (right); a property tween named "sliderXPosition" can move it.
#include "engine/actions/ActionTween.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

class QVControlSwitchNode : public engine::Node, public engine::ActionTweenDelegate {
public:
    static constexpr const char* kSliderKey = "sliderXPosition";

    // The labels may be null. Null when a node is missing.
    static QVControlSwitchNode* create(engine::Node* onNode, engine::Node* offNode, engine::Node* thumbNode,
                                       engine::Label* onLabel, engine::Label* offLabel);
    using engine::Node::init;
    bool initWithMaskNode(engine::Node* onNode, engine::Node* offNode, engine::Node* thumbNode,
                          engine::Label* onLabel, engine::Label* offLabel);

    // Puts the thumb at x; at or beyond an end it snaps there and that end's background and label
    // show, in between it follows x with the background of the end it is heading for.
    void setSliderXPosition(float x);
    float getSliderXPosition() const { return sliderXPosition; }
    void updateTweenAction(float value, const std::string& key) override;

    float getOnThumbX() const { return onThumbX; }
    float getOffThumbX() const { return offThumbX; }
    engine::Node* getOnNode() const { return onNode.get(); }
    engine::Node* getOffNode() const { return offNode.get(); }
    engine::Node* getThumbNode() const { return thumbNode.get(); }
    engine::Label* getOnLabel() const { return onLabel.get(); }
    engine::Label* getOffLabel() const { return offLabel.get(); }

private:
    float onThumbX = 0;
    float offThumbX = 0;
    float sliderXPosition = 0;
    float settledThumbX = 0;
    engine::RefPtr<engine::Node> onNode;
    engine::RefPtr<engine::Node> offNode;
    engine::RefPtr<engine::Node> thumbNode;
    engine::RefPtr<engine::Label> onLabel;
    engine::RefPtr<engine::Label> offLabel;
};
