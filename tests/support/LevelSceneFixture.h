#pragma once
// Headless level tests: opens a level from a small TMX document through GameScene::create with a
// chosen level index and seed (stores and source catalogs in place), touches cells in world
// points, waits until the board has settled and reads the board as text in the notation of
// BoardText.
#include <cstdint>
#include <string>

#include "common/TrainingType.h"
#include "engine/core/Geometry.h"
#include "tests/support/Harness.h"

class GameScene;

class LevelSceneTest : public HarnessTest {
public:
    static constexpr int kSettleFrameBudget = 600;

protected:
    // Levels open with every piece kind met already, so no new-piece box waits for a tap; a test
    // of the box sets this before opening.
    bool showNewKinds = false;

    void SetUp() override;
    void TearDown() override;

    // The lessons of the first levels stay off unless a test sets this before opening its level.
    bool withLessons = false;

    // The text of tests/support/levels/<name>: small fixtures, and copies of the first try-out levels
    // (level 6 is the showcase of every kind), which stay put while the shipped set changes.
    static std::string levelFile(const std::string& name);

    // Every level number reads `tmxText` from now on; training maps too.
    void useLevelText(const std::string& tmxText);
    // Every level number reads `tmxText` and the random device answers `seed`; the kinds are met
    // unless `showNewKinds`.
    void prepareLevel(const std::string& tmxText, uint32_t seed);
    // Builds the level of that index from `tmxText` with the random device answering `seed`;
    // null when the level is refused. The scene is not running yet.
    GameScene* createLevel(const std::string& tmxText, int levelIndex = 0, uint32_t seed = 1);
    // createLevel, then makes it the running scene (one frame). Fails the test when refused.
    GameScene* openLevel(const std::string& tmxText, int levelIndex = 0, uint32_t seed = 1);
    // openLevel and waitForPanel, then runs frames until the first settle has given the board to the
    // player (a board without a move stays with the reshuffle).
    GameScene* openPlay(const std::string& tmxText, int levelIndex = 0, uint32_t seed = 1);
    // Runs frames until the level-start panel has closed. Fails the test when it is still there
    // after the budget.
    void waitForPanel();
    // The target panel still runs and leaves, but hands nothing over: play never starts, so no
    // settle, hint or reshuffle changes the board a test has set up.
    void withoutStart();
    // The running scene as a level scene; null when another scene runs.
    GameScene* game() const;

    // The centre of a cell in world (design) points.
    engine::Vec2 cellCentre(int cell) const;
    void tapCell(int cell);
    // A drag from one cell's centre to a neighbour's.
    void dragCell(int from, int to);
    // Runs frames until the board has settled: not busy, no clear pass, fall or conveyor wait scheduled, no
    // action on the board layers or a piece. False, with a test failure, after the budget.
    bool waitUntilSettled(int frameBudget = kSettleFrameBudget);
    // True when the board has settled now.
    bool settled() const;
    // The board as text, top row first.
    std::string boardText() const;
};
