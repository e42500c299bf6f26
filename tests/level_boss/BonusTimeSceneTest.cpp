// Bonus time on the board: the banner, the specials firing, the flights from the limit label and
// the surplus paid into the score, then the win popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/scene/Label.h"
#include "engine/timeline/CSLoader.h"
#include "tests/level_boss/BossSceneFixture.h"

using namespace engine;

namespace {

// Three fish the player could move; the rest never take part.
const std::vector<std::string> kThreeFish = {"FishRed Shark FishGreen", "Shark Venom Shark", "FishBlue Shark Venom"};

// Ten moves, or ten seconds when the type is "Time". An empty type leaves the property out
// altogether.
BossSceneTest::Properties wonGoal(const std::string& limitType = "") {
    BossSceneTest::Properties properties = {{"Limit", "10"}, {"Element", "FishRed,FishGreen,FishBlue"},
                                            {"Score", "100,200,300"}, {"Target", "FishRed:5"}};
    if (!limitType.empty()) properties.push_back({"Type", limitType});
    return properties;
}

class BonusTimeSceneTest : public BossSceneTest {
protected:
    // The level open as built, then won with `left` moves or seconds to spare; the end check's
    // next call is the first bonus step.
    GameScene* openWon(float left, const std::string& limitType = "",
                       const std::vector<std::string>& rows = kThreeFish) {
        GameScene* level = open(levelText(wonGoal(limitType), rows));
        if (!level) return nullptr;
        withoutStart();
        // With a limit of 10, 5 left means 5 moves used, and 0.4 seconds left means 9.6 elapsed.
        if (level->limitType == LimitTime)
            level->elapsedTime = static_cast<float>(level->limitValue) - left;
        else
            level->movesUsed = level->limitValue - static_cast<int>(left);
        // Puts the level in the state after the win is noticed but before bonus time: the first
        // bonusStep that goes ahead moves endState from 2 to 3.
        level->endState = 2;
        level->busy = true;
        return level;
    }
    // Runs frames until `done` holds; false after the budget.
    bool until(const std::function<bool()>& done, int frameBudget = 1200) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // it is tested once more when the budget has run out.
        for (int n = 0; n < frameBudget && !done(); ++n) frames(1);
        return done();
    }
    bool won() const { return game()->playEnd == PlayEnd::Won; }
    bool bannerShows() const {
        for (Node* child : game()->getChildren())
            if (seekNodeByName(child, "word-bonus")) return true;
        return false;
    }
    int specials() const {
        int n = 0;
        for (const GameScene::Block& block : game()->blocks) {
            const GameElement* piece = block.mainElement;
            // The fish kinds end at FishWhite, so sharks and other pieces are skipped whatever
            // their status, as are blocks without a piece.
            if (!piece || piece->getElementType() > FishWhite) continue;
            const int status = piece->getElementStatus();
            n += status == LineH || status == LineV || status == Bomb ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BonusTimeSceneTest, NothingLeftOpensTheWinPopupAtOnce) {
    // With no moves left and no special on the board there is nothing to show, so one step leads
    // straight to the popup, without banner or sound.
    GameScene* level = openWon(0);
    ASSERT_TRUE(level);
    level->bonusStep();
    EXPECT_EQ(level->endState, 3);
    EXPECT_FALSE(bannerShows());
    EXPECT_EQ(effectCount("v_bonustime"), 0);
    EXPECT_TRUE(won());
}

TEST_F(BonusTimeSceneTest, ALessonDueAtTheWinComesFirstAndBonusTimeWaitsForIt) {
    withLessons = true;
    GameScene* level = openWon(0);   // level index 0, its lesson at its last step
    ASSERT_TRUE(level);
    level->courseStep = 5;
    level->bonusStep();
    ASSERT_NE(level->courseLayer, nullptr) << "the closing lesson shows";
    EXPECT_EQ(level->endState, 2) << "bonus time has not begun";
    // The lesson waits for a tap and not for time: thirty frames change nothing.
    frames(30);
    EXPECT_EQ(level->endState, 2);
    tapCell(4);
    EXPECT_EQ(level->courseLayer, nullptr);
    ASSERT_TRUE(until([this] { return won(); }));
    EXPECT_EQ(level->endState, 3);
}

TEST_F(BonusTimeSceneTest, TheSpecialsLeftFireAfterTheBanner) {
    GameScene* level = openWon(0);
    ASSERT_TRUE(level);
    // Blocks 0 and 6 are the fish at the two ends of the left column. They are made special by
    // hand because with no moves left bonus time makes none itself.
    level->blocks[6].mainElement->setElementStatus(LineH, false);
    level->blocks[0].mainElement->setElementStatus(LineV, false);
    const int before = level->currentScore;
    level->bonusStep();
    EXPECT_TRUE(bannerShows());
    EXPECT_EQ(effectCount("v_bonustime"), 1);
    EXPECT_EQ(level->endState, 3);
    ASSERT_TRUE(until([this] { return !bannerShows(); }));
    EXPECT_EQ(specials(), 2) << "the banner's pass clears nothing";
    ASSERT_TRUE(until([this] { return won(); }));
    EXPECT_EQ(specials(), 0) << "both fired before the popup";
    EXPECT_GT(level->currentScore, before);
    EXPECT_EQ(level->endState, 3);
    // One of the two specials is the red fish the target asks for, so its count would rise if
    // clearing still counted.
    EXPECT_EQ(level->targets[FishRed].realizedCount, 0) << "nothing counts after the win";
}

TEST_F(BonusTimeSceneTest, FiveMovesOverThreeFishPayTheSurplusAndMakeThreeSpecials) {
    GameScene* level = openWon(5);
    ASSERT_TRUE(level);
    const int before = level->currentScore;
    level->bonusStep();
    // Stops as soon as the third special appears, before any of them fires, so the score read
    // below holds the bonus payments alone.
    ASSERT_TRUE(until([this] { return specials() == 3; }));
    EXPECT_EQ(effectCount("bonus_score"), 1);
    EXPECT_EQ(effectCount("bonus_fly"), 4);
    // 2 spare moves × 20 × max(3, 3), and 100 for each of the three fish.
    EXPECT_EQ(level->currentScore - before, 2 * 20 * 3 + 3 * 100);
    EXPECT_EQ(level->movesUsed, level->limitValue);
    EXPECT_EQ(level->limitLabel->getString(), "0");
    EXPECT_EQ(level->limitLabel->getOpacity(), 255);
    ASSERT_TRUE(until([this] { return won(); }));
    EXPECT_EQ(specials(), 0) << "the new specials fire before the popup";
    EXPECT_EQ(level->endState, 3);
}

// `left` is the time remaining at the win, `flights` the number of specials made from it, and
// `spent` the seconds added to the clock.
struct SecondsCase {
    float left;
    int flights;
    float spent;
};

class BonusSecondsTest : public BonusTimeSceneTest, public testing::WithParamInterface<SecondsCase> {};

TEST_P(BonusSecondsTest, OneFlightForEveryTwoSecondsBegun) {
    const SecondsCase& c = GetParam();
    GameScene* level = openWon(c.left, "Time");
    ASSERT_TRUE(level);
    const float elapsed = level->elapsedTime;
    level->bonusStep();
    ASSERT_TRUE(until([this, &c] { return specials() == c.flights; }));
    // A flight costs two full seconds even when fewer remain. With 3 left the clock goes from 7 to
    // 11, past the limit of 10, while the label still stops at 0.
    EXPECT_FLOAT_EQ(level->elapsedTime - elapsed, c.spent);
    EXPECT_EQ(level->limitLabel->getString(), "0");
    ASSERT_TRUE(until([this] { return won(); }));
    EXPECT_EQ(specials(), 0);
    // The clock is now past the limit, which must not be taken for a loss once the level is won.
    EXPECT_EQ(level->endState, 3) << "spending in bonus time never offers a continue";
}

// 3 seconds hold one full pair and one begun, so two flights and 4 seconds; 0.4 seconds is one
// begun pair, so one flight and 2 seconds.
INSTANTIATE_TEST_SUITE_P(Seconds, BonusSecondsTest,
                         testing::Values(SecondsCase{3, 2, 4}, SecondsCase{0.4f, 1, 2}));

}  // namespace
