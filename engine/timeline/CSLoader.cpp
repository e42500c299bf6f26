/*
 * Turns catalog entries into live node trees. createNode looks the file name up, copies name, size
 * and custom data to a fresh TimelineNode, and lets buildNode make the subtrees below it.
 * createTimeline does its own lookup of the same name and hands the result, which may be null, to
 * ActionTimeline. Names are carried onto the built nodes, so seekNodeByName can pick out a part
 * afterwards.
 */
#include "engine/timeline/CSLoader.h"

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

Node* buildNode(const TimelineNodeEntry& entry) {
    Node* node = nullptr;
    switch (entry.type) {
        case TimelineNodeEntry::Type::SPRITE:
            node = entry.frame.empty() ? Sprite::create() : Sprite::createWithSpriteFrameName(entry.frame);
            break;
        case TimelineNodeEntry::Type::ATLAS:
            node = TextAtlas::create(entry.text, entry.charMap, entry.itemWidth, entry.itemHeight, entry.startChar);
            break;
        case TimelineNodeEntry::Type::NODE:
            node = Node::create();
            node->setContentSize(entry.size);
            break;
    }
    // A size of zero means none was given, so a sprite or atlas label keeps the size it got when
    // created. Plain nodes took theirs above, zero included.
    if (entry.type != TimelineNodeEntry::Type::NODE && entry.size != Size::ZERO) node->setContentSize(entry.size);
    node->setName(entry.name);
    node->setAnchorPoint(entry.anchor);
    node->setPosition(entry.position);
    node->setScale(entry.scale);
    node->setRotation(entry.rotation);
    // The catalog reader clamps opacity to 0..255, so this narrowing cannot wrap.
    node->setOpacity(static_cast<uint8_t>(entry.opacity));
    node->setVisible(entry.visible);
    node->setCascadeOpacityEnabled(true);
    for (const TimelineNodeEntry& child : entry.children) node->addChild(buildNode(child));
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
    auto entry = TimelineCatalog::getInstance()->find(file);
    if (!entry) return root;
    root->setName(entry->root.name);
    root->setContentSize(entry->size);
    root->setCustomData(entry->customData);
    // Only the root's children go through buildNode. A position, scale, anchor or type written on
    // the root entry itself has no effect here.
    for (const TimelineNodeEntry& child : entry->root.children) root->addChild(buildNode(child));
    return root;
}

ActionTimeline* CSLoader::createTimeline(const std::string& file) {
    return ActionTimeline::create(TimelineCatalog::getInstance()->find(file));
}

Node* seekNodeByName(Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    // Finishes one child's whole subtree before its next sibling: with children A (holding X) and
    // X, the X inside A is returned.
    for (Node* child : node->getChildren())
        if (Node* found = seekNodeByName(child, name)) return found;
    return nullptr;
}

}  // namespace engine
