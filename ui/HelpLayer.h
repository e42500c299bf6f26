#pragma once
// The help popup: ten headed sections from the string table on a vertically scrolling page that
// opens at its top.
#include <string>
#include <vector>

#include "ui/PopupLayer.h"

namespace engine {
class Node;
class ScrollView;
}

class HelpLayer : public PopupLayer {
public:
    static constexpr float kHeight = 864;
    static constexpr int kSectionCount = 10;

    // Constructed, initialised and autoreleased; null when the popup cannot be built.
    static HelpLayer* create();
    using PopupLayer::init;
    bool init();

    engine::ScrollView* getScrollView() const { return scrollView; }

    // The paragraphs of a body text: the pieces between line breaks, empty ones left out.
    static std::vector<std::string> paragraphsOf(const std::string& body);
    // A help text line: a label 662 points wide in the help's font and colour, its middle-left
    // corner at (0, -(top + height / 2)), so its top edge is `top` points below the container's
    // origin; answers its height.
    static float addTextLine(engine::Node* container, const std::string& text, float fontSize, float top,
                             const std::string& name);

private:
    engine::ScrollView* scrollView = nullptr;   // in contentNode
};
