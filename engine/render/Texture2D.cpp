/*
 * Keeps a picture's name, path and pixel size, and defines the conversion between pixels and
 * points at the director's scale.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Director.h"

namespace engine {

namespace {
float contentScale() {
    float scale = Director::getInstance()->getContentScaleFactor();
    // A scale of zero or less counts as 1, so pointsFromPixels never divides by zero. At scale 2,
    // 100 pixels are 50 points.
    return scale > 0 ? scale : 1.0f;
}
}  // namespace

float pointsFromPixels(float pixels) { return pixels / contentScale(); }
float pixelsFromPoints(float points) { return points * contentScale(); }

Texture2D* Texture2D::create(const std::string& file, const std::string& fullPath, PixelSize pixels) {
    return createAutoreleased<Texture2D>(file, fullPath, pixels);
}

bool Texture2D::init(const std::string& file, const std::string& fullPath, PixelSize pixels) {
    _file = file;
    _fullPath = fullPath;
    _pixels = pixels;
    // A picture without area makes init fail.
    return pixels.width > 0 && pixels.height > 0;
}

Size Texture2D::getContentSize() const {
    return Size(pointsFromPixels(float(_pixels.width)), pointsFromPixels(float(_pixels.height)));
}

}  // namespace engine
