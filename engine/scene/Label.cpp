/*
 * Turns text into a sized node that can draw itself, in one of two modes: a non-empty _charMapFile
 * selects cells cut from a picture, an empty one selects lines of a system font. Changes that
 * affect size or line breaks end in relayout, which stores the layout and sets the content size.
 * Drawing then uses that stored result and mixes in the displayed colour and opacity, so a tint or
 * fade needs no new layout. The atlas classes at the end reuse the character-map mode and differ
 * in how they are set up.
 */
#include "engine/scene/Label.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

// --- Label -----------------------------------------------------------------------------------

Label* Label::create() { return createAutoreleased<Label>(); }

// Writes the fields directly and lays out once at the end, where the setters would lay out after
// each change. The dimensions are stored unclamped, but relayout treats zero or less as not set.
Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    label->_style.fontName = font;
    label->_style.fontSize = fontSize;
    label->_style.hAlignment = hAlignment;
    label->_style.vAlignment = vAlignment;
    label->_dimensions = dimensions;
    label->_text = text;
    label->relayout();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    // The file path travels as the font name, and relayout hands it to resolveFace like any other
    // name.
    return createWithSystemFont(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar) {
    Label* label = create();
    label->initCharMap(charMapFile, itemWidth, itemHeight, startChar);
    return label;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Nodes added to the label fade along with it.
    setCascadeOpacityEnabled(true);
    return true;
}

bool Label::initCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar) {
    _charMapFile = charMapFile;
    // Drops the picture of the previous file, so the next drawCharMap fetches the new one.
    _charMapTexture.reset();
    // A negative cell size becomes 0, which drawCharMap answers with a placeholder.
    _itemWidth = std::max(0, itemWidth);
    _itemHeight = std::max(0, itemHeight);
    _startChar = startChar;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    relayout();
}

void Label::setSystemFontName(const std::string& font) {
    _style.fontName = font;
    relayout();
}

void Label::setSystemFontSize(float size) {
    _style.fontSize = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    relayout();
}

// Needs no relayout: alignment changes neither line breaks nor size, and draw reads it from the
// style.
void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _style.hAlignment = h;
    _style.vAlignment = v;
}

void Label::enableOutline(const Color4B& color, int width) {
    _style.outlineColor = color;
    // A width of 0 turns the outline off. The relayout is needed because the outline takes room
    // from the wrap width and adds to an unset dimension.
    _style.outlineSize = std::max(0, width);
    relayout();
}

void Label::setLineBreakWithoutSpace(bool breakAnywhere) {
    _breakWithoutSpace = breakAnywhere;
    relayout();
}

void Label::relayout() {
    if (isCharMap()) {
        // One byte of text is one cell, as in drawCharMap. Three bytes of 20-pixel cells at a
        // content scale of 2 give a width of 30 points.
        float count = static_cast<float>(_text.size());
        setContentSize(Size(count * pointsFromPixels(float(_itemWidth)),
                            _text.empty() ? 0.0f : pointsFromPixels(float(_itemHeight))));
        return;
    }
    _face = text::resolveFace(_style.fontName, _text);
    float outline = 2.0f * static_cast<float>(_style.outlineSize);
    // The outline's room on both sides comes off the wrap width: 100 wide with an outline of 2
    // wraps at 96. The lower limit of 1 keeps a thick outline from reaching 0, which stands for no
    // width set.
    float wrapWidth = _dimensions.width > 0 ? std::max(1.0f, _dimensions.width - outline) : 0;
    _layout = layoutText(_text, _face, _style.fontSize, wrapWidth, _breakWithoutSpace);
    Size textSize = _layout.textSize();
    // Width and height are decided separately. Text of 80 × 20 with an outline of 2 becomes 84 ×
    // 24, or 100 × 24 when only a width of 100 is set.
    Size size(_dimensions.width > 0 ? _dimensions.width : textSize.width + outline,
              _dimensions.height > 0 ? _dimensions.height : textSize.height + outline);
    setContentSize(size);
}

TextStyle Label::getDrawStyle() const {
    TextStyle style = _style;
    const Color3B& tint = getDisplayedColor();
    // The products are computed as int, so they don't overflow a byte, and the division rounds
    // down: 200 tinted by 128 gives 100.
    style.color = Color4B(uint8_t(style.color.r * tint.r / 255), uint8_t(style.color.g * tint.g / 255),
                          uint8_t(style.color.b * tint.b / 255),
                          uint8_t(style.color.a * getDisplayedOpacity() / 255));
    // The outline keeps its own colour and takes on just the opacity.
    style.outlineColor.a = uint8_t(style.outlineColor.a * getDisplayedOpacity() / 255);
    return style;
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_text.empty() || getDisplayedOpacity() == 0) return;
    if (isCharMap()) {
        drawCharMap(renderer, nodeToWorld);
        return;
    }
    renderer.drawText(nodeToWorld, Rect(Vec2::ZERO, _contentSize), _layout.joined(), getDrawStyle());
}

void Label::drawCharMap(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    // Loaded at the first draw. While the pointer stays null, later draws ask the cache again.
    if (!_charMapTexture) _charMapTexture = TextureCache::getInstance()->addImage(_charMapFile);
    Texture2D* picture = _charMapTexture.get();
    // Besides a missing picture, this keeps zero cell sizes away from the divisions below.
    if (!picture || _itemWidth <= 0 || _itemHeight <= 0) {
        renderer.drawPlaceholder(nodeToWorld, Rect(Vec2::ZERO, _contentSize), _charMapFile, tint, false);
        return;
    }
    float cellW = float(_itemWidth), cellH = float(_itemHeight);
    float pointsW = pointsFromPixels(cellW), pointsH = pointsFromPixels(cellH);
    // Partial cells at the edge are dropped, but at least one column remains, so the modulo below
    // can't divide by zero.
    int columns = std::max(1, picture->getPixelsWide() / _itemWidth);
    int rows = std::max(1, picture->getPixelsHigh() / _itemHeight);
    for (size_t i = 0; i < _text.size(); ++i) {
        // The cast keeps bytes above 127 positive. With a start of 48, the character "3" (51) has
        // index 3; index 13 in a map of 10 columns is column 3 of the second row.
        int index = static_cast<unsigned char>(_text[i]) - _startChar;
        if (index < 0 || index >= columns * rows) continue;   // not in the map: an empty cell
        Rect source(float(index % columns) * cellW, float(index / columns) * cellH, cellW, cellH);
        Rect dest(float(i) * pointsW, 0, pointsW, pointsH);
        renderer.drawImage(nodeToWorld, dest, _charMapFile, source, tint, false, false, false);
    }
}

// --- LabelAtlas / TextAtlas ------------------------------------------------------------------

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    return createAutoreleased<LabelAtlas>(text, charMapFile, itemWidth, itemHeight, startChar);
}

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      int startChar) {
    if (!Label::init()) return false;
    // The map comes before the text, so that setString lays out cells and not font lines. An empty
    // text makes setString return early, but initCharMap has already set the size.
    initCharMap(charMapFile, itemWidth, itemHeight, startChar);
    setString(text);
    return true;
}

TextAtlas* TextAtlas::create() { return createAutoreleased<TextAtlas>(); }

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap) {
    TextAtlas* atlas = create();
    atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return atlas;
}

bool TextAtlas::init() { return Label::init(); }

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            const std::string& startCharMap) {
    // Just the first byte counts: "0" gives 48, an empty text gives 0.
    int start = startCharMap.empty() ? 0 : static_cast<unsigned char>(startCharMap[0]);
    initCharMap(charMapFile, itemWidth, itemHeight, start);
    setString(text);
}

}  // namespace engine
