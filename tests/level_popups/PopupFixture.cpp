/*
 * Builds a level document of three rows by four columns, opens it and waits for the board to rest,
 * while a recording bridge stands in for the platform. The bridge is put in place before a test
 * opens its level, and it answers that no video is ready until the test says otherwise. The
 * counting helpers read what the bridge and the audio recorder have gathered during the test.
 */
#include "tests/level_popups/PopupFixture.h"

#include <algorithm>

#include "common/QVAdsVideoDelegate.h"
#include "engine/scene/Label.h"
#include "tests/support/LevelDocument.h"

using namespace engine;
using testing_support::RecordingBridge;

namespace {

// Bottom row first in the cell numbers: cells 0 … 3 are "RRGR", so moving 3 into 2 makes a run.
const std::vector<std::string> kRows = {"GBYG", "RGBY", "RRGR"};

// Searches depth first: a child is tested before its own children, and its whole subtree before
// the next sibling. The starting node itself is not tested.
const Label* firstLabelIn(const Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<const Label*>(child)) return label;
        if (const Label* label = firstLabelIn(child)) return label;
    }
    return nullptr;
}

}  // namespace

void PopupTest::SetUp() {
    LevelSceneTest::SetUp();
    // The delegate is a shared instance, so one left by an earlier test would carry its state into
    // this one.
    QVAdsVideoDelegate::destroyInstance();
    bridge = std::make_unique<RecordingBridge>("com/marivell/game/QVUtils");
    bridge->recordVoid({"videoLoad", "videoShow", "interstitialShow", "nativeLoad", "nativeRemove", "bannerLoad",
                        "skipMarket"});
    bridge->recordText({"appShare"});
    setVideoReady(false);
}

void PopupTest::TearDown() {
    bridge.reset();
    QVAdsVideoDelegate::destroyInstance();
    LevelSceneTest::TearDown();
}

std::string PopupTest::level(const Properties& properties) {
    LevelDocument doc;
    doc.rows = static_cast<int>(kRows.size());
    doc.columns = static_cast<int>(kRows.front().size());
    doc.properties = {{"Limit", "20"}, {"Element", "FishRed,FishGreen,FishBlue,FishYellow"},
                      {"Score", "100,200,300"}, {"Target", "FishRed:50"}};
    // An entry of the same name is erased before the new one is added, so a name stands once in
    // the document and its last value wins. {"Target", ""} leaves the level without a Target.
    for (const auto& [name, value] : properties) {
        std::erase_if(doc.properties, [&name](const auto& p) { return p.first == name; });
        if (!value.empty()) doc.properties.push_back({name, value});
    }
    // The tiles must stay in the order of the letters below, because an object's number is the
    // letter's place plus one: R 1, G 2, B 3, Y 4.
    doc.tiles = {LevelTile("FishRed"), LevelTile("FishGreen"), LevelTile("FishBlue"), LevelTile("FishYellow")};
    const std::string letters = "RGBY";
    for (int row = 0; row < doc.rows; ++row)
        for (int col = 0; col < doc.columns; ++col)
            doc.objects.push_back({static_cast<int>(letters.find(kRows[row][col])) + 1, col * 80.0, (row + 1) * 80.0});
    return doc.text();
}

GameScene* PopupTest::openIdle(const Properties& properties, int levelIndex) {
    // The qualified name is needed, as the local variable hides the method of the same name.
    GameScene* level = openPlay(PopupTest::level(properties), levelIndex);
    if (level) waitUntilSettled();
    return level;
}

void PopupTest::setVideoReady(bool ready) { bridge->answer("videoIsReady", ready ? "1" : "0"); }

void PopupTest::videoWatched() { QVAdsVideoDelegate::getInstance()->onCompleted(); }

size_t PopupTest::bridgeCalls(const std::string& method) const {
    const auto& calls = bridge->calls();
    // The bridge is new for each test, so the count starts at zero with SetUp.
    return std::count_if(calls.begin(), calls.end(), [&](const RecordingBridge::Call& c) { return c.method == method; });
}

int PopupTest::effectPlays(const std::string& name) const {
    const std::vector<std::string> effects = audio.effectsPlayed();
    return static_cast<int>(std::count(effects.begin(), effects.end(), name + ".mp3"));
}

std::string PopupTest::messageText() const {
    const Node* box = findNode("MyGlobalMsgBox");
    const Label* label = box ? firstLabelIn(box) : nullptr;
    return label ? label->getString() : "";
}
