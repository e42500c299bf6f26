// The screen geometry the launch sets up on devices of different shapes, and where the splash puts
// its pictures on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppStart.h"
#include "app/LoadingScene.h"
#include "common/CommonUtils.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "tests/app/AppFixture.h"

using namespace engine;

namespace {

struct Device {
    float width, height;                       // pixels
    float designHeight;
    std::string pictureFolder;
    float contentScale;
};

void PrintTo(const Device& device, std::ostream* out) { *out << device.width << "x" << device.height; }

class LaunchGeometryTest : public AppFixture, public ::testing::WithParamInterface<Device> {};

TEST_P(LaunchGeometryTest, DesignSearchPathsScaleAndSplashLayout) {
    const Device device = GetParam();
    setDeviceFrame(device.width, device.height);
    // A scale the launch must leave alone on a narrow frame.
    Director::getInstance()->setContentScaleFactor(1.25f);
    launch(true);
    frames(1);

    GLView* view = Director::getInstance()->getOpenGLView();
    EXPECT_EQ(view->getDesignResolutionSize(), Size(768, device.designHeight));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"sound", "data", device.pictureFolder}));
    EXPECT_FLOAT_EQ(Director::getInstance()->getContentScaleFactor(), device.contentScale);
    EXPECT_DOUBLE_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60);

    auto* loading = dynamic_cast<LoadingScene*>(scene());
    ASSERT_NE(loading, nullptr);
    const Size size = loading->getContentSize();
    EXPECT_FLOAT_EQ(size.height, device.designHeight);
    const float c = device.designHeight / 1366;
    auto* title = findNode<Sprite>("Title");
    auto* picture = findNode<Sprite>("Loading");
    ASSERT_TRUE(title && picture);
    EXPECT_FLOAT_EQ(title->getScale(), c);
    EXPECT_FLOAT_EQ(title->getPositionX(), size.width / 2);
    EXPECT_FLOAT_EQ(title->getPositionY(), 750 * c);
    EXPECT_FLOAT_EQ(picture->getScale(), 1);
    EXPECT_FLOAT_EQ(picture->getPositionX(), size.width / 2);
    EXPECT_FLOAT_EQ(picture->getPositionY(), CommonUtils::designMarginBottom() + 170 * c);
}

INSTANTIATE_TEST_SUITE_P(Devices, LaunchGeometryTest,
                         ::testing::Values(
                             // Tall (width over height below 0.55): the taller design, pictures for
                             // wide frames, the splash stretched to the height.
                             Device{1080, 2340, 1663, "fhd", 2},
                             // Not tall but wider than the design: the usual design, wide pictures.
                             Device{1080, 1920, 1366, "fhd", 2},
                             // As narrow as the design or less: the usual design, the scale untouched.
                             Device{720, 1280, 1366, "hd", 1.25f}));

// The phone hands the game its view; where there is none yet (the desktop program) the launch makes
// one of the device frame, and the geometry follows that frame.
using LaunchViewTest = AppFixture;

TEST_F(LaunchViewTest, LaunchMakesTheViewOnlyWhenThereIsNone) {
    GLView* existing = Director::getInstance()->getOpenGLView();
    ASSERT_NE(existing, nullptr);
    launch(true);
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), existing);

    destroyApplication();
    Director::getInstance()->setOpenGLView(nullptr);
    GLView::setDefaultFrameSize(Size(1080, 2340));
    launch(true);
    GLView* made = Director::getInstance()->getOpenGLView();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, existing);
    EXPECT_EQ(made->getTitle(), "Marivell");
    EXPECT_EQ(made->getFrameSize(), Size(1080, 2340));
    EXPECT_EQ(made->getDesignResolutionSize(), Size(768, 1663));
    EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(), (std::vector<std::string>{"sound", "data", "fhd"}));
}

}  // namespace
