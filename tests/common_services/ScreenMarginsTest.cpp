/*
 * Runs one table of device frames through CommonUtils and checks the design layout that results:
 * the tall flag, a design size 768 wide and the two margins. Each row calls setDeviceFrame first,
 * because the values read after it depend on the frame.
 */
#include <gtest/gtest.h>

#include "common/CommonUtils.h"
#include "tests/support/Harness.h"

namespace {

class ScreenMarginsTest : public HarnessTest {};

TEST_F(ScreenMarginsTest, TallFramesGetTheTallDesignAndATopMargin) {
    struct Case {
        float width, height;
        bool tall;
        float designHeight;
        float marginTop;   // 90 frame pixels in design points
    };
    // The top margin is 768 / width * 90, so a width of 1080 gives 64 and 1440 gives 48; frames
    // that are not tall get 0.
    const Case cases[] = {
        {1080, 1920, false, 1366, 0},   // ratio 0.5625
        {720, 1280, false, 1366, 0},
        {1000, 1818, false, 1366, 0},   // just above 0.55
        {1080, 2340, true, 1663, 64},   // ratio 0.46
        {1440, 3200, true, 1663, 48},
        {2340, 1080, true, 1663, 768.0f / 2340 * 90},   // landscape, ratio above 1.8
        {1800, 1000, false, 1366, 0},   // exactly 1.8 is not tall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        setDeviceFrame(c.width, c.height);
        EXPECT_EQ(CommonUtils::designiPhoneX(), c.tall);
        EXPECT_EQ(CommonUtils::designSize(), engine::Size(768, c.designHeight));
        EXPECT_NEAR(CommonUtils::designMarginTop(), c.marginTop, 1e-3);
        EXPECT_EQ(CommonUtils::designMarginBottom(), 0);
    }
}

}  // namespace
