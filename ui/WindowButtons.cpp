#include "ui/WindowButtons.h"

#include "engine/scene/Sprite.h"

using namespace engine;

ControlButton* makePictureButton(const std::string& frameName) {
    auto* button = ControlButton::create();
    auto* picture = Sprite::createWithSpriteFrameName(frameName);
    const Size size = picture->getContentSize() * kWindowButtonTouchScale;
    button->setPreferredSize(size);
    picture->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    picture->setPosition(size.width / 2, size.height / 2);
    button->addChild(picture);
    return button;
}
