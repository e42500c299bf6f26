/*
 * Lays out a long text in two passes. A running offset counts downwards from the container's
 * origin while headings and paragraphs are added, each line reporting its measured height so that
 * the next can go below it. Only then is the total height known, and every line is lifted by it.
 * The popup base has to be initialised first, because it supplies the node that the finished
 * scroll view is added to.
 */
#include "ui/HelpLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

constexpr float kWidth = PopupLayer::kContentWidth;
// With the 728-point panel this gives a view of 662 by 773: 33 points stay free on either side, 7
// below, and the top 84 are left to the title.
const Size kViewSize(kWidth - 66, HelpLayer::kHeight - 84 - 7);
const Vec2 kViewOrigin(33, 7);
constexpr float kHeadingFontSize = 32;
constexpr float kBodyFontSize = 30;
const Color4B kTextColor(51, 51, 51, 255);
constexpr float kTopMargin = 20;
constexpr float kBottomMargin = 10;
constexpr float kHeadingGap = 5;
constexpr float kParagraphGap = 5;

}  // namespace

HelpLayer* HelpLayer::create() { return createAutoreleased<HelpLayer>(); }

std::vector<std::string> HelpLayer::paragraphsOf(const std::string& body) {
    std::vector<std::string> paragraphs;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('\n', start);
        // Treating the end of the text as a last break pushes start past size(), which ends the
        // loop. "a", two breaks and "b" give two paragraphs; an empty text gives none.
        if (end == std::string::npos) end = body.size();
        if (end > start) paragraphs.push_back(body.substr(start, end - start));
        start = end + 1;
    }
    return paragraphs;
}

float HelpLayer::addTextLine(Node* container, const std::string& text, float fontSize, float top, const std::string& name) {
    auto* label = Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, FontRegular), fontSize,
                                              Size(kViewSize.width, 0));
    label->setTextColor(kTextColor);
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    const float height = label->getContentSize().height;
    label->setPosition(0, -(top + height / 2));
    label->setName(name);
    container->addChild(label);
    return height;
}

bool HelpLayer::init() {
    LocalLanguage* language = LocalLanguage::getInstance();
    if (!PopupLayer::init(language->localizedString("Help"), kHeight, true)) return false;

    Layer* container = Layer::create();
    float offset = 0;
    for (int i = 0; i < kSectionCount; ++i) {
        // With a heading 40 points high, the first section's heading starts at 20 and its first
        // paragraph at 70 (20 + 40 + 5 + 5).
        offset += kTopMargin;
        offset += addTextLine(container, language->localizedString(engine::format("Help_%d_0", i)), kHeadingFontSize,
                              offset, engine::format("Heading%d", i));
        offset += kHeadingGap;
        int piece = 0;
        for (const std::string& paragraph : paragraphsOf(language->localizedString(engine::format("Help_%d_1", i)))) {
            offset += kParagraphGap;
            offset += addTextLine(container, paragraph, kBodyFontSize, offset, engine::format("Body%d_%d", i, piece++));
        }
    }
    // The lines hang below the origin; lift them so the content spans 0 to its height.
    const float contentHeight = offset + kBottomMargin;
    for (Node* line : container->getChildren()) line->setPositionY(line->getPositionY() + contentHeight);

    scrollView = ScrollView::create(kViewSize, container);
    scrollView->setDirection(ScrollView::Direction::VERTICAL);
    scrollView->setContentSize(Size(kViewSize.width, contentHeight));
    // Comes after the content size, since the offset that shows the top depends on the content's
    // height.
    scrollView->setContentOffset(scrollView->minContainerOffset(), false);
    scrollView->setPosition(kViewOrigin);
    scrollView->setName("Page");
    contentNode->addChild(scrollView);
    return true;
}
