// The map opens the training page from its feature button and the account popup from its
// extension panel.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "map/MenuScene.h"
#include "screens/LoginOutLayer.h"
#include "screens/TrainingLayer.h"
#include "tests/screens_training/TrainingFixture.h"

using namespace engine;

namespace {

using MapWiringTest = TrainingScreensTest;

TEST_F(MapWiringTest, TheTrainingButtonAndTheAccountButtonOpenTheirScreens) {
    MenuScene* map = createAutoreleased<MenuScene>();
    ASSERT_NE(map, nullptr);
    Director::getInstance()->replaceScene(map);
    frames(2);
    press(map, "Training");
    TrainingLayer* training = child<TrainingLayer>(map);
    ASSERT_NE(training, nullptr);
    press(training, "//Back");
    EXPECT_EQ(child<TrainingLayer>(map), nullptr);
    map->passportBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(child<LoginOutLayer>(map), nullptr);
}

}  // namespace
