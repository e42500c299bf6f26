// The light exchange: one trade per tap while the light lasts, fragments to the offer's own role,
// and the touches that trade and those that only move the list.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "common/LocalLanguage.h"
#include "engine/ui/ScrollView.h"
#include "model/Role.h"
#include "screens/ExchangeLightLayer.h"
#include "tests/screens_training/TrainingFixture.h"

using namespace engine;

namespace {

// Opens the exchange directly in the test scene and works it through real touches, then reads the
// held counts, the role fragments and the message box. Offers are numbered from 0: offer 0 sells
// coins, and offers 1 to 5 sell fragments. Tests set the light first, because a tap trades at once
// against the counts of that moment.
class LightExchangeTest : public TrainingScreensTest {
protected:
    void SetUp() override {
        TrainingScreensTest::SetUp();
        exchange = createAutoreleased<ExchangeLightLayer>();
        ASSERT_NE(exchange, nullptr);
        scene()->addChild(exchange);
        frames(1);
    }

    // Searches at any depth, so offer 3 is found as "//Offer3/Convert" wherever the list places
    // it; the result is null when there is no such node.
    Node* convert(int offer) const {
        return findNodeByPath(exchange, "//Offer" + std::to_string(offer) + "/Convert");
    }
    // Worked out from the button's present place, so it has to be asked again after the list has
    // scrolled. The button must exist.
    Vec2 centreOf(int offer) const {
        const Node* button = convert(offer);
        return button->convertToWorldSpace(Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    }
    void tapOffer(int offer) {
        tap(centreOf(offer));
        frames(1);
    }
    static std::string lightLess() { return LocalLanguage::getInstance()->localizedString("LightLess"); }

    // Not owned: the scene keeps the layer alive once it has been added.
    ExchangeLightLayer* exchange = nullptr;
};

TEST_F(LightExchangeTest, TwentyFiveLightBuyCoinsOnceAndThenAreShort) {
    setCount(Light, 25);
    const int coins = Props::numOfProps(Coin);
    tapOffer(0);
    EXPECT_EQ(Props::numOfProps(Light), 0);
    EXPECT_EQ(Props::numOfProps(Coin), coins + 300);
    EXPECT_EQ(messageText(), "");
    // No light is left, so the same tap now brings the message and leaves the coins alone.
    tapOffer(0);
    EXPECT_EQ(messageText(), lightLess());
    EXPECT_EQ(Props::numOfProps(Coin), coins + 300);
    // Waits until the first message has gone, so the next check sees the one raised by offer 3.
    advance(1.6);
    tapOffer(3);
    EXPECT_EQ(messageText(), lightLess());
    EXPECT_EQ(Role::getInstance()->getRoleFragment(BossRole), 0);
}

TEST_F(LightExchangeTest, AGainThatIsRefusedCostsNoLight) {
    setCount(Light, 25);
    // Coins past the counts' range are refused.
    const int coins = std::numeric_limits<int32_t>::max() - 100;
    // At 2147483547 coins another 300 would overflow. The light suffices, so the refusal can come
    // only from the gain, and the price must not be taken.
    setCount(Coin, coins);
    tapOffer(0);
    EXPECT_EQ(Props::numOfProps(Coin), coins);
    EXPECT_EQ(Props::numOfProps(Light), 25);
}

TEST_F(LightExchangeTest, FragmentsGoToTheOffersOwnRoleLockedOrNot) {
    // Exactly five trades at 50, so the last tap spends the last light.
    setCount(Light, 250);
    const RoleType roles[] = {TargetRole, ScoreRole, BossRole, MoveRole, TimeRole};
    for (int offer = 1; offer <= 5; ++offer) {
        const RoleType role = roles[offer - 1];
        SCOPED_TRACE(role);
        EXPECT_EQ(Role::getInstance()->getRoleLevel(role), 0u);
        tapOffer(offer);
        EXPECT_EQ(Role::getInstance()->getRoleFragment(role), 10);
        EXPECT_EQ(Props::numOfProps(Light), 250 - 50 * offer);
    }
    // Looks at all roles again after the last trade, in case a later offer also added to an
    // earlier role.
    for (const RoleType role : roles) EXPECT_EQ(Role::getInstance()->getRoleFragment(role), 10);
}

TEST_F(LightExchangeTest, ADragOfTheListTradesNothingAndASmallMoveStillTrades) {
    setCount(Light, 100);
    const Vec2 centre = centreOf(0);
    touchDown(centre);
    // Moves far enough to count as a scroll, then returns, so the release is over the button where
    // a tap would trade.
    touchMove(centre + Vec2(0, 30));
    touchMove(centre);
    touchUp(centre);
    frames(1);
    EXPECT_TRUE(exchange->offerScroll->isTouchMoved());
    EXPECT_EQ(Props::numOfProps(Light), 100);

    touchDown(centre);
    advance(0.1);
    EXPECT_FLOAT_EQ(convert(0)->getScale(), ExchangeLightLayer::kConvertPressedScale);
    // Three units each way stay below the scroll threshold, so this still counts as a tap and
    // costs 25 of the 100 light.
    touchMove(centre + Vec2(3, 3));
    touchUp(centre + Vec2(3, 3));
    frames(1);
    EXPECT_EQ(Props::numOfProps(Light), 75);
}

TEST_F(LightExchangeTest, TheOffersShowTheirCountsAndCosts) {
    const char* counts[] = {"300", "10", "10", "10", "10", "10"};
    const char* costs[] = {"25", "50", "50", "50", "50", "50"};
    // Both arrays are indexed by offer and need an entry for each one up to kOfferCount.
    for (int offer = 0; offer < ExchangeLightLayer::kOfferCount; ++offer) {
        Node* box = findNodeByPath(exchange, "//Offer" + std::to_string(offer));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(labelText(box, "Picture/CountBadge/Count"), counts[offer]);
        EXPECT_EQ(labelText(box, "Convert/Cost"), costs[offer]);
    }
    EXPECT_FLOAT_EQ(exchange->contentNode->getContentSize().height, 732);
}

}  // namespace
