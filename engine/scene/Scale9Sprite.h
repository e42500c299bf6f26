#pragma once
// A nine-slice picture: the corners keep their size, the edges stretch along one axis and the
// centre along both, so the picture takes any preferred size. The cap insets are the centre
// rectangle in points, from the picture's top-left corner (a zero rectangle: the middle third).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& imageFile, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    bool init() override;

    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    void setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }
    const Rect& getCapInsets() const { return _capInsets; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The picture's own size in points.
    Size getOriginalSize() const;
    bool isPlaceholder() const { return _frame && _frame->isPlaceholder(); }

    // The nine pieces as (source in points from the top-left, destination in content
    // coordinates), empty pieces left out.
    struct Piece {
        Rect source;
        Rect dest;
    };
    std::vector<Piece> pieces() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
};

}  // namespace engine
