// The fish exchange: its grid, one trade per tap, the harvest shortfall and buttons out of view.
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "model/Props.h"
#include "model/Role.h"
#include "screens/ExchangeFishLayer.h"
#include "tests/screens_pond/PondScreenFixture.h"

using namespace engine;

namespace {

// The trading tests set a stock of Harvest, open the page, tap a cell's Price button and then read
// the Props and Role counts, where a trade leaves its result. The page is added straight to the
// scene, with no pond page below it. Cells are found by node name, Offer0 to Offer6, so a renamed
// node fails a test just as a wrong price does.
class ExchangeFishTest : public PondScreenFixture {
protected:
    ExchangeFishLayer* open() {
        auto* exchange = createAutoreleased<ExchangeFishLayer>();
        EXPECT_NE(exchange, nullptr);
        scene()->addChild(exchange);
        frames(1);
        return exchange;
    }
    static Node* cell(ExchangeFishLayer* exchange, int index) {
        return findNodeByPath(exchange, format("//Offer%d", index));
    }
    void pressOffer(ExchangeFishLayer* exchange, int index) { press(cell(exchange, index), "Price"); }
};

TEST_F(ExchangeFishTest, TheGridTakesEachOfferFromItsCell) {
    ExchangeFishLayer* exchange = open();
    struct Case {
        int index;
        const char* cost;
        const char* count;
    };
    for (const Case& c : {Case{0, "50", "300"}, Case{1, "50", "10"}, Case{2, "100", "10"}, Case{6, "100", "10"}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(textAt(cell(exchange, c.index), "Price/Cost"), c.cost);
        EXPECT_EQ(textAt(cell(exchange, c.index), "Picture/CountBadge/Count"), c.count);
    }
    // The seventh offer alone in the bottom row, under the first column.
    EXPECT_FLOAT_EQ(cell(exchange, 6)->getPositionX(), cell(exchange, 3)->getPositionX());
    // Three columns: offers 0, 3 and 6 share one x, so the seventh offer starts a third row. Its y
    // is the smaller one because y grows upwards.
    EXPECT_FLOAT_EQ(cell(exchange, 6)->getPositionX(), cell(exchange, 0)->getPositionX());
    EXPECT_LT(cell(exchange, 6)->getPositionY(), cell(exchange, 3)->getPositionY());
    EXPECT_FLOAT_EQ(exchange->contentNode->getContentSize().height, 732);
    // Opened at the top of the grid.
    EXPECT_EQ(exchange->scrollView->getContentOffset(), exchange->scrollView->minContainerOffset());
}

TEST_F(ExchangeFishTest, ExactlyEnoughHarvestTradesOnceThenTheShortfallShows) {
    // Exactly the price of offer 0, so 50 - 50 = 0: a check that asked for more than the price
    // would fail here.
    Props::setNum(Harvest, 50);
    Props::setNum(Coin, 0);
    ExchangeFishLayer* exchange = open();
    pressOffer(exchange, 0);
    EXPECT_EQ(Props::numOfProps(Harvest), 0);
    EXPECT_EQ(Props::numOfProps(Coin), 300);
    // The harvest is now 0. The coins staying at 300 show that the refused trade pays nothing out.
    pressOffer(exchange, 0);
    EXPECT_EQ(messageText(), "Not enough harvest");
    EXPECT_EQ(Props::numOfProps(Coin), 300);
}

TEST_F(ExchangeFishTest, AFragmentOfferGoesToItsRoleOnly) {
    Props::setNum(Harvest, 100);
    ExchangeFishLayer* exchange = open();
    pressOffer(exchange, 4);
    // Every upgradable role is read, so fragments credited to a wrong or a second role would show
    // as well.
    for (RoleType role : kUpgradableRoles) {
        SCOPED_TRACE(role);
        EXPECT_EQ(Role::getInstance()->getRoleFragment(role), role == BossRole ? 10 : 0);
    }
    EXPECT_EQ(Props::numOfProps(Harvest), 0);
}

TEST_F(ExchangeFishTest, AButtonScrolledOutOfViewDoesNotTrade) {
    Props::setNum(Harvest, 500);
    ExchangeFishLayer* exchange = open();
    pressOffer(exchange, 6);   // below the visible part of the grid
    EXPECT_EQ(Props::numOfProps(Harvest), 500);
    // The page opens at the minimum offset, the top of the grid; the maximum is the other end and
    // brings the bottom row into view.
    exchange->scrollView->setContentOffset(exchange->scrollView->maxContainerOffset());
    // The same tap now trades, 500 - 100 = 400, so the first one was refused for the button's
    // place and not for the stock.
    pressOffer(exchange, 6);
    EXPECT_EQ(Props::numOfProps(Harvest), 400);
    EXPECT_EQ(Role::getInstance()->getRoleFragment(TimeRole), 10);
}

TEST_F(ExchangeFishTest, ADragThatStartsOnAButtonDoesNotTrade) {
    Props::setNum(Harvest, 500);
    ExchangeFishLayer* exchange = open();
    Node* price = cell(exchange, 4)->getChildByName("Price");
    const Vec2 centre = price->convertToWorldSpace(Vec2(price->getContentSize().width / 2, price->getContentSize().height / 2));
    drag(centre, centre + Vec2(0, 40));
    // Offer 4 costs 100 and 500 are held, so only the drag can have kept the trade from happening.
    EXPECT_EQ(Props::numOfProps(Harvest), 500);
}

}  // namespace
