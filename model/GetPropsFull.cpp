/*
 * Puts a veil, the big picture, its count and particles on one layer over the running scene, so
 * removing that layer clears the whole display. The overload taking a kind looks up the big
 * picture's name and hands over to the one taking a sprite name, which also plays the sound and
 * waits for the touch to end.
 */
#include "model/GetProps.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventListener.h"
#include "engine/base/GLView.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/GetPropsLayout.h"
#include "model/GetPropsParts.h"
#include "model/Props.h"

using namespace engine;

namespace {

constexpr uint8_t kVeilOpacity = 230;
constexpr float kDigitCellWidth = 23, kDigitCellHeight = 34;

// Zero size while there is no view; fullPictureY then falls back to the layer's height.
Size framePixels() {
    const GLView* view = Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize() : Size::ZERO;
}

}  // namespace

void GetProps::fullShow(const std::string& spriteName, unsigned count, const Callback& callback) {
    if (count == 0) return;
    Scene* scene = Director::getInstance()->getRunningScene();
    // With no running scene the callback is dropped too, which ends a chain at this entry.
    if (!scene) return;

    auto* layer = LayerColor::create(Color4B(0, 0, 0, kVeilOpacity));
    scene->addChild(layer, get_props_parts::kOverlayZOrder);
    const Size layerSize = layer->getContentSize();

    auto* picture = Sprite::createWithSpriteFrameName(spriteName);
    picture->setPosition(layerSize.width / 2, get_props_layout::fullPictureY(framePixels(), layerSize.height));
    layer->addChild(picture);

    auto* label = get_props_parts::countLabel("window-rewardsbig-digit.png", kDigitCellWidth, kDigitCellHeight, count);
    // Measured from the unscaled picture; the pulse below adds 5% at its widest.
    label->setPosition(get_props_layout::fullLabelPosition(picture->getPosition(), picture->getContentSize().height,
                                                            label->getContentSize().height));
    layer->addChild(label);

    auto* particles = ParticleSystem::create("window-particle-rewards.plist");
    particles->setPosition(picture->getPosition());
    layer->addChild(particles);

    picture->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.4f, 1.05f), ScaleTo::create(0.4f, 1.0f))));
    get_props_parts::playGetSound();

    auto* listener = get_props_parts::takeAllTouches(layer);
    // A cancelled touch (the window lost focus) counts as a lifted finger.
    listener->onTouchEnded = listener->onTouchCancelled = [layer, callback](Touch*, Event*) {
        // Copy: removing the layer frees this listener and the function it holds.
        const auto then = callback;
        // Removal comes before the callback, so a chained display opens after this veil has gone.
        layer->removeFromParent();
        if (then) then();
    };
}

void GetProps::fullShow(PropsType type, unsigned count, const Callback& callback) {
    if (type == None || count == 0) return;
    fullShow(Props::getSpriteName(type, Big), count, callback);
}
