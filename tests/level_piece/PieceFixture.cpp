/*
 * Gives piece tests a running scene whose sprite and timeline catalogs are read from the source
 * assets. The search path has to be set before the catalogs reload, and they reload again on
 * teardown so that the next test does not inherit cached frames.
 */
#include "tests/level_piece/PieceFixture.h"

#include "engine/io/FileUtils.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/TimelineCatalog.h"

using namespace engine;

namespace {
void reloadCatalogs() {
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    SpriteCatalog::getInstance()->reload();
    TimelineCatalog::getInstance()->reload();
}
}  // namespace

void PieceTest::SetUp() {
    HarnessTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({std::string(MARIVELL_SOURCE_DIR) + "/assets/"});
    reloadCatalogs();
}

void PieceTest::TearDown() {
    reloadCatalogs();
    HarnessTest::TearDown();
}

GameElement* PieceTest::makePiece(ElementType type, int status) {
    GameElement* piece = GameElement::create(type, status);
    piece->setPosition(200, 200);
    scene()->addChild(piece);
    return piece;
}

// Gives an empty string for null, for a node that is no sprite and for a sprite without a frame.
std::string PieceTest::frameOf(const Node* node) {
    auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getPlaceholderName() : "";
}

// The dynamic cast yields null if the tagged action is missing or of another type.
ActionTimeline* PieceTest::ownTimeline(const GameElement* piece) {
    Node* node = piece->getTimelineNode();
    return node ? dynamic_cast<ActionTimeline*>(node->getActionByTag(GameElement::kVisualTimelineTag)) : nullptr;
}
