/*
 * Checks how the help page turns its string table into a column of labels and how that column
 * scrolls. Keys follow Help_section_0 for a heading and Help_section_1 for a body, and the labels
 * are named Heading0, Body0_0, Body0_1 and so on. Distances are measured between world boxes, so
 * they hold wherever the page is scrolled. One test swaps in a small table, while the layout and
 * drag tests use the real texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tests/ui/UiFixture.h"
#include "ui/HelpLayer.h"

using namespace engine;

namespace {

// open() has to come before line(), which searches the open page's scroll container and gives null
// for a name that is not there.
class HelpLayerTest : public UiFixture {
protected:
    HelpLayer* open() {
        help = HelpLayer::create();
        EXPECT_NE(help, nullptr);
        scene()->addChild(help);
        return help;
    }
    Label* line(const std::string& name) const {
        return help->getScrollView()->getContainer()->getChildByName<Label*>(name);
    }
    static float top(const Node* node) { return worldBox(node).getMaxY(); }
    static float bottom(const Node* node) { return worldBox(node).getMinY(); }

    HelpLayer* help = nullptr;
};

TEST_F(HelpLayerTest, BodiesSplitIntoTheirNonEmptyParagraphs) {
    struct Case {
        const char* body;
        std::vector<std::string> paragraphs;
    };
    // Line breaks separate paragraphs and empty pieces are dropped, so "One\n\nTwo\n" gives two
    // and "\n\n" gives none.
    const Case cases[] = {
        {"One", {"One"}},
        {"One\nTwo", {"One", "Two"}},
        {"One\n\nTwo\n", {"One", "Two"}},
        {"\n\n", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(HelpLayer::paragraphsOf(c.body), c.paragraphs);
    }
}

TEST_F(HelpLayerTest, ParagraphsStackFiveApartUnderTheirHeadingAndMissingKeysShowThemselves) {
    // Only section 0 is defined, so the other nine exercise the fallback. The blank line and the
    // final break in the body must not produce labels of their own.
    useStringTable("<key>Help</key><string>Help</string>"
                   "<key>Help_0_0</key><string>Heading</string>"
                   "<key>Help_0_1</key><string>First paragraph\n\nSecond paragraph\n</string>");
    open();
    EXPECT_EQ(help->contentNode->getChildByName<Label*>("Title")->getString(), "Help");

    Label* heading = line("Heading0");
    Label* first = line("Body0_0");
    Label* second = line("Body0_1");
    // Stops here if a label is absent, since the lines below dereference all three.
    ASSERT_TRUE(heading && first && second);
    EXPECT_EQ(line("Body0_2"), nullptr);
    EXPECT_EQ(first->getString(), "First paragraph");
    EXPECT_EQ(second->getString(), "Second paragraph");
    EXPECT_EQ(heading->getSystemFontSize(), 32);
    EXPECT_EQ(first->getSystemFontSize(), 30);
    EXPECT_EQ(first->getTextColor(), Color4B(51, 51, 51, 255));
    EXPECT_NEAR(bottom(heading) - top(first), 5 + 5, 1e-3);   // the heading's gap, then the paragraph's
    EXPECT_NEAR(bottom(first) - top(second), 5, 1e-3);
    for (Label* label : {heading, first, second}) EXPECT_NEAR(worldBox(label).getMinX(), worldBox(heading).getMinX(), 1e-3);

    // Sections the table lacks show their keys: one line for the heading, one for the body.
    Label* above = second;
    for (int i = 1; i < 10; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_NE(line("Heading" + n), nullptr);
        EXPECT_EQ(line("Heading" + n)->getString(), "Help_" + n + "_0");
        EXPECT_EQ(line("Body" + n + "_0")->getString(), "Help_" + n + "_1");
        EXPECT_EQ(line("Body" + n + "_1"), nullptr);
        // Sections are 20 points apart, counted from the previous body's bottom edge: for section
        // 1 that is the second paragraph of section 0.
        EXPECT_NEAR(bottom(above) - top(line("Heading" + n)), 20, 1e-3);
        above = line("Body" + n + "_0");
    }
}

TEST_F(HelpLayerTest, PageOpensAtItsTopWithTheMarginsAroundTheContent) {
    open();
    ScrollView* page = help->getScrollView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getViewSize(), Size(662, 773));
    EXPECT_EQ(page->getPosition(), Vec2(33, 7));
    EXPECT_EQ(page->getDirection(), ScrollView::Direction::VERTICAL);

    const Node* container = page->getContainer();
    // The last child is taken as the lowest line, which leaves a margin of 10 points below it; the
    // margin above the first heading is 20.
    Node* lastLine = container->getChildren().back();
    EXPECT_NEAR(bottom(lastLine) - worldBox(container).getMinY(), 10, 1e-3);
    EXPECT_NEAR(worldBox(container).getMaxY() - top(line("Heading0")), 20, 1e-3);
    // Scrolled to the top: the first heading hangs 20 points under the view's top edge.
    EXPECT_NEAR(page->getViewRect().getMaxY() - top(line("Heading0")), 20, 1e-3);
    EXPECT_GT(page->getContentSize().height, page->getViewSize().height);   // the real texts need scrolling

    // The English table has every section.
    for (int i = 0; i < 10; ++i) EXPECT_NE(line("Heading" + std::to_string(i))->getString().rfind("Help_", 0), 0u);
}

TEST_F(HelpLayerTest, PageScrollsByDrag) {
    open();
    ScrollView* page = help->getScrollView();
    // The page opens at its top, so the finger moves up to reveal more: from 100 points above the
    // view's bottom edge it travels 300 points in 10 steps. The content follows it, and the
    // offset's y grows.
    const Vec2 start = page->getContentOffset();
    const Rect view = page->getViewRect();
    const Vec2 from(view.getMidX(), view.getMinY() + 100);
    drag(from, from + Vec2(0, 300), 10);
    // The offset is read a second after the drag, so the page must not have sprung back to its top
    // by then.
    advance(1.0);
    EXPECT_GT(page->getContentOffset().y, start.y);
}

}  // namespace
