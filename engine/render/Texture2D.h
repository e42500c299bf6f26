#pragma once
// A picture file known by its size. Pixels are not decoded here: the renderer draws the file.
// Sizes in points are pixels ÷ the content scale factor.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/ImageSize.h"

namespace engine {

class Texture2D : public Ref {
public:
    static Texture2D* create(const std::string& file, const std::string& fullPath, PixelSize pixels);
    bool init(const std::string& file, const std::string& fullPath, PixelSize pixels);

    const std::string& getFileName() const { return _file; }   // the name it was asked for
    const std::string& getPath() const { return _fullPath; }
    int getPixelsWide() const { return _pixels.width; }
    int getPixelsHigh() const { return _pixels.height; }
    Size getContentSizeInPixels() const { return Size(float(_pixels.width), float(_pixels.height)); }
    Size getContentSize() const;

private:
    std::string _file;
    std::string _fullPath;
    PixelSize _pixels;
};

// Points from pixels at the director's current content scale.
float pointsFromPixels(float pixels);
float pixelsFromPoints(float points);

}  // namespace engine
