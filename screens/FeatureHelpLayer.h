#pragma once
// The help of a feature page: headed sections of text from the string table on a scrolling page,
// the popup as tall as its text. The page opens it by itself until the player has closed it once
// (its tutorial step), and again from its help button. The pages differ only in their table.
#include "model/CourseType.h"
#include "ui/PopupLayer.h"

namespace engine {
class Layer;
class ScrollView;
}

struct FeatureHelpTable {
    const char* titleKey;
    int sectionCount;
    // Formats of the section's keys, filled with the section index from 0.
    const char* headingFormat;
    const char* bodyFormat;
    // Set done when the help closes.
    CourseType course;
};

class FeatureHelpLayer : public PopupLayer {
public:
    static constexpr float kTextWidth = 662;
    // Below the text: the title bar and the margins.
    static constexpr float kFrameHeight = 91;

    explicit FeatureHelpLayer(const FeatureHelpTable& table) : table(table) {}

    using PopupLayer::init;
    bool init() override;
    // Marks the tutorial step done first, even while the close is locked; then closes as any popup.
    void closeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent) override;

    // The height of the text band; the popup's content is 91 points taller.
    float textHeight() const { return depth; }
    engine::ScrollView* getScrollView() const { return scrollView; }

private:
    const FeatureHelpTable& table;
    float depth = 0;
    engine::ScrollView* scrollView = nullptr;
};
