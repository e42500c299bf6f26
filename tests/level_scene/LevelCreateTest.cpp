// Making a play: the training game, the pre-level props, the class tables and the shipped levels.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "level/BoardState.h"
#include "level/GameScene.h"
#include "tests/support/LevelDocument.h"
#include "tests/support/LevelSceneFixture.h"

namespace {

using LevelCreateTest = LevelSceneTest;

// A 3 × 3 level of random fish with the given extra map properties.
std::string levelWith(std::vector<std::pair<std::string, std::string>> properties) {
    // Columns and rows are left at the document's own defaults, while the loop below places fish
    // for 3 × 3 cells.
    LevelDocument doc;
    doc.properties = {{"Limit", "10"}, {"Element", "FishRed,FishGreen,FishBlue"}, {"Score", "100,200,300"}};
    // The extra properties are appended, not merged. A name that is already in the base list would
    // stand in the map twice.
    for (auto& p : properties) doc.properties.push_back(std::move(p));
    doc.tiles = {LevelTile("Random")};
    // The y value is measured from the top and names the lower edge of the cell, so row 0 at the
    // bottom gets 240 and row 2 gets 80.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) doc.objects.push_back({1, col * 80.0, (3 - row) * 80.0});
    return doc.text();
}

TEST_F(LevelCreateTest, ATimedTrainingGameRunsNinetySecondsOnADrawnBackground) {
    useLevelText(levelFile("small_collect.tmx"));
    std::set<int> indices;
    // The last seed lies above the largest signed 32-bit value, 2147483647, so a draw that turned
    // negative on the way would fall outside the range checked below.
    for (uint32_t seed : {1u, 2u, 77u, 123456u, 4000000000u}) {
        RandomDevice::setSource([seed] { return seed; });
        GameScene* training = GameScene::create(TimeMode);
        ASSERT_NE(training, nullptr);
        EXPECT_EQ(training->limitType, LimitTime);
        EXPECT_EQ(training->targetType, TargetTraining);
        EXPECT_EQ(training->limitValue, 90);
        // The drawn index is the last level of a section of fifteen: 14, 29 and so on up to 419,
        // which makes 28 possible values.
        EXPECT_EQ((training->levelIndex + 1) % 15, 0);
        EXPECT_GE(training->levelIndex, 14);
        EXPECT_LE(training->levelIndex, 419);
        EXPECT_TRUE(training->preLevelProps.empty());
        EXPECT_FALSE(training->extraProp || training->doubleProp || training->levelProp);
        // The map's own limit and targets are not read in training.
        EXPECT_TRUE(training->targets.empty());
        indices.insert(training->levelIndex);
    }
    // Equal indices for all five seeds would mean that the draw ignores the random source.
    EXPECT_GT(indices.size(), 1u);

    // The same training game counted in moves gets 60 of them instead of 90 seconds.
    RandomDevice::setSource([] { return 5u; });
    GameScene* moves = GameScene::create(MoveMode);
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(moves->limitType, LimitMove);
    EXPECT_EQ(moves->limitValue, 60);
}

TEST_F(LevelCreateTest, PreLevelPropsFollowTheChoiceAndTheLevel) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> properties;
        bool extra, twice, own;
        std::vector<PropsType> expected;
    };
    // The extra prop becomes Step on a moves level and Time on a timed one. The level's own
    // booster comes from its Props value, and a missing value or one that names no booster, such
    // as Coin, adds nothing.
    const std::vector<Case> cases = {
        {"nothing chosen", {{"Props", "Hammer"}}, false, false, false, {}},
        {"extra on a moves level", {}, true, false, false, {Step}},
        {"extra on a time level", {{"Type", "Time"}}, true, false, false, {Time}},
        {"extra and double on a time level", {{"Type", "Time"}}, true, true, false, {Time, Double}},
        {"double alone", {}, false, true, false, {Double}},
        {"the level's booster", {{"Props", "Hammer"}}, false, false, true, {Hammer}},
        {"all three", {{"Props", "Weeder"}}, true, true, true, {Step, Double, Weeder}},
        {"own booster on a level that names none", {}, false, false, true, {}},
        {"own booster on a level naming no booster", {{"Props", "Coin"}}, false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The text has to be in place before create, which reads the level by its index.
        useLevelText(levelWith(c.properties));
        GameScene* level = GameScene::create(7, c.extra, c.twice, c.own);
        ASSERT_NE(level, nullptr);
        // The order counts as well: extra, then double, then the level's own booster.
        EXPECT_EQ(level->preLevelProps, c.expected);
    }
}

TEST_F(LevelCreateTest, StartValuesAndTheLevelsData) {
    // The numbers are the level index and the seed. Index 20 lies in the second section, which
    // decides the background file checked at the end.
    GameScene* level = createLevel(levelWith({{"Target", "FishRed:5,BlackPearl:2"}}), 20, 9);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelIndex, 20);
    EXPECT_EQ(level->limitType, LimitMove);
    EXPECT_EQ(level->targetType, TargetCollect);
    EXPECT_EQ(level->limitValue, 10);
    EXPECT_EQ(level->starScores, (std::vector<int>{100, 200, 300}));
    // Comes from the BlackPearl entry of the target list, not from a pearl on the board, since the
    // board holds only random fish.
    EXPECT_TRUE(level->hasPearlTarget);
    EXPECT_EQ(level->levelColours, (std::vector<ElementType>{FishRed, FishGreen, FishBlue}));
    // The two lists run in parallel: the weight at a position belongs to the type at the same
    // position.
    EXPECT_EQ(level->refillTypes.size(), level->refillWeights.size());
    EXPECT_EQ(level->cellSide, 84.0f);
    // Cell and column numbers start at 0, so -1 stands for none.
    EXPECT_EQ(level->selectedCell, -1);
    EXPECT_EQ(level->lastPearlColumn, -1);
    EXPECT_EQ(level->doubleMultiple, 1.0f);
    EXPECT_FALSE(level->busy);
    EXPECT_EQ(level->endState, 0);
    // The default role at player level 1 gives no bonus.
    EXPECT_EQ(level->collectMultiple, 1.0f);
    EXPECT_EQ(level->scoreMultiple, 1.0f);
    EXPECT_EQ(level->boardSize, engine::Size(3, 3));
    EXPECT_EQ(level->blocks.size(), 9u);
    EXPECT_EQ(level->getTopBGSpriteFile(), "game-bg2-bg.jpg");
}

TEST_F(LevelCreateTest, TheSeedFixesTheBoard) {
    // The level is made of random fish, so equal boards can only come from the equal seed 42.
    GameScene* first = createLevel(levelFile("small_collect.tmx"), 0, 42);
    GameScene* again = createLevel(levelFile("small_collect.tmx"), 0, 42);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(BoardText::format(first->boardState()), BoardText::format(again->boardState()));
}

TEST_F(LevelCreateTest, BackgroundNumbersFollowTheSections) {
    // Up to 419 the number is index / 15 + 1, so 15 gives 2 and 419 gives 28, and 420 starts again
    // at 1. Near 780 the steps are shorter: 780 is 25 and 790 already 26.
    const std::vector<std::pair<int, int>> cases = {
        {0, 1}, {14, 1}, {15, 2}, {419, 28}, {420, 1}, {780, 25}, {781, 25}, {790, 26}, {799, 26}};
    for (auto [index, number] : cases) EXPECT_EQ(GameScene::backgroundNumber(index), number) << index;
}

TEST(LevelKindsTest, MainAndFishKinds) {
    // Written out by number, so a kind that is added or moved in the enum shows up as a mismatch
    // here.
    const std::set<int> main = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 15, 16, 18, 19, 21, 22, 23,
                                27, 28, 29, 30, 31, 33, 34, 39, 40, 41, 44};
    // The loop starts below the first kind and runs past the last main one, so values outside the
    // enum are asked too and must be answered with false.
    for (int type = -1; type <= 50; ++type) {
        EXPECT_EQ(GameScene::isMainElement(static_cast<ElementType>(type)), main.count(type) > 0) << type;
        EXPECT_EQ(GameScene::isFishElement(static_cast<ElementType>(type)), type >= 1 && type <= 6) << type;
    }
    EXPECT_FALSE(GameScene::isMainElement(IceBlock));
    EXPECT_FALSE(GameScene::isMainElement(static_cast<ElementType>(45)));
}

TEST_F(LevelCreateTest, EveryTryOutLevelOpens) {
    // The folder is built from the source directory, so the test does not depend on the directory
    // it is started from.
    const std::filesystem::path folder = std::filesystem::path(MARIVELL_SOURCE_DIR) / "tests" / "support" / "levels";
    int opened = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 matches only at the start of the name, so this keeps the files
        // whose name begins with level_.
        if (name.rfind("level_", 0) != 0) continue;
        SCOPED_TRACE(name);
        // The prefix has six characters and stoi stops at the dot, so level_6.tmx gives 6 and is
        // opened with index 5.
        const int number = std::stoi(name.substr(6));
        GameScene* level = openLevel(levelFile(name), number - 1, 7);
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(level->busy);
        bool anyCell = false;
        for (const GameScene::Block& block : level->blocks) anyCell = anyCell || block.exists;
        EXPECT_TRUE(anyCell);
        ++opened;
    }
    // Without this lower bound an empty folder would pass, since the loop would check nothing.
    EXPECT_GE(opened, 5);
}

TEST_F(LevelCreateTest, TheBoardSettlesAndReadsAsText) {
    GameScene* level = openLevel(levelFile("small_collect.tmx"), 0, 11);
    ASSERT_NE(level, nullptr);
    // Pieces may still be moving after the start, and the board is compared only once it is at
    // rest.
    EXPECT_TRUE(waitUntilSettled());
    // Reading the text back through the parser checks that what the scene writes is valid board
    // notation.
    const auto board = BoardText::parse(boardText());
    ASSERT_TRUE(board) << boardText();
    EXPECT_EQ(board->columns, 3);
    EXPECT_EQ(board->rows, 3);
    for (const BoardCell& cell : board->cells) {
        // Stops the test here, because the next two lines dereference the piece.
        ASSERT_TRUE(cell.exists && cell.mainPiece);
        EXPECT_TRUE(GameScene::isFishElement(cell.mainPiece->kind));
        EXPECT_EQ(cell.mainPiece->status, Normal);
    }
    // Cells are 84 points apart, row 0 at the bottom.
    EXPECT_EQ(cellCentre(1) - cellCentre(0), engine::Vec2(84, 0));
    EXPECT_EQ(cellCentre(3) - cellCentre(0), engine::Vec2(0, 84));
    // Every piece has an id of its own.
    std::set<int> ids;
    for (const BoardCell& cell : level->boardState().cells) ids.insert(cell.mainPiece->id);
    EXPECT_EQ(ids.size(), 9u);
    // No piece on the board may carry the id 0.
    EXPECT_EQ(ids.count(0), 0u);
}

// Level 6 is the showcase: every piece and overlay kind of the format stands on its board.
TEST_F(LevelCreateTest, LevelSixShowsEveryKind) {
    GameScene* level = openLevel(levelFile("level_6.tmx"), 5, 7);
    ASSERT_NE(level, nullptr);
    // Main pieces and overlays go into one set, so a kind counts as shown wherever it lies in a
    // cell.
    std::set<int> kinds;
    std::set<int> fishStatuses;
    std::set<int> colours;
    for (const BoardCell& cell : level->boardState().cells) {
        if (cell.mainPiece) {
            kinds.insert(cell.mainPiece->kind);
            if (GameScene::isFishElement(cell.mainPiece->kind)) {
                fishStatuses.insert(cell.mainPiece->status);
                colours.insert(cell.mainPiece->kind);
            }
        }
        for (const PieceRecord& overlay : cell.overlays) kinds.insert(overlay.kind);
    }
    EXPECT_EQ(colours.size(), 6u);
    for (int status : {Normal, Sad, Colorful, Paralysis}) EXPECT_EQ(fishStatuses.count(status), 1u) << status;
    // Walks the enum by number, so a kind inserted between Hedgehog and Reef must also be placed
    // on level 6 or be skipped below.
    for (int kind = Hedgehog; kind <= Reef; ++kind) {
        if (kind == BlackPearlCollector || kind == Piranha) continue;   // not cells of the board
        EXPECT_EQ(kinds.count(kind), 1u) << "kind " << kind;
    }
    // Big pieces, pearl columns, the piranha, snail ways, conveyors and channels are kept by the
    // scene outside the cells, so the loops above cannot cover them all.
    EXPECT_EQ(level->bigPieces.size(), 2u);
    EXPECT_EQ(level->pearlCollectorColumns, std::vector<int>{4});
    EXPECT_EQ(level->pearlCreatorColumns, std::vector<int>{4});
    EXPECT_NE(level->piranha, nullptr);
    EXPECT_EQ(level->snailWays.size(), 1u);
    EXPECT_EQ(level->conveyorLines.size(), 1u);
    EXPECT_EQ(level->channels.size(), 1u);
}

TEST_F(LevelCreateTest, ClearingTheCacheWithNothingLoadedDoesNoHarm) {
    // The first call finds nothing loaded and the second an already cleared cache. A level must
    // still open afterwards, and the last call comes while that level exists.
    GameScene::clearCache();
    GameScene::clearCache();
    GameScene* level = createLevel(levelFile("small_collect.tmx"));
    ASSERT_NE(level, nullptr);
    GameScene::clearCache();
}

TEST_F(LevelCreateTest, TheLevelTitleTakesItsTableTextThroughTheCheckedFormat) {
    // A table whose title does not fit its number shows the text unformatted.
    const std::filesystem::path folder = std::filesystem::path(writablePath()) / "table";
    std::filesystem::create_directories(folder / "localized/en");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the level reads it. The level number is an integer, which %f does not accept.
    std::ofstream(folder / "localized/en/string.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "<key>Level</key><string>Level %f</string>\n</dict>\n</plist>\n";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    files->addSearchPath(folder.string(), true);
    // The table is loaded by the instance, so it has to go before the added folder can have an
    // effect.
    LocalLanguage::destroyInstance();
    GameScene* level = createLevel(levelWith({}), 11);
    // Paths and instance are put back before the assertion, since a failed ASSERT leaves the test
    // at once and would pass the odd table on to later tests.
    files->setSearchPaths(searchPaths);
    LocalLanguage::destroyInstance();
    ASSERT_NE(level, nullptr);
    // The search calls itself, which a lambda held by auto could not do by name; hence the
    // std::function captured by reference.
    const std::function<bool(engine::Node*)> shows = [&shows](engine::Node* node) {
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == "Level %f") return true;
        for (engine::Node* child : node->getChildren())
            if (shows(child)) return true;
        return false;
    };
    EXPECT_TRUE(shows(level));
}

}  // namespace
