#include "level/scene/HudLabels.h"

#include "common/CommonUtils.h"
#include "engine/base/Director.h"

using namespace engine;

namespace hud_labels {

Label* text(const std::string& text, SystemFontWeight weight, float size, const Color4B& colour) {
    Label* label = Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, weight), size);
    label->setTextColor(colour);
    return label;
}

Label* digits(const std::string& text, const std::string& sheet, int cellWidth, int cellHeight) {
    // Atlas cells are counted in pixels of the picture, which is drawn at the content scale.
    const float scale = Director::getInstance()->getContentScaleFactor();
    return LabelAtlas::create(text, sheet, static_cast<int>(cellWidth * scale), static_cast<int>(cellHeight * scale), '0');
}

}  // namespace hud_labels
