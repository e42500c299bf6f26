/*
 * Checks how the design area of 768 x 1366 is mapped onto device frames of several shapes, and how
 * the static view defaults are set, used and restored. The fixture's harness supplies the director
 * and view, and the tests change the frame or the scale and read the sizes back through them.
 */
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

class GLViewTest : public HarnessTest {};

TEST_F(GLViewTest, FixedHeightShowsTheWholeDesignHeightCentredHorizontally) {
    struct Case {
        float frameWidth, frameHeight;
        float visibleWidth;   // frameWidth / (frameHeight / 1366)
    };
    // For 1080 x 2340 the scale is 2340 / 1366 = 1.713, so 630.46 points are visible and the
    // origin lies at (768 - 630.46) / 2 = 68.77. The third frame has the proportions of the first
    // and so the same visible width.
    const Case cases[] = {{1080, 1920, 768.375f}, {1080, 2340, 630.4615f}, {720, 1280, 768.375f}};
    for (const Case& c : cases) {
        setDeviceFrame(c.frameWidth, c.frameHeight);
        Director* director = Director::getInstance();
        SCOPED_TRACE(std::to_string(c.frameWidth) + "x" + std::to_string(c.frameHeight));
        EXPECT_EQ(director->getWinSize(), Size(768, 1366));
        EXPECT_EQ(director->getOpenGLView()->getFrameSize(), Size(c.frameWidth, c.frameHeight));
        EXPECT_NEAR(director->getVisibleSize().width, c.visibleWidth, 1e-3);
        EXPECT_FLOAT_EQ(director->getVisibleSize().height, 1366);
        EXPECT_NEAR(director->getVisibleOrigin().x, (768 - c.visibleWidth) / 2, 1e-3);
        EXPECT_FLOAT_EQ(director->getVisibleOrigin().y, 0);
        EXPECT_FLOAT_EQ(director->getOpenGLView()->getScaleY(), c.frameHeight / 1366);
    }
}

TEST_F(GLViewTest, WindowSizeInPixelsIsTheDesignSizeAtTheContentScale) {
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getWinSizeInPixels(), Size(768, 1366));
    director->setContentScaleFactor(2);
    EXPECT_EQ(director->getWinSizeInPixels(), Size(1536, 2732));
    // The tall-screen top margin, "window pixels / frame pixels x 90 / content scale", is then 90
    // frame pixels across the design width: 768 / 1080 x 90 points.
    const float margin = director->getWinSizeInPixels().width / director->getOpenGLView()->getFrameSize().width *
                         90 / director->getContentScaleFactor();
    // With the numbers above: 1536 / 1080 x 90 / 2 = 64. The content scale cancels out.
    EXPECT_NEAR(margin, 64, 1e-3);
}

TEST_F(GLViewTest, DefaultFrameAndContextAttributesAreSetBeforeCreation) {
    EXPECT_EQ(GLView::create("a")->getFrameSize(), Size(1080, 1920));
    // The defaults are static and read when a view is created, so they must be set before the next
    // create().
    GLView::setDefaultFrameSize(Size(720, 1280));
    GLContextAttrs attrs;
    attrs.depthBits = 16;
    GLView::setGLContextAttrs(attrs);
    EXPECT_EQ(GLView::create("b")->getFrameSize(), Size(720, 1280));
    EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 16);
    // Resetting the director restores the static defaults as well, so values set here do not leak
    // into other tests.
    Director::reset();
    EXPECT_EQ(GLView::getDefaultFrameSize(), Size(1080, 1920));
    EXPECT_EQ(GLView::getGLContextAttrs().stencilBits, 8);
    EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 24);
}

}  // namespace
