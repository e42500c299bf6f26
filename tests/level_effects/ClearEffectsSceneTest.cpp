// The scene's part of the clear effects, on the virtual clock: what a hit does to the pieces and
// lists, the eel's flight, the shell's white fish, the jellyfish split and the 2 × 2 pieces.
#include <algorithm>
#include <unordered_set>

#include "common/AudioEngine.h"
#include "level/GameElement.h"
#include "level/GameScene.h"
#include "tests/level_effects/EffectLevel.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"

namespace {

using testing_support::RecordingAudio;

class ClearEffectsScene : public LevelSceneTest {
protected:
    // Processor time stands still within a test and moves on a second between tests, so sounds
    // played one by one are heard once per test.
    void SetUp() override {
        LevelSceneTest::SetUp();
        static int64_t now = 0;
        now += 1000000;
        AudioEngine::setProcessClock([] { return now; });
    }
    void TearDown() override {
        AudioEngine::setProcessClock(nullptr);
        LevelSceneTest::TearDown();
    }
    GameScene* open(const std::vector<std::string>& rows, uint32_t seed = 1) {
        scene = openLevel(effectLevel(rows), 0, seed);
        return scene;
    }
    void hit(int cell, bool direct = true) {
        std::unordered_set<int> affected;
        scene->clearingAffect(cell, affected, direct);
    }
    GameElement* piece(int cell) const { return scene->blocks[cell].mainElement; }
    int played(const std::string& sound) const {
        const std::vector<std::string> effects = audio.effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), sound + ".mp3"));
    }
    template <typename List>
    static bool holds(const List& list, GameElement* piece) {
        return std::find(list.begin(), list.end(), piece) != list.end();
    }

    RecordingAudio audio;
    GameScene* scene = nullptr;
};

// --- the reaction, applied ---

struct SceneCase {
    const char* name;
    const char* cell;      // the middle cell of a 3 × 1 level, between two red fish
    int status;            // set before the hit, −1 to keep the file's
    bool direct;
    const char* after;     // the board afterwards, settled
    int score;             // counted with base 20, or 0
    bool raised, skipped, venom;
    const char* sound;     // "" for none
};

void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }

class ClearEffectsReaction : public ClearEffectsScene, public testing::WithParamInterface<SceneCase> {};

TEST_P(ClearEffectsReaction, AppliesTheHit) {
    const SceneCase& c = GetParam();
    ASSERT_TRUE(open({std::string("FishRed ") + c.cell + " FishRed"}));
    if (c.status >= 0) piece(1)->setElementStatus(c.status, false);
    GameElement* hitPiece = piece(1);
    const int before = scene->currentScore;
    hit(1, c.direct);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), c.after);
    EXPECT_EQ(scene->currentScore - before, c.score);
    EXPECT_EQ(holds(scene->raisedFish, hitPiece), c.raised);
    EXPECT_EQ(holds(scene->skipTurnPieces, hitPiece), c.skipped);
    EXPECT_EQ(scene->venomHitThisMove, c.venom);
    if (*c.sound) {
        EXPECT_EQ(played(c.sound), 1) << c.sound;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ClearEffects, ClearEffectsReaction,
    testing::Values(
        SceneCase{"FishNormalAdjacent", "FishBlue", -1, false, "R B*1 R", 0, true, false, false, ""},
        SceneCase{"FishNormalBehindClosedDoor", "FishBlue+DoorClose", -1, false, "R B+Door R", 0, false, false, false,
                  ""},
        SceneCase{"FishNormalDirectThroughClosedDoor", "FishBlue+DoorClose", -1, true, "R B*1+Door R", 0, true, false,
                  false, ""},
        SceneCase{"FishFrozenThaws", "FishBlue", Frozen, false, "R B R", 0, false, false, false, ""},
        SceneCase{"SharkAwake", "Shark", -1, false, "R Shark:1 R", 0, false, true, false, ""},
        SceneCase{"SharkDizzy", "Shark", 1, false, "R _ R", 20, false, false, false, ""},
        SceneCase{"HermitCrab3", "HermitCrab_2", 3, true, "R HermitCrab:3 R", 0, false, false, false, ""},
        SceneCase{"TortoiseEgg0", "TortoiseEgg_0", -1, false, "R TortoiseEgg:1 R", 0, false, false, false,
                  "breakegg_1"},
        SceneCase{"TortoiseEgg2", "TortoiseEgg_1", 2, false, "R TortoiseEgg:2 R", 0, false, false, false, ""},
        SceneCase{"Numismatics", "Numismatics+SnailWay", -1, true, "R _+SnailWay:1 R", 20, false, false, false, ""},
        SceneCase{"Venom", "Venom", -1, false, "R _ R", 20, false, false, true, ""},
        SceneCase{"OctopusAwake", "Octopus", -1, false, "R Octopus:1 R", 0, false, true, true, ""},
        SceneCase{"OctopusDizzy", "Octopus", 1, true, "R Octopus:1 R", 0, false, true, true, ""},
        SceneCase{"CoralSeedGrowsCoral", "CoralSeed", -1, false, "R _+Coral R", 0, false, false, false, "coralnew"},
        SceneCase{"CoralSeedOnCoral", "CoralSeed+Coral", -1, false, "R _+Coral R", 0, false, false, false, ""},
        SceneCase{"JellyfishColor3", "JellyfishColor", 3, false, "R _ R", 20, false, false, false, ""},
        SceneCase{"IceBlock5", "IceBlock_0", -1, true, "R IceBlock:4 R", 0, false, false, false, "breakice_1"},
        SceneCase{"IceBlock3", "IceBlock_2", -1, true, "R _+IceBlock:2 R", 0, false, false, false, "breakice_1"}),
    [](const testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

TEST_F(ClearEffectsScene, ThickIceTakesThreeHitsToLieUnderThePiecesThenThreeClearsToGo) {
    ASSERT_TRUE(open({"IceBlock_0"}));
    GameElement* ice = piece(0);
    for (int i = 0; i < 3; ++i) hit(0);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "_+IceBlock:2");
    EXPECT_EQ(ice->getParent(), scene->underLayer);
    EXPECT_EQ(scene->blocks[0].subElements, std::vector<GameElement*>{ice});
    for (int i = 0; i < 3; ++i) scene->iceOrSnailWayClear(scene->blocks[0].subElements);
    EXPECT_EQ(boardText(), "_");
    EXPECT_EQ(scene->currentScore, 20);
    EXPECT_EQ(played("breakice_2"), 1);   // one by one: three clears within half a second
}

// --- the affected set ---

TEST_F(ClearEffectsScene, AFishBetweenTwoClearsGainsOneMultiplePerPass) {
    ASSERT_TRUE(open({"FishRed FishBlue FishRed"}));
    std::unordered_set<int> pass;
    scene->clearingAffect(1, pass, false);
    scene->clearingAffect(1, pass, false);
    EXPECT_EQ(piece(1)->getMultiple(), 1);
    std::unordered_set<int> chain;
    scene->clearingAffect(1, chain, false);
    EXPECT_EQ(piece(1)->getMultiple(), 2);
    EXPECT_EQ(scene->raisedFish.size(), 1u);
}

TEST_F(ClearEffectsScene, AFrozenFishThawsWithoutAMultipleAndShowsAgainAfterItsThaw) {
    ASSERT_TRUE(open({"FishBlue"}));
    piece(0)->setElementStatus(Frozen, false);
    hit(0, false);
    GameElement* fish = piece(0);
    EXPECT_EQ(fish->getElementStatus(), Normal);
    EXPECT_EQ(fish->getMultiple(), 0);
    ASSERT_NE(fish->getTimelineNode(), nullptr);
    EXPECT_FALSE(fish->getTimelineNode()->isVisible());
    frames(30);   // the thaw lasts 24 frames
    EXPECT_TRUE(fish->getTimelineNode()->isVisible());
    EXPECT_EQ(fish->getChildrenCount(), 1u);
}

}  // namespace
