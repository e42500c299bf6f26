/*
 * Plain arithmetic on sizes handed in, touching no nodes.
 */
#include "model/GetPropsLayout.h"

namespace get_props_layout {

namespace {
constexpr float kDesignPictureY = 760;
constexpr float kDesignHeight = 1366;
constexpr float kMinUsualRatio = 0.55f;
constexpr float kMaxUsualRatio = 1.8f;
constexpr float kLabelGap = 10;
}  // namespace

engine::Size popBadgeSize(float pictureWidth, float labelWidth) {
    return engine::Size(pictureWidth + labelWidth + kPopPadding, kPopHeight);
}

float fullPictureY(const engine::Size& framePixels, float layerHeight) {
    // Guards the division: a frame of zero height takes the proportional path below.
    if (framePixels.height > 0) {
        const float ratio = framePixels.width / framePixels.height;
        if (ratio >= kMinUsualRatio && ratio <= kMaxUsualRatio) return kDesignPictureY;
    }
    // A 1000 by 2000 frame has ratio 0.5, so a layer 1600 high puts the picture at about 890.
    return layerHeight / kDesignHeight * kDesignPictureY;
}

engine::Vec2 fullLabelPosition(const engine::Vec2& picture, float pictureHeight, float labelHeight) {
    return engine::Vec2(picture.x, picture.y - (pictureHeight / 2 + labelHeight / 2 + kLabelGap));
}

}  // namespace get_props_layout
