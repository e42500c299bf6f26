// The map centres on the next level to play: the count of won levels, at most the last index.
#include <gtest/gtest.h>

#include "map/MenuScene.h"
#include "model/Passed.h"
#include "tests/app/AppFixture.h"

namespace {

class MenuSceneFocusTest : public AppFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void TearDown() override {
        Passed::destroyInstance();
        AppFixture::TearDown();
    }
};

TEST_P(MenuSceneFocusTest, FocusesTheNextLevelToPlay) {
    const auto [won, expectedFocus] = GetParam();
    Passed::destroyInstance();
    Passed::getInstance()->passed.resize(static_cast<size_t>(won));

    auto* map = new MenuScene();
    ASSERT_TRUE(map->init());
    map->autorelease();
    EXPECT_EQ(map->focusLevel, expectedFocus);
}

INSTANTIATE_TEST_SUITE_P(WonLevels, MenuSceneFocusTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{3, 3}, std::pair{799, 799},
                                           std::pair{800, 799}));

}  // namespace
