// The scene's part of the clear effects, on the virtual clock: what a hit does to the pieces and
// lists, the eel's flight, the shell's white fish, the jellyfish split and the 2 × 2 pieces.
#include <algorithm>
#include <set>
#include <unordered_set>

#include "common/AudioEngine.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "tests/level_effects/EffectLevel.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"

namespace {

using testing_support::RecordingAudio;

// Drives the real scene's clearing code on tiny boards and checks what is left. A test opens a
// level from text rows, sets the statuses it needs, sends hits through clearingAffect, lets the
// virtual clock run until the board settles, then compares the board text, score, scene lists and
// recorded sounds. Cells are numbered from the bottom left, row by row, while the rows and the
// board text start at the top. The parameterised suite covers single hits on a middle cell; the
// other tests cover effects that span several hits, cells or frames.
class ClearEffectsScene : public LevelSceneTest {
protected:
    // Processor time stands still within a test and moves on a second between tests, so sounds
    // played one by one are heard once per test.
    void SetUp() override {
        LevelSceneTest::SetUp();
        // Static, so the value carries over from one test to the next and the lambda can read it
        // without a capture: the first test sees 1000000, the second 2000000.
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
        withoutStart();
        return scene;
    }
    // Each call brings its own affected set, so two hits on one cell count as two passes. Tests
    // that need several cells or repeated hits in one pass call clearingAffect with a shared set
    // instead.
    void hit(int cell, bool direct = true) {
        std::unordered_set<int> affected;
        scene->clearingAffect(cell, affected, direct);
    }
    GameElement* piece(int cell) const { return scene->blocks[cell].mainElement; }
    // Counts exact file names, so "breakice_1" does not match "breakice_2.mp3".
    int played(const std::string& sound) const {
        const std::vector<std::string> effects = audio.effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), sound + ".mp3"));
    }
    // A template because the scene's lists differ in element type; an element only has to compare
    // equal to a raw GameElement pointer.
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
    // Whether the hit piece ends in raisedFish, whether it ends in skipTurnPieces, and the value
    // of venomHitThisMove.
    bool raised, skipped, venom;
    const char* sound;     // "" for none
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the
// struct's bytes.
void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }

class ClearEffectsReaction : public ClearEffectsScene, public testing::WithParamInterface<SceneCase> {};

TEST_P(ClearEffectsReaction, AppliesTheHit) {
    const SceneCase& c = GetParam();
    ASSERT_TRUE(open({std::string("FishRed ") + c.cell + " FishRed"}));
    if (c.status >= 0) piece(1)->setElementStatus(c.status, false);
    // Taken before the hit because the cell may be empty afterwards, as with the dizzy shark that
    // leaves "R _ R". Later it is only compared as an address, so it need not still point to a
    // live piece.
    GameElement* hitPiece = piece(1);
    const int before = scene->currentScore;
    hit(1, c.direct);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), c.after);
    EXPECT_EQ(scene->currentScore - before, c.score);
    EXPECT_EQ(holds(scene->raisedFish, hitPiece), c.raised);
    EXPECT_EQ(holds(scene->skipTurnPieces, hitPiece), c.skipped);
    EXPECT_EQ(scene->venomHitThisMove, c.venom);
    // An empty sound makes no statement about audio: such a row passes whatever was played.
    if (*c.sound) {
        EXPECT_EQ(played(c.sound), 1) << c.sound;
    }
}

// In the expected text "_" is an empty cell, "*1" a multiple, ":4" a status and "+" an overlay.
// Ice names count the other way from the status: IceBlock_0 starts at 5 and IceBlock_2 at 3. One
// hit therefore gives IceBlock:4, still the main piece, and _+IceBlock:2, now an overlay of an
// empty cell.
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
    // The status goes 5, 4, 3, 2, and at 2 the ice stops being the cell's main piece and becomes a
    // sub element on the under layer.
    for (int i = 0; i < 3; ++i) hit(0);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "_+IceBlock:2");
    EXPECT_EQ(ice->getParent(), scene->underLayer);
    EXPECT_EQ(scene->blocks[0].subElements, std::vector<GameElement*>{ice});
    // From status 2 the clears go to 1, to 0 and then remove the ice. Only the whole removal
    // scores, hence 20 and not 60.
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
    // The cell is already in this pass's set, so the second call adds nothing and the multiple
    // stays at 1.
    scene->clearingAffect(1, pass, false);
    EXPECT_EQ(piece(1)->getMultiple(), 1);
    std::unordered_set<int> chain;
    scene->clearingAffect(1, chain, false);
    EXPECT_EQ(piece(1)->getMultiple(), 2);
    // Raised in two passes, the fish is still listed once.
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
    // The piece's status is Normal at once, but its own picture stays hidden until the thaw has
    // finished.
    EXPECT_FALSE(fish->getTimelineNode()->isVisible());
    frames(30);   // the thaw lasts 24 frames
    EXPECT_TRUE(fish->getTimelineNode()->isVisible());
    // The thaw's node has gone again, leaving one child.
    EXPECT_EQ(fish->getChildrenCount(), 1u);
}

}  // namespace

namespace {

// --- the eel ---

TEST_F(ClearEffectsScene, AnEelWithTwoHousesMovesInDestroysEachHouseAndIsCollectedAtTheThirdHit) {
    // Cells 0-3 in one row: the eel, two houses (built in that order), a fish.
    ASSERT_TRUE(open({"ElectricEel ElectricEelHouse ElectricEelHouse FishRed"}));
    GameElement* eel = piece(0);
    // The order of this list decides the eel's route: cell 1 first, then cell 2.
    ASSERT_EQ(scene->eelHouseCells, (std::vector<int>{1, 2}));

    hit(0);
    ASSERT_TRUE(waitUntilSettled());
    // The house cells hold a fish of the level; the eel's old neighbour stays paralysed.
    EXPECT_EQ(boardText(), "_ ElectricEel:1+ElectricEelHouse B+ElectricEelHouse R");
    // The list names the cell where the charged eel now sits, so it has to follow each move and be
    // empty once the eel is collected.
    EXPECT_EQ(scene->chargedEelCells, (std::vector<int>{1}));
    EXPECT_NE(eel->getChildByName(GameScene::kEelLight), nullptr);
    EXPECT_EQ(scene->currentScore, 0);

    hit(1);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "_ _ ElectricEel:1+ElectricEelHouse R");
    EXPECT_EQ(scene->chargedEelCells, (std::vector<int>{2}));
    EXPECT_EQ(scene->currentScore, 20);   // house 1

    hit(2);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "_ _ _ R");
    EXPECT_TRUE(scene->chargedEelCells.empty());
    // The third hit finds no house left to move to, so it scores twice: 20 for the house, 20 for
    // the eel, on top of the earlier 20.
    EXPECT_EQ(scene->currentScore, 60);   // house 2 and the eel
    EXPECT_EQ(played("eleemove"), 1);
}

TEST_F(ClearEffectsScene, TheLightFlickersOnItsOwnSpriteSoTheEelComesToRest) {
    ASSERT_TRUE(open({"ElectricEel ElectricEelHouse"}));
    GameElement* eel = piece(0);
    hit(0);
    ASSERT_TRUE(waitUntilSettled());
    // The flicker is still running on the light after the board has settled. Run on the eel
    // itself, it would keep the eel's action count above zero.
    EXPECT_EQ(eel->getNumberOfRunningActions(), 0u);
    frames(2);
    engine::Node* light = eel->getChildByName(GameScene::kEelLight);
    ASSERT_NE(light, nullptr);
    EXPECT_GT(light->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(light->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(light->getGlobalZOrder(), 9);
}

TEST_F(ClearEffectsScene, APearlInTheHouseLeavesThePearlCount) {
    ASSERT_TRUE(open({"ElectricEel ElectricEelHouse+BlackPearl"}));
    // Set by hand so the test knows its starting count; the eel moving in must take it from 1 to 0
    // without any score.
    scene->blackPearlsOnBoard = 1;
    hit(0);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "_ ElectricEel:1+ElectricEelHouse");
    EXPECT_EQ(scene->blackPearlsOnBoard, 0);
    EXPECT_EQ(scene->currentScore, 0);
}

TEST_F(ClearEffectsScene, AQuarterDestroyedByTheEelCountsAsUncoveredAndTheEelStays) {
    ASSERT_TRUE(open({"ElectricEelHouse .", "Dolphin .", "ElectricEel ."}));
    // Top row 4-5, middle 2-3, bottom 0: the eel swims into the top-left quarter's cell 4.
    for (int cell : {5, 2, 3}) hit(cell);
    // Three quarters are already uncovered and cell 4 is not. The eel's arrival there supplies the
    // fourth, so the dolphin completes without a hit aimed at that cell.
    hit(0);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(scene->bigPieces.empty());
    EXPECT_EQ(boardText(), "ElectricEel:1+ElectricEelHouse _\n_ _\n_ .");
}

// --- the shell ---

TEST_F(ClearEffectsScene, SevenPlainFishGiveFiveWhiteOnesAndTheShellClosesAfterTheFlights) {
    std::set<std::string> boards;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(open({"FishRed FishGreen FishBlue FishRed FishGreen FishBlue FishRed Shell"}, seed));
        piece(7)->setElementStatus(3, false);
        hit(7);
        // The shell stays at 4 while the white fish are in flight and returns to 0 only after they
        // land.
        EXPECT_EQ(piece(7)->getElementStatus(), 4);
        ASSERT_TRUE(waitUntilSettled());
        const std::string text = boardText();
        EXPECT_EQ(std::count(text.begin(), text.end(), 'W'), 5);
        EXPECT_EQ(piece(7)->getElementStatus(), 0);
        // Seven fish and the shell: every replaced fish has left the layer.
        EXPECT_EQ(scene->pieceLayer->getChildrenCount(), 8u);
        boards.insert(text);
    }
    // Which five of the seven fish turn white depends on the seed, so four seeds must give at
    // least two different boards.
    EXPECT_GT(boards.size(), 1u);
}

TEST_F(ClearEffectsScene, WithoutAPlainFishTheShellStaysShut) {
    ASSERT_TRUE(open({"FishRed Shell"}));
    // A fish with a status is no candidate. With nothing to turn white, the shell keeps status 3
    // and plays no opening sound.
    piece(0)->setElementStatus(Sad, false);
    piece(1)->setElementStatus(3, false);
    hit(1);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "R:5 Shell:3");
    EXPECT_EQ(played("shellopen"), 0);
}

TEST_F(ClearEffectsScene, TheOldFishLeavesEvenWhenItsWhiteFishIsClearedInFlight) {
    ASSERT_TRUE(open({"FishRed Shell"}));
    // The reference keeps the replaced fish alive after the scene lets go of it, so its parent can
    // still be asked for at the end.
    engine::RefPtr<GameElement> old(piece(0));
    piece(1)->setElementStatus(3, false);
    hit(1);
    GameElement* white = piece(0);
    ASSERT_EQ(white->getElementType(), FishWhite);
    // Clears the white fish by hand while the flight is running: it is counted and its cell
    // emptied. The old fish must still be removed and the shell must still close.
    scene->realizeTarget(white, 20, false);
    scene->blocks[0].mainElement = nullptr;
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(boardText(), "_ Shell");
}

// --- the jellyfish ---

TEST_F(ClearEffectsScene, APinkJellyfishSplitsIntoItsNeighboursAndIsCountedAfterItsFade) {
    ASSERT_TRUE(open({"FishRed JellyfishPink ."}));
    piece(1)->setElementStatus(1, false);
    hit(1);
    // The neighbour is replaced during the hit itself, before the pink piece has faded. The "." on
    // the right is no cell, so only the left side can receive one.
    EXPECT_EQ(piece(0)->getElementType(), Jellyfish);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "Jellyfish _ .");
    EXPECT_EQ(scene->currentScore, 20);
    EXPECT_EQ(scene->pieceLayer->getChildrenCount(), 1u);
}

TEST_F(ClearEffectsScene, WithNoCandidateThePinkJellyfishStillFadesAndIsCountedOnce) {
    ASSERT_TRUE(open({"Shark JellyfishPink FishRed+SeaGrass"}));
    piece(1)->setElementStatus(1, false);
    hit(1);
    // The second hit lands while the piece is still fading and must not count it again: the score
    // stays at 20. Neither the shark nor the fish under seagrass can be turned into a jellyfish.
    hit(1);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "Shark _ R+SeaGrass");
    EXPECT_EQ(scene->currentScore, 20);
    EXPECT_EQ(played("jellyfishcreate"), 0);
}

// --- the 2 × 2 pieces ---

TEST_F(ClearEffectsScene, OnlyTheFourthHitBreaksTheDolphinWhichFreesEveryParalysedFish) {
    ASSERT_TRUE(open({". . FishRed", "Dolphin . FishBlue"}));
    for (int cell : {2, 5}) piece(cell)->setElementStatus(Paralysis, false);
    // The dolphin covers cells 0, 1, 3 and 4. After these three hits "~" marks the uncovered
    // quarters, and only cell 1 is still without it.
    for (int cell : {3, 4, 0}) hit(cell);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "Dolphin:1~ Dolphin:2~ R:8\nDolphin:3~ Dolphin:4 B:8");
    EXPECT_EQ(scene->bigPieces.size(), 1u);

    hit(1);
    // While the completion check waits for the cover, the fall waits and the clear pass does not.
    EXPECT_GT(scene->pieceLayer->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(scene->overLayer->getNumberOfRunningActions(), 0u);
    // Long enough for the dolphin to leave the board, but the two fish still show status 8; they
    // are freed later, before the board settles.
    frames(21);
    EXPECT_TRUE(scene->bigPieces.empty());
    EXPECT_EQ(boardText(), "_ _ R:8\n_ _ B:8");
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "_ _ R\n_ _ B");
    EXPECT_EQ(played("dolphin"), 1);
}

TEST_F(ClearEffectsScene, TheFireMeltsOneLayerOfEveryIceAndHitsFillingIce) {
    ASSERT_TRUE(open({". . FishRed+IceBlock_4", "FireStack . IceBlock_0"}));
    for (int cell : {3, 4, 0, 1}) hit(cell);
    ASSERT_TRUE(waitUntilSettled());
    // Each ice loses exactly one layer: IceBlock_4 over the fish goes from 1 to 0, which prints no
    // number, and the filling IceBlock_0 from 5 to 4.
    EXPECT_EQ(boardText(), "_ _ R+IceBlock\n_ _ IceBlock:4");
    EXPECT_EQ(played("fire"), 1);
}

TEST_F(ClearEffectsScene, ADolphinAndAFireStackBrokenInOnePassEachPlayTheirOwnRelease) {
    ASSERT_TRUE(open({". . . .", "Dolphin . FireStack .", "FishRed . . IceBlock_5"}));
    piece(0)->setElementStatus(Paralysis, false);
    // Middle row 4-7, top row 8-11.
    std::unordered_set<int> pass;
    for (int cell : {8, 9, 4, 5, 10, 11, 6, 7}) scene->clearingAffect(cell, pass, true);
    ASSERT_TRUE(waitUntilSettled());
    // The bottom row tells the releases apart: the left fish has lost its paralysis to the
    // dolphin, and the right cell its last layer of ice to the fire.
    EXPECT_EQ(boardText(), "_ _ _ _\n_ _ _ _\nR . . R");
    EXPECT_EQ(played("dolphin"), 1);
    EXPECT_EQ(played("fire"), 1);
    EXPECT_EQ(scene->currentScore, 20);   // the ice
}

// --- overlays ---

TEST_F(ClearEffectsScene, ClearingEveryOverlayTakesIceAndSeagrassAndTheEelHouseOnlyWhenAsked) {
    ASSERT_TRUE(open({"ElectricEel+ElectricEelHouse+IceBlock_3+SeaGrass+SnailWay FishRed+ElectricEelHouse"}));
    // No eel has flown here, so the charged cell is entered by hand to show that clearing with
    // false leaves it listed.
    scene->chargedEelCells = {0};
    scene->subElementsClearAll(scene->blocks[0], false);
    EXPECT_EQ(boardText(), "ElectricEel+ElectricEelHouse+SnailWay:1 R:8+ElectricEelHouse");
    // The ice goes whole although its status is 2, giving 20, and the seagrass gives another 20.
    // Lighting the snail way adds nothing.
    EXPECT_EQ(scene->currentScore, 40);
    EXPECT_EQ(scene->chargedEelCells, std::vector<int>{0});
    scene->subElementsClearAll(scene->blocks[1], true);
    EXPECT_EQ(boardText(), "ElectricEel+ElectricEelHouse+SnailWay:1 R:8");
    EXPECT_TRUE(scene->eelHouseCells.empty());
    // Asked for once with the eel at status 0 and once at status 1; clearing the house afterwards
    // must leave no light on the eel.
    scene->eelLight(piece(0));
    piece(0)->setElementStatus(1, false);
    scene->eelLight(piece(0));
    scene->subElementsClearAll(scene->blocks[0], true);
    EXPECT_EQ(boardText(), "ElectricEel+SnailWay:1 R:8");
    EXPECT_TRUE(scene->chargedEelCells.empty());
    EXPECT_EQ(piece(0)->getChildByName(GameScene::kEelLight), nullptr);
}

TEST_F(ClearEffectsScene, IceOverASnailWayKeepsItDarkAndWithoutIceItLights) {
    ASSERT_TRUE(open({"FishRed+SnailWay+IceBlock_4 FishRed+SnailWay"}));
    // One clear takes a single step per cell: with ice present it goes from 1 to 0 and the snail
    // way is untouched, while the bare snail way next to it lights up.
    scene->iceOrSnailWayClear(scene->blocks[0].subElements);
    scene->iceOrSnailWayClear(scene->blocks[1].subElements);
    EXPECT_EQ(boardText(), "R+SnailWay+IceBlock R+SnailWay:1");
}

}  // namespace
