// Labels: font choice, measuring, wrapping, content sizes and drawing.
#include <string>

#include "engine/base/Director.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/engine_draw/DrawFixture.h"

using namespace engine;

namespace {

using LabelTest = DrawTest;

// A Latin and a Chinese character are both tried, since different font files serve them. An empty
// file name means that no installed face was found, and tests that need real fonts then skip
// instead of failing.
bool haveFonts() {
    return !text::resolveFace("PingFangSC-Regular", "a").file.empty() &&
           !text::resolveFace("PingFangSC-Regular", "中").file.empty();
}

TEST_F(LabelTest, FamilyNamesMapOntoTheInstalledFaces) {
    if (!haveFonts()) GTEST_SKIP() << "fonts-dejavu-core and fonts-wqy-microhei are not installed";
    struct Case {
        const char* family;
        const char* text;
        const char* file;
    };
    // The family decides between regular and bold for Latin text, while the characters decide
    // whether that face can be used at all. A single character the Latin face lacks moves the
    // whole string to the other face, so a line is never split between two fonts.
    for (Case c :
         {Case{"PingFangSC-Regular", "Level 12", "DejaVuSans.ttf"},
          Case{"PingFangSC-Semibold", "Level 12", "DejaVuSans-Bold.ttf"},
          Case{"Arial-BoldMT", "x", "DejaVuSans-Bold.ttf"}, Case{"PingFangSC-Regular", "第12关", "wqy-microhei.ttc"},
          Case{"PingFangSC-Semibold", "关卡", "wqy-microhei.ttc"}, Case{"", "plain", "DejaVuSans.ttf"},
          // Characters the Latin faces lack go to a face that has them.
          Case{"PingFangSC-Regular", "\uFE65Levels 1-30\uFE64", "wqy-microhei.ttc"},
          Case{"PingFangSC-Semibold", "\uFE65Levels 1-30\uFE64", "wqy-microhei.ttc"}}) {
        std::string file = text::resolveFace(c.family, c.text).file;
        // Only the file name is compared, as the folder depends on the system. If the path has no
        // slash, npos + 1 wraps to 0 and the whole string is used.
        EXPECT_EQ(file.substr(file.find_last_of('/') + 1), c.file) << c.family << " / " << c.text;
    }
}

TEST_F(LabelTest, RealFontsMeasureDifferentlyFromTheApproximation) {
    if (!haveFonts()) GTEST_SKIP() << "fonts not installed";
    Label* narrow = Label::createWithSystemFont("iiii", "PingFangSC-Regular", 30);
    Label* wide = Label::createWithSystemFont("WWWW", "PingFangSC-Regular", 30);
    Label* bold = Label::createWithSystemFont("WWWW", "PingFangSC-Semibold", 30);
    EXPECT_FALSE(narrow->usesApproximateMetric());
    EXPECT_LT(narrow->getContentSize().width, wide->getContentSize().width) << "proportional glyphs";
    EXPECT_GT(bold->getContentSize().width, wide->getContentSize().width);
    EXPECT_GT(narrow->getContentSize().height, 30.0f) << "one line is taller than the font size";
    Label* chinese = Label::createWithSystemFont("关卡", "PingFangSC-Regular", 30);
    // Two glyphs of about 30 points make 60; the tolerance leaves room for the real font's own
    // widths.
    EXPECT_NEAR(chinese->getContentSize().width, 60, 6) << "CJK glyphs are about one em wide";
}

TEST_F(LabelTest, MissingFontsFallBackToTheFixedMetric) {
    FontFace none;  // no file
    // The fixed metric counts 0.55 of the font size for a Latin character and the full size for a
    // Chinese one: 4 × 11 = 44 here and 40 + 11 = 51 in the next check. A line is 1.2 times the
    // font size high.
    EXPECT_FLOAT_EQ(text::lineWidth(none, 20, "abcd"), 4 * 0.55f * 20);
    EXPECT_FLOAT_EQ(text::lineWidth(none, 20, "关卡x"), 2 * 20 + 0.55f * 20);
    EXPECT_FLOAT_EQ(text::lineHeight(none, 20), 24);
    // This face names a file that cannot be opened, which must end in the same metric as having no
    // file: 2 × 0.55 × 10 = 11.
    FontFace broken{"/nonexistent/font.ttf", false};
    EXPECT_FLOAT_EQ(text::lineWidth(broken, 10, "ab"), 11);
    // Without installed fonts there is no system face to fall back to, so the second half lets the
    // check pass on such a machine.
    EXPECT_TRUE(text::resolveFace("fonts/none.ttf", "x").file.find("DejaVu") != std::string::npos || !haveFonts())
        << "a font file that is not found falls back to the system faces";
}

TEST_F(LabelTest, WrappingBreaksAtSpacesThenInsideWordsAndAtNewlines) {
    FontFace none;  // fixed metric: 11 points a Latin character at size 20, so 5 fit in 56
    struct Case {
        const char* text;
        float width;
        bool anywhere;
        std::vector<std::string> lines;
    };
    // A width of 0 means no limit, so only newlines break the text. At 90, "one two" takes 77
    // points and fits, while the full text needs 143. Breaking anywhere fills the line first, so
    // five characters give "one t". Two Chinese characters take 40 of 50 points and a third would
    // need 60. An empty line between newlines is kept, but an empty text has no lines at all.
    const Case cases[] = {
        {"one two three", 0, false, {"one two three"}},
        {"one two three", 90, false, {"one two", "three"}},
        {"one two three", 56, false, {"one", "two", "three"}},
        {"abcdefghij", 56, false, {"abcde", "fghij"}},
        {"ab cdefghijkl", 56, false, {"ab", "cdefg", "hijkl"}},
        {"one two", 56, true, {"one t", "wo"}},
        {"a\n\nb", 0, false, {"a", "", "b"}},
        {"关卡关卡关卡", 50, false, {"关卡", "关卡", "关卡"}},
        {"", 50, false, {}},
    };
    for (const Case& c : cases) {
        TextLayout layout = layoutText(c.text, none, 20, c.width, c.anywhere);
        EXPECT_EQ(layout.lines, c.lines) << c.text << " in " << c.width;
        for (float w : layout.widths) {
            // The bound is checked only for a real limit, since a width of 0 would fail every
            // line.
            if (c.width > 0) {
                EXPECT_LE(w, c.width) << c.text;
            }
        }
    }
}

TEST_F(LabelTest, ContentSizeFollowsDimensionsTextAndOutline) {
    Label* free = Label::createWithSystemFont("Hello", "PingFangSC-Regular", 24);
    // This refers to the label's own layout, so it is read before the label is changed further
    // down.
    const TextLayout& layout = free->getLayout();
    EXPECT_EQ(free->getContentSize(), Size(layout.widths[0], layout.lineHeight));

    Label* boxed = Label::createWithSystemFont("Hello", "PingFangSC-Regular", 24, Size(300, 80), TextHAlignment::CENTER,
                                               TextVAlignment::CENTER);
    EXPECT_EQ(boxed->getContentSize(), Size(300, 80));

    // A height of 0 lets the label grow: the width stays at 120 and the height is the number of
    // lines times the line height.
    Label* grown =
        Label::createWithSystemFont("a long line of words that has to wrap", "PingFangSC-Regular", 24, Size(120, 0));
    EXPECT_GT(grown->getStringNumLines(), 1);
    EXPECT_EQ(grown->getContentSize(), Size(120, grown->getLayout().lineHeight * grown->getStringNumLines()));

    // The size is copied because the label changes next. An outline of 2 adds 2 points on each
    // side, so 4 to the width and 4 to the height, and these remain when the text is empty.
    Size before = free->getContentSize();
    free->enableOutline(Color4B::BLACK, 2);
    EXPECT_EQ(free->getContentSize(), Size(before.width + 4, before.height + 4));

    free->setString("");
    EXPECT_EQ(free->getContentSize(), Size(4, 4)) << "only the outline is left";
    free->setString("Hello Hello");
    EXPECT_GT(free->getContentSize().width, before.width + 4);
}

TEST_F(LabelTest, SystemLabelsDrawTheirLinesWithTheTintedStyle) {
    // A width of 70 is too narrow for the text on one line, so the logged text contains a line
    // break.
    Label* label = Label::createWithSystemFont("one two three", "PingFangSC-Regular", 20, Size(70, 0),
                                               TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    label->setTextColor(Color4B(200, 100, 50, 255));
    label->setColor(Color3B(255, 0, 255));
    label->setOpacity(51);
    label->enableOutline(Color4B(0, 0, 255, 255), 1);
    scene()->addChild(label);
    auto texts = drawScene().of("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rect, Rect(Vec2::ZERO, label->getContentSize()));
    EXPECT_EQ(texts[0].name, label->getLayout().joined());
    EXPECT_NE(texts[0].name.find('\n'), std::string::npos);
    // Text colour and node colour multiply per channel: the green of 100 is cancelled by 0, while
    // red and blue pass unchanged through 255. Alpha is 255 scaled by the opacity of 51.
    EXPECT_EQ(texts[0].style.color, Color4B(200, 0, 50, 51));
    EXPECT_EQ(texts[0].style.outlineSize, 1);
    EXPECT_EQ(texts[0].style.hAlignment, TextHAlignment::RIGHT);
    EXPECT_EQ(texts[0].style.vAlignment, TextVAlignment::BOTTOM);
    label->setString("");
    EXPECT_TRUE(drawScene().of("text").empty());
}

TEST_F(LabelTest, CharMapLabelsDrawOneCellPerCharacter) {
    writeFile("digits.png", pngHeader(220, 56));  // 11 cells of 20 × 28 in two rows: "/0123456789" …
    Label* label = Label::createWithCharMap("digits.png", 20, 28, '/');
    // A cell's index is the distance of its character from the start character: '/' is 0, '1' is 2
    // and '0' is 1, so the source x values are 0, 40 and 20. The target cells simply follow one
    // another.
    label->setString("/10");
    EXPECT_EQ(label->getContentSize(), Size(60, 28));
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene()->addChild(label);
    auto images = drawScene().of("image");
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].source, Rect(0, 0, 20, 28));
    EXPECT_EQ(images[1].source, Rect(40, 0, 20, 28));
    EXPECT_EQ(images[2].source, Rect(20, 0, 20, 28));
    EXPECT_EQ(images[2].rect, Rect(40, 0, 20, 28));

    // With 11 cells in a row, index 18 is column 7 of the second row, so x = 7 × 20 = 140 and y =
    // 28.
    label->setString("A");  // 'A' − '/' = 18: the second row's eighth cell
    auto second = drawScene().of("image");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].source, Rect(140, 28, 20, 28));

    // The picture does not exist, so the size comes from the cell size given: two characters of 22
    // make 44, and three make 66.
    TextAtlas* atlas = TextAtlas::create("12", "missing-digits.png", 22, 32, "0");
    EXPECT_EQ(atlas->getContentSize(), Size(44, 32));
    atlas->setString("123");
    EXPECT_EQ(atlas->getContentSize(), Size(66, 32));
    scene()->addChild(atlas);
    auto fallback = drawScene();
    EXPECT_TRUE(fallback.of("placeholder").empty()) << "a missing character map draws no blank bar";
    auto texts = fallback.of("text");
    ASSERT_EQ(texts.size(), 1u) << "the number is written in the fallback font instead";
    EXPECT_EQ(texts[0].name, "123");
    EXPECT_EQ(texts[0].rect.size, Size(66, 32));
    EXPECT_EQ(LabelAtlas::create("7", "digits.png", 20, 28, '0')->getContentSize(), Size(20, 28));
}

TEST_F(LabelTest, CharMapCellsAreGivenInPixelsOfThePicture) {
    // An "fhd" digit sheet at content scale 2: cells of 24 × 35 points are 48 × 70 pixels.
    writeFile("digits-fhd.png", pngHeader(480, 70));
    // The scale is set before the label is created and measured, because it converts the cell's
    // pixels to points.
    Director::getInstance()->setContentScaleFactor(2);
    Label* label = Label::createWithCharMap("digits-fhd.png", 24 * 2, 35 * 2, '0');
    label->setString("907");
    EXPECT_EQ(label->getContentSize(), Size(72, 35)) << "three cells, in points";
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene()->addChild(label);
    auto images = drawScene().of("image");
    ASSERT_EQ(images.size(), 3u);
    // The source is in pixels and the target in points: '9' is cell 9 of 48 pixels, while the
    // third character is drawn at 2 × 24 = 48 points.
    EXPECT_EQ(images[0].source, Rect(9 * 48, 0, 48, 70));
    EXPECT_EQ(images[1].source, Rect(0, 0, 48, 70));
    EXPECT_EQ(images[2].source, Rect(7 * 48, 0, 48, 70));
    EXPECT_EQ(images[2].rect, Rect(48, 0, 24, 35));

    // A missing sheet follows the same conversion: 94 pixels are 47 points, so two characters are
    // 94 points wide and 140 / 2 = 70 high.
    TextAtlas* bonus = TextAtlas::create("/5", "start-attribute-digit.png", 47 * 2, 70 * 2, "/");
    EXPECT_EQ(bonus->getContentSize(), Size(94, 70));
}

}  // namespace
