#pragma once
// An off-screen picture of a subtree drawn once: `render(node)` keeps what the node and its
// children draw at that moment (node coordinates = the texture's, origin at its bottom-left), and
// the texture's sprite shows it, centred on the render texture's position, with the sprite's own
// opacity applied.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    bool init(int width, int height);

    // Forgets what was drawn and fills the texture with one colour (transparent clears to nothing).
    void clear(const Color4B& color);
    // Draws `node` (with its children) into the texture, over what is there.
    void render(Node* node);
    Sprite* getSprite() const { return _sprite.get(); }

private:
    class TextureSprite;
    RefPtr<Sprite> _sprite;
    std::shared_ptr<RecordingRenderer> _record;
};

}  // namespace engine
