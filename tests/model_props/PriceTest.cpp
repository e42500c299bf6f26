// Fixed prices and exchange offers.
#include <gtest/gtest.h>

#include "model/Price.h"

namespace {

TEST(PriceTest, FixedPrices) {
    EXPECT_EQ(Price::lifeUnLimitDiamonds(), 60u);
    EXPECT_EQ(Price::lifeQuickRecoverDiamonds(), 100u);
    EXPECT_EQ(Price::gameContinueDiamonds(), 60u);
    EXPECT_EQ(Price::fishFryCoins(), 100u);
    EXPECT_EQ(Price::trainingCampDiamonds(), 30u);
    EXPECT_EQ(Price::lotteryDiamonds(), 30u);
}

// The defaults are values that none of the tested offers yields, so a Goods still equal to Goods{}
// shows that the call wrote nothing.
struct Goods {
    unsigned cost = 7;
    PropsType kind = Step;
    unsigned count = 7;
    bool operator==(const Goods&) const = default;
};
void PrintTo(const Goods& goods, std::ostream* out) { *out << goods.cost << " for " << goods.kind << " x" << goods.count; }

TEST(PriceTest, ExchangeOffers) {
    const struct {
        int offer;
        Goods fish;
        Goods light;
    } cases[] = {
        {0, {50, Food, 10}, {25, Coin, 300}},
        {1, {50, Coin, 300}, {50, Fragment, 10}},
        {2, {100, Fragment, 10}, Goods{}},   // no such light offer: untouched
        {3, Goods{}, Goods{}},
    };
    for (const auto& c : cases) {
        // New for each case, so an offer that writes nothing cannot pass with the values of the
        // one before.
        Goods fish, light;
        // The cast lets the table go past the named offers: 3 is unknown to both functions, while
        // 2 is known to fishExchange alone.
        Price::fishExchange(static_cast<FishExchangeType>(c.offer), &fish.cost, &fish.kind, &fish.count);
        Price::lightExchange(static_cast<LightExchangeType>(c.offer), &light.cost, &light.kind, &light.count);
        EXPECT_EQ(fish, c.fish) << c.offer;
        EXPECT_EQ(light, c.light) << c.offer;
    }

    unsigned coins = 7, bonus = 7, cost = 7;
    Price::coinExchange(FreeCoinByVideo, &coins, &bonus, &cost);
    // The video offer costs nothing and has no bonus, so both zeros must be written over the 7s.
    EXPECT_EQ((std::tuple{coins, bonus, cost}), (std::tuple{2000u, 0u, 0u}));
}

TEST(PriceTest, OffersWriteNothingWhenAnOutputIsMissing) {
    Goods goods;
    // Each call leaves out a different output; the outputs that are present must stay untouched
    // too, which the single comparison below checks for the three calls together.
    Price::fishExchange(FishToCoin, &goods.cost, nullptr, &goods.count);
    Price::fishExchange(FishToCoin, nullptr, &goods.kind, &goods.count);
    Price::lightExchange(LightToCoin, &goods.cost, &goods.kind, nullptr);
    EXPECT_EQ(goods, Goods{});

    unsigned coins = 7, bonus = 7;
    Price::coinExchange(FreeCoinByVideo, &coins, &bonus, nullptr);
    EXPECT_EQ((std::pair{coins, bonus}), (std::pair{7u, 7u}));
}

TEST(PriceTest, MissedSignInDayCostsCoinsThenDiamonds) {
    const struct {
        int day;
        unsigned coins, diamonds;
    } cases[] = {{1, 200, 99}, {13, 2600, 99}, {14, 99, 28}, {30, 99, 60}};
    // The expected prices rise by 200 coins a day up to day 13 (13 x 200 = 2600), then by 2
    // diamonds a day from day 14 (14 x 2 = 28).
    for (const auto& c : cases) {
        unsigned coins = 99, diamonds = 99;   // the currency not asked keeps what it held
        Price::checkInExpired(c.day, &coins, &diamonds);
        EXPECT_EQ(coins, c.coins) << c.day;
        EXPECT_EQ(diamonds, c.diamonds) << c.day;
    }
    unsigned diamonds = 99;
    // Day 5 is priced in coins, so without a coin output nothing is written, and the diamonds are
    // not charged in their place.
    Price::checkInExpired(5, nullptr, &diamonds);
    Price::checkInExpired(20, nullptr, nullptr);
    EXPECT_EQ(diamonds, 99u);
}

}  // namespace
