// The order of the after-fall stages, their stops, and the once-per-move turn flags across the
// passes of one move.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "level/rules/AfterFallPass.h"

namespace {

// Records every stage called; answers from queues the test fills (empty = nothing happened).
// Its settles arm the turn as the scene's do.
class RecordingStages : public AfterFallStages {
public:
    std::vector<std::string> calls;
    // Each queue's front value answers that stage's next call, so {true} makes the stage act once
    // and {false, true} makes it act on its second call only.
    std::deque<bool> chains, snails, creatures, bosses, pearls, conveyors;
    // The pass reads both flags and clears them as the turns are taken. They live here, between
    // passes, so that several passes can belong to one move.
    bool creatureTurnPending = false;
    bool conveyorTurnPending = false;

    bool chainCheck() override { return answer("chain", chains); }
    void multiplesAndFrost() override { calls.push_back("multiples"); }
    bool snailsAdvance() override { return answer("snails", snails); }
    // Snails that advance settle with arming, so a later pass of the same move gives the creatures
    // another turn.
    void snailsMoved() override {
        calls.push_back("snailsMoved");
        settleArming(false);
    }
    bool creatureTurn() override { return answer("creatures", creatures); }
    bool bossTurn() override { return answer("boss", bosses); }
    bool pearlsLeave() override { return answer("pearls", pearls); }
    void settle(bool keepTurn) override {
        // The two kinds of settle are logged under different names, so a turn's settle that armed
        // the next turn would show up in the expected lists.
        calls.push_back(keepTurn ? "settle" : "settleArming");
        settleArming(keepTurn);
    }
    void snailWaysDarken() override { calls.push_back("darken"); }
    bool conveyorsMove() override { return answer("conveyors", conveyors); }
    void eelArrivalsDischarge() override { calls.push_back("eels"); }
    void endCheck() override { calls.push_back("end"); }

    // The clear pass of a swap ends in a settle that arms the turn.
    void swapPassEnds() { settleArming(false); }
    // Runs a single pass; calling it again plays the next pass of the same move with whatever
    // flags and queued answers are left.
    PassEnd pass() { return AfterFallPass::run(*this, creatureTurnPending, conveyorTurnPending); }
    int count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }

private:
    bool answer(const char* name, std::deque<bool>& queue) {
        // The call is logged before the answer is looked up, so stages where nothing happens are
        // listed too.
        calls.push_back(name);
        if (queue.empty()) return false;
        const bool value = queue.front();
        queue.pop_front();
        return value;
    }
    void settleArming(bool keepTurn) {
        // Keeping the turn leaves both flags as they are: it does not clear a conveyor turn that
        // is still due.
        if (keepTurn) return;
        creatureTurnPending = true;
        conveyorTurnPending = true;
    }
};

using Calls = std::vector<std::string>;

TEST(AfterFallPass, QuietPassRunsEveryStageInOrder) {
    RecordingStages stages;
    stages.swapPassEnds();
    EXPECT_EQ(stages.pass(), PassEnd::EndCheck);
    EXPECT_EQ(stages.calls, (Calls{"chain", "multiples", "snails", "creatures", "boss", "pearls", "darken",
                                   "conveyors", "eels", "end"}));
    // Both turns are spent although the creatures and conveyors answered false: being asked uses
    // up the turn, not moving.
    EXPECT_FALSE(stages.creatureTurnPending);
    EXPECT_FALSE(stages.conveyorTurnPending);
}

TEST(AfterFallPass, EachChangingStageStopsThePass) {
    struct Case {
        const char* name;
        void (*arm)(RecordingStages&);
        PassEnd end;
        Calls calls;
    };
    // A chain or a snail stops the pass at once, but creatures, boss and pearls do not stop one
    // another. Whichever of the three acts, the pass still runs through the pearls and then
    // settles once for all of them.
    const std::vector<Case> cases = {
        {"chain", [](RecordingStages& s) { s.chains = {true}; }, PassEnd::Chain, {"chain"}},
        {"snails", [](RecordingStages& s) { s.snails = {true}; }, PassEnd::SnailSettle,
         {"chain", "multiples", "snails", "snailsMoved"}},
        {"creatures", [](RecordingStages& s) { s.creatures = {true}; }, PassEnd::TurnSettle,
         {"chain", "multiples", "snails", "creatures", "boss", "pearls", "settle"}},
        {"boss", [](RecordingStages& s) { s.bosses = {true}; }, PassEnd::TurnSettle,
         {"chain", "multiples", "snails", "creatures", "boss", "pearls", "settle"}},
        {"pearls", [](RecordingStages& s) { s.pearls = {true}; }, PassEnd::TurnSettle,
         {"chain", "multiples", "snails", "creatures", "boss", "pearls", "settle"}},
        {"conveyors", [](RecordingStages& s) { s.conveyors = {true}; }, PassEnd::Conveyors,
         {"chain", "multiples", "snails", "creatures", "boss", "pearls", "darken", "conveyors"}},
    };
    for (const Case& c : cases) {
        RecordingStages stages;
        stages.swapPassEnds();
        c.arm(stages);
        EXPECT_EQ(stages.pass(), c.end) << c.name;
        EXPECT_EQ(stages.calls, c.calls) << c.name;
    }
}

TEST(AfterFallPass, ChainsOfOneSwapGiveOneCreatureTurnAfterTheLastChain) {
    RecordingStages stages;
    stages.swapPassEnds();
    // The first two passes stop at the chain check, before the creature turn is spent, so the flag
    // armed by the swap is still set when the third pass finds the queue empty.
    stages.chains = {true, true};
    EXPECT_EQ(stages.pass(), PassEnd::Chain);
    EXPECT_EQ(stages.pass(), PassEnd::Chain);
    EXPECT_EQ(stages.count("creatures"), 0);
    EXPECT_EQ(stages.pass(), PassEnd::EndCheck);
    EXPECT_EQ(stages.count("creatures"), 1);
    EXPECT_EQ(stages.count("conveyors"), 1);
}

TEST(AfterFallPass, SettleOfTheTurnArmsNoSecondTurn) {
    RecordingStages stages;
    stages.swapPassEnds();
    stages.creatures = {true};
    EXPECT_EQ(stages.pass(), PassEnd::TurnSettle);
    // The creature flag was spent in the first pass and the settle did not arm it again, so
    // creatures and boss are skipped here. The conveyor flag is still set, because that pass
    // stopped before reaching them, and they move now.
    EXPECT_EQ(stages.pass(), PassEnd::EndCheck);
    EXPECT_EQ(stages.count("creatures"), 1);
    EXPECT_EQ(stages.count("boss"), 1);
    EXPECT_EQ(stages.count("conveyors"), 1);
}

TEST(AfterFallPass, SnailsAdvancingAfterTheTurnGiveASecondTurn) {
    RecordingStages stages;
    stages.swapPassEnds();
    stages.creatures = {true};
    stages.snails = {false, true};   // the second pass, after the creatures moved, brings a snail on
    EXPECT_EQ(stages.pass(), PassEnd::TurnSettle);
    // The snails' settle arms both flags. The creature flag had been spent, so this brings a
    // second turn; the conveyor flag was still set, so arming it again adds nothing and the
    // conveyors run once, in the third pass.
    EXPECT_EQ(stages.pass(), PassEnd::SnailSettle);
    EXPECT_EQ(stages.pass(), PassEnd::EndCheck);
    EXPECT_EQ(stages.count("creatures"), 2);
    EXPECT_EQ(stages.count("conveyors"), 1);   // the first turn's pass stopped before the conveyors
}

TEST(AfterFallPass, PropUseGivesNoTurn) {
    RecordingStages stages;   // a prop's pass settles without arming
    EXPECT_EQ(stages.pass(), PassEnd::EndCheck);
    EXPECT_EQ(stages.count("creatures"), 0);
    EXPECT_EQ(stages.count("boss"), 0);
    EXPECT_EQ(stages.count("conveyors"), 0);
    // Pearls and the end check depend on neither flag, so they run even when no turn is due.
    EXPECT_EQ(stages.count("pearls"), 1);
    EXPECT_EQ(stages.count("end"), 1);
}

TEST(AfterFallPass, ConveyorsMoveOncePerArmedMove) {
    RecordingStages stages;
    stages.swapPassEnds();
    stages.conveyors = {true};
    EXPECT_EQ(stages.pass(), PassEnd::Conveyors);
    // The conveyor flag was cleared by the first pass, so the conveyors are not even asked here;
    // their count stays at one until the next swap arms them.
    EXPECT_EQ(stages.pass(), PassEnd::EndCheck);   // after the conveyors' own settle
    EXPECT_EQ(stages.count("conveyors"), 1);
    stages.swapPassEnds();
    EXPECT_EQ(stages.pass(), PassEnd::EndCheck);
    EXPECT_EQ(stages.count("conveyors"), 2);
}

}  // namespace
