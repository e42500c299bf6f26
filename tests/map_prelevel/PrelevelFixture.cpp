/*
 * Builds the small level documents and puts the popup on the running scene for the pre-level and
 * section chest tests, then reads slots and labels back by name path or tag. A test sets its level
 * text before it calls open(), because the popup reads the level while it is created. SetUp and
 * TearDown both drop the shared Passed and Ranking instances and put the server clock back to 0,
 * so nothing carries over between tests. The lookup helpers answer with null, false or an empty
 * text when a node is missing.
 */
#include "tests/map_prelevel/PrelevelFixture.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"
#include "level/scene/GameScene.h"
#include "map/LevelSelectedLayer.h"
#include "model/Course.h"
#include "model/Passed.h"
#include "screens/Ranking.h"
#include "server/Server.h"
#include "tests/support/LevelDocument.h"

using namespace engine;

void PrelevelTest::SetUp() {
    LevelSceneTest::SetUp();
    Passed::destroyInstance();
    Ranking::destroyInstance();
    Server::setServerTime(0);
}

void PrelevelTest::TearDown() {
    Ranking::destroyInstance();
    Passed::destroyInstance();
    Server::setServerTime(0);
    LevelSceneTest::TearDown();
}

std::string PrelevelTest::level(const Properties& properties) {
    LevelDocument doc;
    doc.properties = {{"Limit", "20"}, {"Element", "FishRed,FishGreen,FishBlue"}, {"Score", "100,200,300"},
                      {"Target", "FishRed:50"}};
    for (const auto& [name, value] : properties) {
        // The default of that name is removed before the new value is added, so a name never
        // appears twice. {"Limit", "60"} replaces the 20, and a name without a default, such as
        // Props, is simply appended.
        std::erase_if(doc.properties, [&name](const auto& p) { return p.first == name; });
        if (!value.empty()) doc.properties.push_back({name, value});
    }
    doc.tiles = {LevelTile("Random")};
    // One object per cell, row by row. The y is that of the cell's lower edge, hence the + 1: with
    // three columns, cell 4 lands at x 80, y 160.
    for (int cell = 0; cell < doc.columns * doc.rows; ++cell)
        doc.objects.push_back({1, (cell % doc.columns) * 80.0, (cell / doc.columns + 1) * 80.0});
    return doc.text();
}

LevelSelectedLayer* PrelevelTest::open(int levelIndex) {
    LevelSelectedLayer* popup = LevelSelectedLayer::create(levelIndex);
    if (!popup) return nullptr;
    scene()->addChild(popup);
    // Half a second of virtual time lets the opening finish before a test touches or measures
    // anything.
    advance(0.5);
    return popup;
}

void PrelevelTest::skipPropsTutorial() {
    // The call asks whether a kind still needs its introduction and marks it as done. Only the
    // marking matters here, so the answer is dropped.
    for (int type = Step; type <= Weeder; ++type) Course::propsNeedCourseAndOver(type);
    Course::setCourseOver(Props1Course);
}

ControlButton* PrelevelTest::slot(LevelSelectedLayer* popup, int column) {
    return dynamic_cast<ControlButton*>(findNodeByPath(popup, "//Slot" + std::to_string(column)));
}

std::string PrelevelTest::caption(Node* slot) {
    auto* label = slot ? dynamic_cast<Label*>(slot->getChildByTag(LevelSelectedLayer::kCaptionTag)) : nullptr;
    return label ? label->getString() : "";
}

bool PrelevelTest::ticked(Node* slot) {
    Node* tick = slot ? slot->getChildByTag(LevelSelectedLayer::kTickTag) : nullptr;
    return tick && tick->isVisible();
}

std::string PrelevelTest::textAt(Node* root, const std::string& path) {
    auto* label = dynamic_cast<Label*>(findNodeByPath(root, path));
    return label ? label->getString() : "";
}

bool PrelevelTest::holdsText(Node* root, const std::string& text) {
    // The whole text has to match, not a part of it. The search goes depth first and stops at the
    // first hit.
    if (auto* label = dynamic_cast<Label*>(root); label && label->getString() == text) return true;
    for (Node* child : root->getChildren())
        if (holdsText(child, text)) return true;
    return false;
}

GameScene* PrelevelTest::waitForLevel() { return waitForScene<GameScene>(); }
