/*
 * Opens a small level, puts it in a won state and adds the win popup to it, with platform calls
 * recorded and the player models and server time reset around each test.
 */
#include "tests/level_win/WinPopupFixture.h"

#include "engine/scene/Label.h"
#include "model/Passed.h"
#include "tests/level_win/WinModelsFixture.h"
#include "server/Server.h"

using namespace engine;

void WinPopupTest::SetUp() {
    LevelSceneTest::SetUp();
    forgetPlayerModels();
    Server::setServerTime(0);
    bridge = std::make_unique<testing_support::RecordingBridge>("com/marivell/game/QVUtils");
    bridge->recordVoid({"interstitialShow", "bannerLoad"});
    bridge->recordText({"appShare"});
}

void WinPopupTest::TearDown() {
    bridge.reset();
    forgetPlayerModels();
    Server::setServerTime(0);
    Server::setIDCode("");
    LevelSceneTest::TearDown();
}

GameScene* WinPopupTest::openSettled(int levelIndex) {
    GameScene* level = openPlay(levelFile("small_collect.tmx"), levelIndex);
    if (level) waitUntilSettled();
    return level;
}

SuccessfulLayer* WinPopupTest::win(int levelIndex, int score) {
    GameScene* level = openSettled(levelIndex);
    if (!level) return nullptr;
    // Score and end state are written by hand, with no move played, and are in place before the
    // popup is made from the level.
    level->currentScore = score;
    level->endState = 2;
    SuccessfulLayer* popup = SuccessfulLayer::create(level);
    if (popup) level->addChild(popup);
    return popup;
}

// Appends one-star records for levels 0 to count − 1 straight to the list, without going through
// Passed::pass, and saves once at the end.
void WinPopupTest::storePassed(int count) {
    Passed* passed = Passed::getInstance();
    for (int i = 0; i < count; ++i) {
        PassedInfo info;
        info.levelIndex.setValue(i);
        info.stars.setValue(1);
        info.score.setValue(150);
        passed->passed.push_back(info);
    }
    passed->savePassed();
}

std::string WinPopupTest::labelText(Node* root, const std::string& path) const {
    // The cast gives null for a node that is not a label, and the caller then gets an empty text.
    const auto* label = dynamic_cast<const Label*>(findNodeByPath(root, path));
    return label ? label->getString() : "";
}
