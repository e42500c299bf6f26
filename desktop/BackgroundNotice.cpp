/*
 * Paints one frame from back to front: the running scene if there is one, a translucent black
 * sheet, then the centred line.
 */
#include "desktop/BackgroundNotice.h"

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

void drawBackgroundNotice(Renderer& renderer) {
    auto* director = Director::getInstance();
    const Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
    const AffineTransform identity = AffineTransform::identity();
    renderer.beginFrame(visible);
    if (Scene* scene = director->getRunningScene()) scene->visit(renderer, identity);
    // Must follow the scene to darken it; alpha 170 of 255 lets about a third of it through.
    renderer.fillRect(identity, visible, Color4B(0, 0, 0, 170));
    TextStyle style;
    style.fontSize = 28;
    style.hAlignment = TextHAlignment::CENTER;
    style.vAlignment = TextVAlignment::CENTER;
    const float lineHeight = 60;
    // The box straddles the middle: with a mid-height of 400 it runs from 370 to 430.
    renderer.drawText(identity, Rect(visible.getMinX(), visible.getMidY() - lineHeight / 2, visible.size.width, lineHeight),
                      kBackgroundNoticeText, style);
    renderer.endFrame();
}
