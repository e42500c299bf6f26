/*
 * Small helpers that build the count label, block touches under a layer and play the sound.
 */
#include "model/GetPropsParts.h"

#include "common/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace get_props_parts {

namespace {
constexpr float kGetSoundGain = 0.8f;
}

LabelAtlas* countLabel(const std::string& atlas, float cellWidth, float cellHeight, unsigned count) {
    // Atlas cells are counted in pixels of the picture, which is drawn at the content scale.
    const float scale = Director::getInstance()->getContentScaleFactor();
    // '/' is the atlas's first character and the digits follow it in ASCII, so one picture serves
    // the whole text. At content scale 2 a cell 23 points wide is cut as 46 pixels.
    return LabelAtlas::create("/" + std::to_string(count), atlas, static_cast<int>(cellWidth * scale),
                              static_cast<int>(cellHeight * scale), '/');
}

EventListenerTouchOneByOne* takeAllTouches(Node* layer) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    // Tied to the layer, the listener goes when the layer is removed; callers may still add their
    // own end handlers.
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    return listener;
}

void playGetSound() { AudioEngine::playEffectOneByOne("getprops", kGetSoundGain); }

}  // namespace get_props_parts
