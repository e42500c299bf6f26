// The pre-level props tutorial: the free first item of every slot kind from the fourth level on,
// the introduction on the fourth level, and one spotlight per new slot that eats every other touch.
#include <gtest/gtest.h>

#include "engine/ui/ControlButton.h"
#include "map/LevelSelectedLayer.h"
#include "model/Course.h"
#include "model/Props.h"
#include "model/PurchasePropsLayer.h"
#include "tests/map_prelevel/PrelevelFixture.h"

using namespace engine;

namespace {

class PropsCourseTest : public PrelevelTest {
protected:
    static Vec2 centreOf(Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    static Node* overlay(LevelSelectedLayer* popup, const std::string& name) { return popup->getChildByName(name); }
    // The type the spotlight shows now, or None.
    static PropsType lit(LevelSelectedLayer* popup) {
        if (!popup->courseOverlay || popup->pendingPropIntros.empty()) return None;
        return popup->pendingPropIntros.begin()->first;
    }
};

TEST_F(PropsCourseTest, TheFourthLevelIntroducesThenLightsEachNewSlotInTypeOrder) {
    useLevel({{"Props", "Sonar"}});
    LevelSelectedLayer* popup = open(3);
    ASSERT_TRUE(popup);
    // Each kind's first item is given at once, and counted on its slot.
    for (PropsType type : {Step, Double, Sonar}) EXPECT_EQ(Props::numOfProps(type), 1);
    EXPECT_EQ(textAt(slot(popup, 0), "Picture/CountBadge/Count"), "1");
    EXPECT_EQ(caption(slot(popup, 0)), "Use");

    frames(2);
    ASSERT_NE(overlay(popup, "PropsIntroduction"), nullptr);
    EXPECT_EQ(popup->courseOverlay, nullptr);
    // Any tap ends the introduction; the slot under it is not pressed.
    tap(centreOf(slot(popup, 1)));
    frames(1);
    EXPECT_FALSE(Course::isNeedCourse(Props1Course));
    EXPECT_EQ(overlay(popup, "PropsIntroduction"), nullptr);
    EXPECT_FALSE(ticked(slot(popup, 1)));
    EXPECT_EQ(lit(popup), Step);

    // Outside the lit slot every touch is eaten: the other slots, the start and the close button.
    for (const std::string path : {"//Slot1", "//Slot2", "//Start", "//Close"}) press(popup, path);
    frames(1);
    EXPECT_EQ(top<LevelSelectedLayer>(), popup);
    EXPECT_FALSE(ticked(slot(popup, 1)));
    EXPECT_EQ(lit(popup), Step);

    for (auto [column, type, next] : {std::tuple{0, Step, Double}, {1, Double, Sonar}, {2, Sonar, None}}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(lit(popup), type);
        press(popup, "//Slot" + std::to_string(column));
        EXPECT_TRUE(ticked(slot(popup, column)));
        EXPECT_EQ(lit(popup), next);
    }
    EXPECT_EQ(popup->getChildByName("PropsSpotlight"), nullptr);
    EXPECT_EQ(top<PurchasePropsLayer>(), nullptr);

    // A kind is given once ever: another popup has neither gifts nor spotlights.
    popup->removeFromParent();
    LevelSelectedLayer* later = open(7);
    frames(2);
    EXPECT_TRUE(later->pendingPropIntros.empty());
    EXPECT_EQ(later->courseOverlay, nullptr);
    EXPECT_EQ(Props::numOfProps(Step), 1);
}

TEST_F(PropsCourseTest, ALaterLevelLightsOnlyItsNewSlot) {
    useLevel({{"Props", "Hammer"}});
    for (int type : {Step, Double}) Course::propsNeedCourseAndOver(type);
    LevelSelectedLayer* popup = open(8);
    frames(2);
    EXPECT_EQ(overlay(popup, "PropsIntroduction"), nullptr);   // only the fourth level introduces
    EXPECT_EQ(lit(popup), Hammer);
    EXPECT_EQ(popup->pendingPropIntros.size(), 1u);
    EXPECT_EQ(Props::numOfProps(Hammer), 1);
    EXPECT_EQ(Props::numOfProps(Step), 0);
}

TEST_F(PropsCourseTest, TheFirstThreeLevelsHaveNeither) {
    useLevel({{"Props", "Sonar"}});
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        LevelSelectedLayer* popup = open(index);
        frames(2);
        EXPECT_TRUE(popup->pendingPropIntros.empty());
        EXPECT_EQ(popup->courseOverlay, nullptr);
        EXPECT_EQ(overlay(popup, "PropsIntroduction"), nullptr);
        popup->removeFromParent();
    }
    EXPECT_EQ(Props::numOfProps(Sonar), 0);
    EXPECT_TRUE(Course::propsNeedCourseAndOver(Sonar));
}

}  // namespace
