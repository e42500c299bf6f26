/*
 * Feeds a level text to the game through the LevelSource callbacks, runs the resulting scene and
 * observes it until it rests. The openers build on each other: openPlay calls openLevel, which
 * calls createLevel, which calls prepareLevel, so the text, seed and met kinds are in place before
 * GameScene::create runs. The cell and board helpers fetch the scene through game() on each call,
 * and give a neutral answer when another scene is running.
 */
#include "tests/support/LevelSceneFixture.h"

#include <fstream>
#include <sstream>

#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "level/file/LevelSource.h"
#include "level/popups/TargetLayer.h"
#include "level/rules/BoardState.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "model/Course.h"
#include "model/Role.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

namespace {

bool startPanelShows(const GameScene* level) {
    for (Node* child : level->getChildren())
        if (dynamic_cast<TargetLayer*>(child)) return true;
    return false;
}

// A file that cannot be opened yields "", with no failure reported here.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Null counts as idle, so a block without a main element does not hold up settled().
bool idle(const Node* node) { return !node || node->getNumberOfRunningActions() == 0; }

}  // namespace

void LevelSceneTest::SetUp() {
    HarnessTest::SetUp();
    model_test::forgetStores();
    Role::destroyInstance();
    model_test::useStores("LevelTestKey-0017", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    model_test::useEnglish();
}

void LevelSceneTest::TearDown() {
    // These sources are static and outlive the fixture; left set, they would carry this test's
    // text and seed into the next one.
    LevelSource::setLevelTexts(nullptr);
    LevelSource::setTrainingTexts(nullptr);
    RandomDevice::setSource(nullptr);
    model_test::dropEnglish();
    Role::destroyInstance();
    model_test::forgetStores();
    HarnessTest::TearDown();
}

std::string LevelSceneTest::levelFile(const std::string& name) {
    return readText(std::string(MARIVELL_SOURCE_DIR) + "/tests/support/levels/" + name);
}

void LevelSceneTest::useLevelText(const std::string& tmxText) {
    // The text is captured by value, so the callbacks stay valid after the caller's string is
    // gone.
    LevelSource::setLevelTexts([tmxText](int) { return tmxText; });
    LevelSource::setTrainingTexts([tmxText](TrainingType) { return tmxText; });
}

void LevelSceneTest::prepareLevel(const std::string& tmxText, uint32_t seed) {
    if (!showNewKinds) {
        // The calls are made for their effect on Course, and their results are dropped.
        for (int kind = FishRed; kind <= Reef; ++kind) Course::elementNeedCourseAndOver(kind * 100);
        for (int ice : {IceBlock * 100 | 2, IceBlock * 100 | 5}) Course::elementNeedCourseAndOver(ice);
    }
    useLevelText(tmxText);
    // Each draw returns the seed itself, not a sequence that starts from it.
    RandomDevice::setSource([seed] { return seed; });
}

GameScene* LevelSceneTest::createLevel(const std::string& tmxText, int levelIndex, uint32_t seed) {
    prepareLevel(tmxText, seed);
    GameScene* level = GameScene::create(levelIndex, false, false, false);
    if (level) level->lessonsOff = !withLessons;
    return level;
}

GameScene* LevelSceneTest::openLevel(const std::string& tmxText, int levelIndex, uint32_t seed) {
    GameScene* level = createLevel(tmxText, levelIndex, seed);
    EXPECT_NE(level, nullptr) << "the level was refused";
    if (!level) return nullptr;
    Director::getInstance()->replaceScene(level);
    frames(1);
    // Asks for the running scene again instead of returning `level`, so the result is null if that
    // frame moved on to another scene.
    return game();
}

void LevelSceneTest::waitForPanel() {
    GameScene* level = game();
    if (!level) return;
    for (int frame = 0; frame < kSettleFrameBudget && startPanelShows(level); ++frame) frames(1);
    EXPECT_FALSE(startPanelShows(level)) << "the level-start panel did not close";
}

GameScene* LevelSceneTest::openPlay(const std::string& tmxText, int levelIndex, uint32_t seed) {
    GameScene* level = openLevel(tmxText, levelIndex, seed);
    if (!level) return nullptr;
    waitForPanel();
    // The first settle hands the board over; a board without a move stays with the reshuffle.
    for (int frame = 0; frame < kSettleFrameBudget && level->busy && level->playEnd == PlayEnd::None; ++frame)
        frames(1);
    return game();
}

// Works only while the panel is still a child of the level, so it belongs after openLevel and
// before waitForPanel.
void LevelSceneTest::withoutStart() {
    GameScene* level = game();
    if (!level) return;
    for (engine::Node* child : level->getChildren())
        if (auto* panel = dynamic_cast<TargetLayer*>(child)) panel->startCallback = nullptr;
}

GameScene* LevelSceneTest::game() const { return dynamic_cast<GameScene*>(scene()); }

Vec2 LevelSceneTest::cellCentre(int cell) const {
    const GameScene* level = game();
    // Without a level, or with an index outside the board, the answer is the origin, and tapCell
    // would then touch that corner.
    if (!level || cell < 0 || cell >= static_cast<int>(level->blocks.size())) return Vec2::ZERO;
    return level->pieceLayer->convertToWorldSpace(level->blocks[cell].position);
}

void LevelSceneTest::tapCell(int cell) { tap(cellCentre(cell)); }

void LevelSceneTest::dragCell(int from, int to) { drag(cellCentre(from), cellCentre(to)); }

// Checks the flags and scheduled waits first, then actions on the three layers, then each piece
// and overlay, because a layer's action count does not include its children's. With no level
// running there is nothing to wait for, so the answer is true.
bool LevelSceneTest::settled() const {
    const GameScene* level = game();
    if (!level) return true;
    if (level->busy || level->isScheduled("WaitReadyForClear") || level->isScheduled("WaitClearing") ||
        level->isScheduled("WaitElementsAction"))
        return false;
    if (!idle(level->underLayer) || !idle(level->pieceLayer) || !idle(level->overLayer)) return false;
    for (const GameScene::Block& block : level->blocks) {
        if (!idle(block.mainElement)) return false;
        for (const GameElement* overlay : block.subElements)
            if (!idle(overlay)) return false;
    }
    return true;
}

bool LevelSceneTest::waitUntilSettled(int frameBudget) {
    // Testing before each frame means a board already at rest costs no time. The check after the
    // loop covers the last frame: a budget of 3 allows 3 frames and 4 checks, and a budget of 0
    // still checks once.
    for (int n = 0; n < frameBudget; ++n) {
        if (settled()) return true;
        frames(1);
    }
    if (settled()) return true;
    ADD_FAILURE() << "the board did not settle within " << frameBudget << " frames";
    return false;
}

std::string LevelSceneTest::boardText() const {
    const GameScene* level = game();
    return level ? BoardText::format(level->boardState()) : "";
}
