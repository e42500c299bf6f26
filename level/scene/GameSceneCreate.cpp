// The two ways a play is made and the order in which init builds it.
#include "common/AdUtils.h"
#include "common/RandomDevice.h"
#include "engine/core/Format.h"
#include "engine/platform/JavaBridge.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/LevelSource.h"
#include "level/popups/TargetLayer.h"
#include "level/rules/BuiltBoard.h"
#include "level/scene/GameScene.h"
#include "model/Role.h"

using namespace engine;

namespace {

// Builds a play in two stages. A create overload writes the limit, target and level index into a
// new scene, and finish then runs init, which reads those fields to choose the level text. Init
// turns the text into a tile map, copies its properties into the scene, checks them, and only then
// builds the board and the display. Later steps depend on fields written by earlier ones, so the
// order matters. A false from init makes create answer null.
constexpr const char* kLogTag = "GameScene";
// The level booster output starts at a value that names no booster.
constexpr PropsType kNoBooster = static_cast<PropsType>(1);

// The test is an inclusive range, so it relies on the boosters standing together in the enum from
// Defibrillator to Weeder.
bool isLevelBooster(PropsType prop) { return prop >= Defibrillator && prop <= Weeder; }

// Deletes a scene whose init failed (never autoreleased) and answers null.
GameScene* finish(GameScene* scene) {
    if (scene->init()) {
        // Autorelease comes only after init has succeeded; releasing earlier would clash with the
        // delete on the failure path.
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

}  // namespace

GameScene* GameScene::create(int levelIndex, bool extraProp, bool doubleProp, bool levelProp) {
    auto* scene = new GameScene();
    // Limit and target are starting values here: readProperties hands both to the analysis of the
    // level's map as outputs.
    scene->limitType = LimitMove;
    scene->targetType = TargetCollect;
    scene->levelIndex = levelIndex;
    scene->extraProp = extraProp;
    scene->doubleProp = doubleProp;
    scene->levelProp = levelProp;
    return finish(scene);
}

GameScene* GameScene::create(TrainingType mode) {
    auto* scene = new GameScene();
    scene->targetType = TargetTraining;
    scene->limitType = GameUtils::trainingLimitType(mode);
    // The background is drawn apart from the play's own generator.
    RandomEngine draw(RandomDevice::seed());
    // The index is always one below a multiple of 15: a draw of 2 gives 29, which is level 30 when
    // counted from one.
    scene->levelIndex = 15 * draw.uniformInt(1, kBackgroundCount) - 1;
    return finish(scene);
}


bool GameScene::init() {
    if (!Scene::init()) return false;
    loadResources();
    startValues();
    RefPtr<TMXTiledMap> map = readLevel();
    if (!map) return false;
    readProperties(map.get());
    // The check reads the targets, star scores and level colours, so it has to follow
    // readProperties and come before the board is built from the map.
    if (auto fault = levelFault(map.get())) {
        logDebug(kLogTag, format("level %d refused: %s", levelIndex + 1, fault->c_str()));
        return false;
    }
    BuiltBoard built;
    if (!buildBoard(map.get(), built)) return false;
    buildDisplay(built);
    bindBoardTouches();
    // The target panel opens the play and hands over to the start of play when it is done.
    if (TargetLayer* panel = TargetLayer::create(this, [this] { levelStartSequence(); })) addChild(panel);
    AdUtils::interstitialLoad();
    return true;
}

void GameScene::startValues() {
    courseStep = 0;
    // Null and an empty rectangle are the same no-lesson state that removeLessonOverlay restores.
    courseLayer = nullptr;
    courseTouchRect = Rect::ZERO;
    doubleMultiple = 1.0f;
    collectRemainder = scoreRemainder = 0;
    cellSide = kCellSide;
    selectedCell = -1;
    lastPearlColumn = -1;
    busy = false;
    // Zero means the play is still running; the clock of a time level counts only in this state.
    endState = 0;
    randomEngine.seed(RandomDevice::seed());
}

TMXTiledMap* GameScene::readLevel() {
    const bool training = targetType == TargetTraining;
    // Training picks its text by the kind of limit, because its level index was drawn at random.
    // Other plays ask by a number counted from one, so index 0 reads level 1.
    const std::string text = training ? LevelSource::trainingText(limitType == LimitTime ? TimeMode : MoveMode)
                                      : LevelSource::levelText(levelIndex + 1);
    const std::string what = training ? "training map" : format("level %d", levelIndex + 1);
    if (text.empty()) {
        logDebug(kLogTag, what + " refused: no level text");
        return nullptr;
    }
    TMXTiledMap* map = TMXTiledMap::createWithXML(text);
    if (!map) logDebug(kLogTag, what + " refused: the level text is no tile map");
    return map;
}

void GameScene::readProperties(TMXTiledMap* map) {
    RefillWeights refill;
    if (targetType == TargetTraining) {
        limitValue = GameUtils::trainingLimit(limitType == LimitTime ? TimeMode : MoveMode);
        // Null is passed for the limit, target, boss and booster outputs, so a training play keeps
        // the limit and target types set by create.
        GameUtils::analyzeTMXProperties(map, nullptr, nullptr, nullptr, nullptr, &refill, nullptr, &starScores,
                                        nullptr);
    } else {
        PropsType booster = kNoBooster;
        GameUtils::analyzeTMXProperties(map, &limitType, &targetType, &bossInfo, &targets, &refill, &limitValue,
                                        &starScores, &booster);
        // This has to follow the analysis, since the map may have changed the limit type: a time
        // level gets Time, a move level gets Step.
        if (extraProp) preLevelProps.push_back(limitType == LimitTime ? Time : Step);
        if (doubleProp) preLevelProps.push_back(Double);
        if (levelProp && isLevelBooster(booster)) preLevelProps.push_back(booster);
    }
    hasPearlTarget = targets.count(BlackPearl) > 0;

    const RefillTable table = GameUtils::buildRefillTable(refill);
    refillTypes = table.refillTypes;
    refillWeights = table.refillWeights;
    levelColours = table.levelColours;
}

void GameScene::readRoleBonuses() {
    Role::getInstance()->property(&collectMultiple, &scoreMultiple, &damageMultiple, &bonusMoves, &bonusSeconds);
}
