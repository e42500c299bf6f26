#include "engine/timeline/CSLoader.h"

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

Node* buildNode(const TimelineNodeSpec& spec) {
    Node* node = nullptr;
    switch (spec.type) {
        case TimelineNodeSpec::Type::SPRITE:
            node = spec.frame.empty() ? Sprite::create() : Sprite::createWithSpriteFrameName(spec.frame);
            break;
        case TimelineNodeSpec::Type::ATLAS:
            node = TextAtlas::create(spec.text, spec.charMap, spec.itemWidth, spec.itemHeight, spec.startChar);
            break;
        case TimelineNodeSpec::Type::NODE:
            node = Node::create();
            node->setContentSize(spec.size);
            break;
    }
    if (spec.type != TimelineNodeSpec::Type::NODE && spec.size != Size::ZERO) node->setContentSize(spec.size);
    node->setName(spec.name);
    node->setAnchorPoint(spec.anchor);
    node->setPosition(spec.position);
    node->setScale(spec.scale);
    node->setRotation(spec.rotation);
    node->setOpacity(static_cast<uint8_t>(spec.opacity));
    node->setVisible(spec.visible);
    node->setCascadeOpacityEnabled(true);
    for (const TimelineNodeSpec& child : spec.children) node->addChild(buildNode(child));
    return node;
}

}  // namespace

TimelineNode* TimelineNode::create() { return createAutoreleased<TimelineNode>(); }

bool TimelineNode::init() {
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    return true;
}

void TimelineNode::removeAllListeners() {
    if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher())
        dispatcher->removeEventListenersForTarget(this, true);
}

TimelineNode* CSLoader::createNode(const std::string& file) {
    TimelineNode* root = TimelineNode::create();
    root->setFileName(file);
    auto spec = TimelineCatalog::getInstance()->find(file);
    if (!spec) return root;
    root->setName(spec->root.name);
    root->setContentSize(spec->size);
    root->setCustomData(spec->customData);
    for (const TimelineNodeSpec& child : spec->root.children) root->addChild(buildNode(child));
    return root;
}

ActionTimeline* CSLoader::createTimeline(const std::string& file) {
    return ActionTimeline::create(TimelineCatalog::getInstance()->find(file));
}

Node* seekNodeByName(Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (Node* child : node->getChildren())
        if (Node* found = seekNodeByName(child, name)) return found;
    return nullptr;
}

}  // namespace engine
