/*
 * Lays out headed text sections from a table and wraps them in a scrolling popup. The text is
 * measured before the popup is initialised, because the popup's height follows from it. depth is
 * the running distance from the top while lines are added and ends as the height of the whole
 * text.
 */
#include "screens/FeatureHelpLayer.h"

#include "common/LocalLanguage.h"
#include "engine/core/Format.h"
#include "engine/ui/ScrollView.h"
#include "model/Course.h"
#include "ui/HelpLayer.h"

using namespace engine;

namespace {

constexpr float kTopMargin = 20;
constexpr float kHeadingFontSize = 32;
constexpr float kHeadingGap = 5;
constexpr float kBodyFontSize = 30;
constexpr float kParagraphGap = 5;
constexpr float kSectionGap = 20;
// Below the last line: the panel's round corners start this far above its bottom edge.
constexpr float kBottomMargin = 40;
const Vec2 kViewOrigin(33, 7);

}  // namespace

bool FeatureHelpLayer::init() {
    const LocalLanguage* language = LocalLanguage::getInstance();
    Layer* text = Layer::create();
    // Set by assignment, so the sum starts from the top margin and not from whatever the member
    // held.
    depth = kTopMargin;
    for (int i = 0; i < table.sectionCount; ++i) {
        const std::string heading = language->localizedString(format(table.headingFormat, i));
        // addTextLine's result is added as the height the line took up.
        depth += HelpLayer::addTextLine(text, heading, kHeadingFontSize, depth, format("Heading%d", i)) + kHeadingGap;
        int piece = 0;
        for (const std::string& line : HelpLayer::paragraphsOf(language->localizedString(format(table.bodyFormat, i))))
            depth += kParagraphGap + HelpLayer::addTextLine(text, line, kBodyFontSize, depth + kParagraphGap,
                                                            format("Body%d_%d", i, piece++));
        depth += kSectionGap;
    }
    depth += kBottomMargin;
    // The lines hang below the origin; lift them so the text fills 0 to its depth.
    for (Node* line : text->getChildren()) line->setPositionY(line->getPositionY() + depth);

    // contentNode is used just after this call, and depth must be final before it.
    if (!PopupLayer::init(language->localizedString(table.titleKey), depth + kFrameHeight, true)) return false;
    scrollView = ScrollView::create(Size(kTextWidth, depth), text);
    scrollView->setDirection(ScrollView::Direction::VERTICAL);
    scrollView->setContentSize(Size(kTextWidth, depth));
    scrollView->setContentOffset(scrollView->minContainerOffset(), false);
    scrollView->setPosition(kViewOrigin);
    scrollView->setName("Page");
    contentNode->addChild(scrollView);
    return true;
}

void FeatureHelpLayer::closeBtnTouchUpInside(Ref* sender, Control::EventType controlEvent) {
    Course::setCourseOver(table.course);
    PopupLayer::closeBtnTouchUpInside(sender, controlEvent);
}
