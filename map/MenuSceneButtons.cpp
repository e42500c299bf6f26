/*
 * Builds the map's buttons on Scale9Sprite pictures: pictureButton goes through simpleSprite,
 * which gives no insets, while nineSliceButton passes its own insets to the sprite.
 */
#include "map/MenuSceneButtons.h"

namespace map_buttons {

engine::Scale9Sprite* simpleSprite(const std::string& frame) {
    return engine::Scale9Sprite::createWithSpriteFrameName(frame);
}

engine::ControlButton* pictureButton(const std::string& frame) { return engine::ControlButton::create(simpleSprite(frame)); }

engine::ControlButton* nineSliceButton(const std::string& frame, const engine::Rect& insets) {
    return engine::ControlButton::create(engine::Scale9Sprite::createWithSpriteFrameName(frame, insets));
}

}  // namespace map_buttons
