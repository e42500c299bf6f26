// The bag over the map: its cells and badges, the bubble and its buttons, and the go-to pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "map/LevelSelectedLayer.h"
#include "map/MenuScene.h"
#include "model/Props.h"
#include "model/PurchaseLifeLayer.h"
#include "model/PurchasePropsLayer.h"
#include "model/Role.h"
#include "screens/BagItems.h"
#include "screens/BagLayer.h"
#include "screens/FishingLayer.h"
#include "screens/RoleChooserLayer.h"
#include "screens/RoleLayer.h"
#include "tests/support/MapSceneFixture.h"

using namespace engine;

namespace {

// Lays a bag over a running map and checks where its cells lead: to a bubble, a shop, or a page
// that takes the bag's place. The helpers find nodes by name in the live tree and look again on
// each call, since a bubble seen earlier may be gone by then. Stock is mostly set before the bag
// opens, and tapCell runs a frame so that the nodes have settled before the checks. The numbers
// here are cell indexes in the grid, counted from 0.
constexpr int kHarvestCell = 6, kPower1Cell = 8, kNetCell = 12, kTimeRoleCell = 4, kLightCell = 5;

class BagLayerTest : public MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        passLevels(7);
        map = runMap();
    }
    // The map takes the autoreleased bag as its child before the frame runs, so the bag outlives
    // that frame. The pointer stays good only until the bag leaves the map, as some go-to buttons
    // make it do.
    BagLayer* openBag() {
        auto* bag = createAutoreleased<BagLayer>();
        map->addChild(bag);
        frames(1);
        return bag;
    }
    static Node* cell(BagLayer* bag, int n) {
        return bag->scrollView->getContainer()->getChildByName("Cell" + std::to_string(n));
    }
    // Scrolls the grid to its end, where the last rows are in view.
    static void toEnd(BagLayer* bag) { bag->scrollView->setContentOffset(bag->scrollView->maxContainerOffset(), false); }
    static Node* info(BagLayer* bag) { return bag->getChildByName(BagLayer::kInfoName); }
    static Node* infoButton(BagLayer* bag) {
        Node* content = info(bag) ? info(bag)->getChildByName("Content") : nullptr;
        if (!content) return nullptr;
        for (Node* child : content->getChildren())
            if (dynamic_cast<ControlButton*>(child)) return child;
        return nullptr;
    }
    // An absent button gives an empty string, so a wrong state fails the comparison instead of
    // crashing the run.
    static std::string buttonText(BagLayer* bag) {
        Node* button = infoButton(bag);
        return button ? labelText(button, "Title") : "";
    }
    static std::string text(const char* key) { return LocalLanguage::getInstance()->localizedString(key); }
    static std::string badgeText(BagLayer* bag, int n) { return labelText(cell(bag, n)->getChildByName("CountBadge"), "Count"); }
    // The touch lands where the cell now stands, so a cell in the last rows needs toEnd first.
    void tapCell(BagLayer* bag, int n) {
        tapNode(cell(bag, n));
        frames(1);
    }

    MenuScene* map = nullptr;
};

}  // namespace

TEST_F(BagLayerTest, TheGridHoldsNineteenCellsWithTheirCounts) {
    hold(Harvest, 4);
    ASSERT_TRUE(Role::getInstance()->addRoleFragment(9, TimeRole, false));
    BagLayer* bag = openBag();
    EXPECT_NE(cell(bag, 18), nullptr);
    EXPECT_EQ(cell(bag, 19), nullptr);
    EXPECT_EQ(badgeText(bag, kHarvestCell), "4");
    EXPECT_EQ(badgeText(bag, kTimeRoleCell), "9");
    EXPECT_EQ(bag->scrollView->getContentOffset().y, bag->scrollView->minContainerOffset().y);
    // The lowest thing of the last row, its count badge, ends 10 points above the grid's bottom.
    Node* last = cell(bag, 18);
    // The badge's box is in the cell's own coordinates, so a value below 0 means it hangs past the
    // cell's lower edge.
    const float badgeBottom = last->getChildByName("CountBadge")->getBoundingBox().getMinY();
    // Position minus half the height is the cell's lower edge; only an overhang is added. With a
    // badge bottom of -6 the edge must stand at 16, since 16 - 6 = 10.
    EXPECT_NEAR(last->getPositionY() - last->getContentSize().height / 2 + std::min(badgeBottom, 0.0f), 10, 0.01);
}

TEST_F(BagLayerTest, WithNoneTheBubbleBuysAndTheBadgeFollowsAtOnce) {
    BagLayer* bag = openBag();
    toEnd(bag);
    tapCell(bag, kNetCell);
    ASSERT_NE(info(bag), nullptr);
    EXPECT_EQ(buttonText(bag), text("Purchase"));
    bag->purchaseBtnTouchUpInside(infoButton(bag), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(info(bag), nullptr);
    auto* shop = childOf<PurchasePropsLayer>(bag);
    ASSERT_NE(shop, nullptr);
    hold(Diamond, 500);
    shop->purchaseBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_OUTSIDE);
    EXPECT_EQ(Props::numOfProps(Net), 1);
    // No frame has run since the purchase, so the purchase itself has to refresh the badge.
    EXPECT_EQ(badgeText(bag, kNetCell), "1");
}

TEST_F(BagLayerTest, ABoosterHeldGoesToTheNextLevelsPopupOnTheMap) {
    for (int passed : {7, 800}) {
        SCOPED_TRACE(passed);
        passLevels(passed);
        map = runMap();
        hold(Net, 3);
        BagLayer* bag = openBag();
        int closed = 0;
        bag->closeCallback = [&closed] { ++closed; };
        toEnd(bag);
        tapCell(bag, kNetCell);
        EXPECT_EQ(buttonText(bag), text("GoToGame"));
        bag->useBtnTouchUpInside(infoButton(bag), Control::EventType::TOUCH_UP_INSIDE);
        frames(1);
        EXPECT_EQ(childrenOf<BagLayer>(map), 0);
        // Leaving for another page is not a close, so the callback stays silent.
        EXPECT_EQ(closed, 0);
        auto* popup = childOf<LevelSelectedLayer>(map);
        ASSERT_NE(popup, nullptr);
        // Level indexes count from 0: with 7 passed the next is index 7. With 800 passed the popup
        // shows 799, not 800.
        EXPECT_EQ(popup->levelIndex, passed == 800 ? 799 : 7);
    }
}

TEST_F(BagLayerTest, TheHarvestLeadsToThePondAndItsBackButtonBringsTheBagBack) {
    for (int held : {0, 2}) {
        SCOPED_TRACE(held);
        hold(Harvest, held);
        BagLayer* bag = openBag();
        int closed = 0;
        bag->closeCallback = [&closed] { ++closed; };
        // 100 points off the top, so a reopened bag that merely started at the top would fail the
        // offset check below.
        bag->scrollView->setContentOffset(Vec2(0, bag->scrollView->minContainerOffset().y + 100), false);
        const Vec2 offset = bag->scrollView->getContentOffset();
        tapCell(bag, kHarvestCell);
        EXPECT_EQ(buttonText(bag), text(held ? "GoToExchange" : "GoToFigh"));
        bag->useBtnTouchUpInside(infoButton(bag), Control::EventType::TOUCH_UP_INSIDE);
        frames(1);
        EXPECT_EQ(childrenOf<BagLayer>(map), 0);
        auto* pond = childOf<FishingLayer>(map);
        ASSERT_NE(pond, nullptr);
        pond->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        frames(1);
        EXPECT_EQ(childrenOf<FishingLayer>(map), 0);
        auto* again = childOf<BagLayer>(map);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->scrollView->getContentOffset(), offset);
        again->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        frames(1);
        // The callback was set on the first bag but fires on the second one's close: the trip to
        // the pond carries it over without calling it.
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(BagLayerTest, AFragmentOpensTheRolePageOnItsRoleAndLivesOpenOverTheBag) {
    BagLayer* bag = openBag();
    tapCell(bag, kTimeRoleCell);
    // No fragments were given here, yet the button leads to the role page and does not offer a
    // purchase as the net's does.
    EXPECT_EQ(buttonText(bag), text("GoToUse"));
    bag->useBtnTouchUpInside(infoButton(bag), Control::EventType::TOUCH_UP_INSIDE);
    frames(1);
    auto* roles = childOf<RoleLayer>(map);
    ASSERT_NE(roles, nullptr);
    EXPECT_EQ(RoleLayer::roleAt(roles->chooser->currentIndex), TimeRole);
    roles->removeFromParent();

    hold(Power1, 1);
    bag = openBag();
    tapCell(bag, kPower1Cell);
    EXPECT_EQ(buttonText(bag), text("GoToUse"));
    bag->useBtnTouchUpInside(infoButton(bag), Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(childrenOf<PurchaseLifeLayer>(bag), 1);
    EXPECT_EQ(info(bag), nullptr);
}

TEST_F(BagLayerTest, OnlyATapOnAVisibleCellOpensABubble) {
    BagLayer* bag = openBag();
    const Vec2 centre = worldCentre(cell(bag, kLightCell));
    // Starts on a cell but moves 120 points, so it counts as a scroll and not as a tap.
    drag(centre, centre + Vec2(0, 120));
    frames(1);
    EXPECT_EQ(info(bag), nullptr);
    toEnd(bag);
    // The first row has scrolled out of view, under the title bar.
    ASSERT_FALSE(bag->scrollView->getViewRect().containsPoint(worldCentre(cell(bag, 0))));
    tapCell(bag, 0);
    EXPECT_EQ(info(bag), nullptr);
}

TEST_F(BagLayerTest, ABubbleNearTheTopHangsBelowItsCellAndATouchOutsideGoesOnToTheCellBeneath) {
    BagLayer* bag = openBag();
    tapCell(bag, kTimeRoleCell + 3);   // the third row: room above
    ASSERT_NE(info(bag), nullptr);
    EXPECT_EQ(info(bag)->getScaleY(), 1);
    // The same touch closes the open bubble and reaches the cell, so no second tap is needed.
    tapCell(bag, 0);                   // the first row: no room above
    Node* bubble = info(bag);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(labelText(bubble->getChildByName("Content"), "Name"), Role::getRoleFragmentName(TargetRole));
    EXPECT_EQ(bubble->getScaleY(), -1);
    // The bubble is flipped as a whole, and its content is flipped again: -1 times -1 gives 1, so
    // the text reads upright.
    EXPECT_EQ(bubble->getChildByName("Content")->getScaleY(), -1);
    EXPECT_LT(bubble->getBoundingBox().getMinY(), worldCentre(cell(bag, 0)).y);
    // A touch inside the bubble keeps it.
    tapNode(bubble->getChildByName("Content")->getChildByName("Name"));
    frames(1);
    EXPECT_EQ(info(bag), bubble);
}
