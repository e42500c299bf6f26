#pragma once
// Text nodes: system-font labels (measured as TextMetrics says; wrapped to the dimensions' width
// when one is set) and character-map labels (one fixed cell of a picture per character).
//
// Content size: a system-font label with dimensions takes them (a zero height becomes the text's
// height); without, the text's size; an outline widens both by twice its width. A character-map
// label's cells are given in pixels of its picture (the callers scale point sizes by the content
// scale), so it is (characters × cell width) × cell height ÷ the content scale factor in points.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // A font file of the asset folder ("fonts/x.ttf"); measured like a system font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // Cells of itemWidth × itemHeight pixels, left to right then top to bottom, from `startChar`.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);
    bool init() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    bool isCharMap() const { return !_charMapFile.empty(); }

    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return _style.fontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _style.fontSize; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { _style.hAlignment = h; }
    void setVerticalAlignment(TextVAlignment v) { _style.vAlignment = v; }
    TextHAlignment getHorizontalAlignment() const { return _style.hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _style.vAlignment; }
    void setTextColor(const Color4B& color) { _style.color = color; }
    const Color4B& getTextColor() const { return _style.color; }
    void enableOutline(const Color4B& color, int width);
    void disableOutline() { enableOutline(_style.outlineColor, 0); }
    int getOutlineSize() const { return _style.outlineSize; }
    // Lets lines break between any two characters, not only at spaces.
    void setLineBreakWithoutSpace(bool breakAnywhere);

    // The laid-out lines (system font).
    const TextLayout& getLayout() const { return _layout; }
    int getStringNumLines() const { return static_cast<int>(_layout.lines.size()); }
    bool usesApproximateMetric() const { return _face.file.empty(); }
    // The style drawText gets: the text colour tinted by the displayed colour and opacity.
    TextStyle getDrawStyle() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    bool initCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);
    void relayout();
    void drawCharMap(Renderer& renderer, const AffineTransform& nodeToWorld);

    std::string _text;
    TextStyle _style;
    Size _dimensions;
    bool _breakWithoutSpace = false;
    FontFace _face;
    TextLayout _layout;

    std::string _charMapFile;
    int _itemWidth = 0, _itemHeight = 0, _startChar = 0;   // cells in pixels
    RefPtr<Texture2D> _charMapTexture;                        // once found, kept for every draw
};

// A character-map label built in one call.
class LabelAtlas : public Label {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startChar);
    using Label::init;
    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);
};

// The character-map label of loaded node trees; its first character is given as text ("/", "0").
class TextAtlas : public LabelAtlas {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap);
    bool init() override;
    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
};

}  // namespace engine
