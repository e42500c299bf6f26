// The role shortfall popup: its three kinds, the way on to the currency popups, and closing.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "model/PurchaseCoinLayer.h"
#include "model/PurchaseDiamondLayer.h"
#include "screens/RoleUpgradeLimitLayer.h"
#include "tests/screens_role/RoleScreenFixture.h"

using namespace engine;

namespace {

class RoleUpgradeLimitTest : public RoleScreenFixture {
protected:
    // The popup over a stand-in for the role screen, with its close callback counted.
    RoleUpgradeLimitLayer* open(PropsType type, int lack) {
        // Each call makes a new page, and `childrenOf` looks only at the latest one.
        page = Node::create();
        scene()->addChild(page);
        RoleUpgradeLimitLayer* popup = RoleUpgradeLimitLayer::create(type, MoveRole, lack);
        EXPECT_NE(popup, nullptr);
        popup->closeCallback = [this] { ++closes; };
        page->addChild(popup);
        frames(1);
        return popup;
    }

    template <class T>
    int childrenOf() const {
        int n = 0;
        // The comparison adds 1 for a child of type T or of a type derived from it, and 0
        // otherwise. Only direct children of the page count, not deeper nodes.
        for (Node* child : page->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }

    Node* page = nullptr;
    int closes = 0;
};

TEST_F(RoleUpgradeLimitTest, EachKindNamesItsItemAndTheMissingCount) {
    struct Case {
        PropsType type;
        const char* title;
        const char* picture;
        const char* button;
    };
    for (const Case& c : {Case{Coin, "Not Enough Coins", "window-bag-coin.png", "Get More"},
                          Case{Diamond, "Not Enough Diamonds", "window-bag-dmd.png", "Get More"},
                          Case{Fragment, "Not Enough Fragments", "window-bag-fragment4.png", "OK"}}) {
        SCOPED_TRACE(c.title);
        RoleUpgradeLimitLayer* popup = open(c.type, 37);
        EXPECT_EQ(textAt(popup->contentNode, "Title"), c.title);
        EXPECT_EQ(frameAt(popup->contentNode, "Panel/Picture"), c.picture);
        EXPECT_EQ(textAt(popup->contentNode, "Line"), "37 more needed");
        EXPECT_EQ(textAt(popup->contentNode, "Purchase/Title"), c.button);
        // The line sits under the panel, which makes room for it.
        Node* panel = popup->contentNode->getChildByName("Panel");
        EXPECT_GT(panel->getPositionY(), 292);
        // 215 / 2 is integer division and gives 107, so with the panel at 300 the line must lie
        // below 193.
        EXPECT_LT(popup->contentNode->getChildByName("Line")->getPositionY(), panel->getPositionY() - 215 / 2);
        // Takes the popup away with its page, so the next kind starts without the last one's
        // nodes.
        page->removeFromParent();
    }
}

TEST_F(RoleUpgradeLimitTest, PurchaseNowReplacesThePopupByTheCurrencyPopup) {
    for (PropsType type : {Coin, Diamond}) {
        SCOPED_TRACE(type);
        RoleUpgradeLimitLayer* popup = open(type, 100);
        press(popup, "//Purchase");
        frames(1);
        // The currency popup is looked for on the same page, so it must take the place of the
        // shortfall popup rather than become its child.
        EXPECT_EQ(childrenOf<RoleUpgradeLimitLayer>(), 0);
        EXPECT_EQ(childrenOf<PurchaseCoinLayer>(), type == Coin ? 1 : 0);
        EXPECT_EQ(childrenOf<PurchaseDiamondLayer>(), type == Diamond ? 1 : 0);
        // Going on to a purchase is not a close: the callback stays silent, unlike in the fragment
        // test below.
        EXPECT_EQ(closes, 0);
        page->removeFromParent();
    }
    // Two kinds with one press each. The recorder is made once per test, so the count runs across
    // both passes.
    EXPECT_EQ(clicks(), 2);
}

TEST_F(RoleUpgradeLimitTest, IKnowClosesAsTheCloseButtonDoes) {
    // For fragments the purchase button reads "OK" and there is nothing to buy, so both buttons
    // must end the same way.
    for (const char* button : {"//Purchase", "//Close"}) {
        SCOPED_TRACE(button);
        // `closes` belongs to the test, not to the popup, so it has to start again for each
        // button.
        closes = 0;
        RoleUpgradeLimitLayer* popup = open(Fragment, 5);
        press(popup, button);
        frames(1);
        EXPECT_EQ(childrenOf<RoleUpgradeLimitLayer>(), 0);
        EXPECT_EQ(childrenOf<PurchaseCoinLayer>() + childrenOf<PurchaseDiamondLayer>(), 0);
        EXPECT_EQ(closes, 1);
        page->removeFromParent();
    }
    // The click count is not reset between passes, so one click per button adds up to two.
    EXPECT_EQ(clicks(), 2);
}

}  // namespace
