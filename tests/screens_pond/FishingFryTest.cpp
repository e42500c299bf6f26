// Buying fry: the stepper's range, the price, the question for a small batch, the coin shortfall
// and its retry, and a pond that can no longer take fry.
#include <gtest/gtest.h>

#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/Fishing.h"
#include "model/Props.h"
#include "model/PurchaseCoinLayer.h"
#include "screens/FishingFryLayer.h"
#include "screens/FishingFryWarningLayer.h"
#include "screens/FishingLayer.h"
#include "server/Server.h"
#include "tests/screens_pond/PondScreenFixture.h"
#include "ui/QVControlStepper.h"

using namespace engine;

namespace {

// Opens the fry popup through the pond page's put button and follows a purchase from the stepper
// to the pond and the coins. A batch at the capacity of 10 is bought at once, a smaller one raises
// a warning first, and a coin shortfall puts the coin popup in place of the fry popup until it is
// closed. Where a test sets no coins it starts from 5000, and a fry costs 100, so a full batch
// leaves 4000.
class FishingFryTest : public PondScreenFixture {
protected:
    void SetUp() override {
        PondScreenFixture::SetUp();
        // Has to follow the base SetUp, which puts the server time back to 0, where the pond page
        // enables no action.
        Server::setServerTime(kDay0 + 100);
    }

    // The fry popup opened from the pond's put button.
    FishingFryLayer* openFry() {
        openPond();
        press(pond(), "//Func0");
        auto* fry = first<FishingFryLayer>(pond());
        EXPECT_NE(fry, nullptr);
        return fry;
    }

    static std::string price(FishingFryLayer* fry) { return fry->priceLabel->getString(); }
};

TEST_F(FishingFryTest, TheStepperStartsAtTheCapacityAndStaysWithinIt) {
    FishingFryLayer* fry = openFry();
    EXPECT_EQ(fry->numStepper->getValue(), 10);
    EXPECT_EQ(price(fry), "1000");
    // A value out of range is clamped, not refused: 0 becomes 1, priced at 100, and 11 becomes the
    // capacity of 10.
    fry->numStepper->setValue(0);
    EXPECT_EQ(fry->numStepper->getValue(), 1);
    EXPECT_EQ(price(fry), "100");
    fry->numStepper->setValue(11);
    EXPECT_EQ(fry->numStepper->getValue(), 10);
}

TEST_F(FishingFryTest, TheWholeCapacityIsBoughtWithoutAQuestion) {
    press(openFry(), "//Purchase");
    EXPECT_EQ(Fishing::getPutNum(), 10u);
    EXPECT_EQ(Props::numOfProps(Coin), 4000);
}

TEST_F(FishingFryTest, ASmallerBatchIsConfirmedFirst) {
    FishingFryLayer* fry = openFry();
    fry->numStepper->setValue(4);
    press(fry, "//Purchase");
    auto* warning = first<FishingFryWarningLayer>(fry);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(dynamic_cast<Label*>(warning->contentNode->getChildByName("Text"))->getString(),
              "Your pond holds 10 fry, but you are buying only 4. Buy them anyway?");
    EXPECT_EQ(Fishing::getPutNum(), 0u);

    press(warning, "//Cancel");
    EXPECT_EQ(first<FishingFryWarningLayer>(fry), nullptr);
    EXPECT_EQ(first<FishingFryLayer>(pond()), fry);
    EXPECT_EQ(Props::numOfProps(Coin), 5000);

    // The stepper kept its 4 through the cancel, so the same question comes again, and confirming
    // costs 4 * 100: 5000 - 400 = 4600.
    press(fry, "//Purchase");
    press(first<FishingFryWarningLayer>(fry), "//Confirm");
    EXPECT_EQ(Fishing::getPutNum(), 4u);
    EXPECT_EQ(Props::numOfProps(Coin), 4600);
}

TEST_F(FishingFryTest, ShortOfCoinsTheCoinPopupStandsInAndThePurchaseIsTriedAgain) {
    struct Case {
        int count;
        bool asksAgain;
    };
    // Both batches cost more than the 300 coins held, 1000 and 400; they differ in whether the
    // warning follows once the coins are there.
    for (const Case& c : {Case{10, false}, Case{4, true}}) {
        SCOPED_TRACE(c.count);
        // The first round leaves 10 fry in the pond, and a stocked pond would not offer the put
        // button to the second.
        Fishing::setPutNum(0);
        Fishing::setPutDate(0);
        Props::setNum(Coin, 300);
        FishingFryLayer* fry = openFry();
        fry->numStepper->setValue(c.count);
        press(fry, "//Purchase");
        auto* coins = first<PurchaseCoinLayer>(pond());
        ASSERT_NE(coins, nullptr);
        // Hidden and not removed: the popup keeps its stepper count, which the retry needs.
        EXPECT_FALSE(fry->isVisible());
        EXPECT_EQ(messageText(), "Not enough coins");
        tap(Vec2(10, 10));   // the message goes at a touch

        Props::setNum(Coin, 5000);   // as a watched video would
        press(coins, "//Close");
        EXPECT_TRUE(fry->isVisible());
        // Closing the coin popup runs the whole purchase again, question included, so 10 fry are
        // in the pond by now while 4 still wait for an answer.
        EXPECT_EQ(first<FishingFryWarningLayer>(fry) != nullptr, c.asksAgain);
        EXPECT_EQ(Fishing::getPutNum(), c.asksAgain ? 0u : 10u);
        frames(2);
        // The page is looked up afresh because a purchase rebuilds it, and it has to go because
        // pond() fails when the next round adds a second one.
        pond()->removeFromParent();
    }
}

TEST_F(FishingFryTest, StillShortAfterTheCoinPopupNothingIsBought) {
    Props::setNum(Coin, 300);
    FishingFryLayer* fry = openFry();
    press(fry, "//Purchase");
    tap(Vec2(10, 10));
    press(first<PurchaseCoinLayer>(pond()), "//Close");
    // The retry finds the same 300 coins against a price of 1000; it ends at the fry popup and
    // does not open the coin popup in a circle.
    EXPECT_TRUE(fry->isVisible());
    EXPECT_EQ(Fishing::getPutNum(), 0u);
    EXPECT_EQ(Props::numOfProps(Coin), 300);
}

TEST_F(FishingFryTest, APondThatCanNoLongerTakeFryTakesNoCoins) {
    FishingFryLayer* fry = openFry();
    Server::setServerTime(0);   // the game went to the background and back
    press(fry, "//Purchase");
    // The popup was opened while the pond could take fry, so the purchase has to check again
    // before it takes the coins.
    EXPECT_EQ(Props::numOfProps(Coin), 5000);
    EXPECT_EQ(Fishing::getPutNum(), 0u);
    EXPECT_EQ(messageText(), LocalLanguage::getInstance()->localizedString("NeedServer"));
}

}  // namespace
