// The arithmetic of lives on its own: lives back for a wait, given lives against the wait, and the
// countdown text.
#include <gtest/gtest.h>

#include "model/LifeRules.h"

namespace {

TEST(LifeRulesTest, RegeneratingLivesForAWait) {
    const struct {
        long wait;
        int period;
        int lives;
    } cases[] = {
        {-1, 900, 5},   {0, 900, 5},    {-100000, 900, 5}, {1, 900, 4},    {900, 900, 4},  {901, 900, 3},
        {3600, 900, 1}, {3601, 900, 0}, {4500, 900, 0},    {450, 450, 4},  {2250, 450, 0},
        // A wait set under the normal period, read under the fast one, never owes more than five.
        {4500, 450, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LifeRules::regeneratingLives(c.wait, c.period), c.lives) << c.wait << " s / " << c.period;
}

TEST(LifeRulesTest, GivenLivesShortenTheWaitAndTheRestIsLeftOver) {
    const struct {
        long wait;
        int period, count;
        long waitAfter;
        int leftOver;
    } cases[] = {
        {100, 900, 2, -800, 1},    // full after one, one over
        {1000, 900, 1, 100, 0},    // still one life to wait for
        {4500, 900, 5, 0, 0},      // exactly full
        {4500, 450, 3, 3150, 0},
        {1000, 900, 0, 1000, 0},   // nothing given
        {1000, 900, -3, 1000, 0},  // a negative count takes nothing away
        {0, 900, 3, 0, 3},         // already full: all over
        {-1, 900, 2, -1, 2},       // never set is full
    };
    for (const auto& c : cases) {
        const LifeRules::Refill refill = LifeRules::refill(c.wait, c.period, c.count);
        EXPECT_EQ(refill.secondsUntilFull, c.waitAfter) << c.wait << " s, " << c.count << " lives";
        EXPECT_EQ(refill.livesLeftOver, c.leftOver) << c.wait << " s, " << c.count << " lives";
    }
}

TEST(LifeRulesTest, CountdownToTheNextLife) {
    const struct {
        long wait;
        int period;
        const char* text;
    } cases[] = {
        {900, 900, "15:00"},  {1000, 900, "01:40"}, {450, 450, "07:30"}, {1800, 900, "15:00"},
        {1, 900, "00:01"},    {599, 900, "09:59"},  {600, 900, "10:00"}, {905, 900, "00:05"},
        {4500, 900, "15:00"}, {0, 900, "00:00"},
        // A wait already over shows no time left rather than a negative remainder.
        {-5, 900, "00:00"},   {-900, 450, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(LifeRules::countdownText(c.wait, c.period), c.text) << c.wait;
}

}  // namespace
