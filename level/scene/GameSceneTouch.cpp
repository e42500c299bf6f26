// The board's touches: selecting a piece, a tap on its side neighbour or a drag past half a cell
// to swap, and the wiggle of a piece the player cannot pick.
#include "engine/actions/Actions.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/scene/Sprite.h"
#include "level/rules/PieceKinds.h"
#include "level/rules/TapRules.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"

using namespace engine;

namespace {

constexpr const char* kSelectedPicture = "game-selected.png";
constexpr int kSelectedMarkDepth = -9;
constexpr float kMarkFadeSeconds = 0.5f;
constexpr float kIdleReplaySeconds = 2.0f;

}  // namespace

void GameScene::bindBoardTouches() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return boardTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { boardTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { boardTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, underLayer);
}

bool GameScene::boardTouchBegan(Touch* touch, Event*) {
    // Input works only while playing: after the time ran out the fall runs with the board free.
    if (busy || endState != 0) return false;
    const Vec2 point = underLayer->convertTouchToNodeSpace(touch);
    if (!Rect(Vec2::ZERO, underLayer->getContentSize()).containsPoint(point)) return false;
    const int cell = getBlockIndex(point);
    if (cell < 0) return false;

    const bool propArmed = armedProps[0] || armedProps[1] || armedProps[2];
    if (propArmed) {
        if (useArmedPropOn(cell)) return true;
    } else if (isBlockIndexEnable(cell)) {
        switch (TapRules::tap(selectedCell, cell, static_cast<int>(boardSize.width))) {
        case TapAction::Select:
            selectCell(cell);
            break;
        case TapAction::Deselect:
            clearSelection();
            break;
        case TapAction::Swap:
            swapBlock(selectedCell, cell);
            break;
        case TapAction::Reselect:
            clearSelection();
            selectCell(cell);
            break;
        }
        return true;
    }
    // Not claimed: a piece the player cannot pick here still answers the tap.
    GameElement* piece = blocks[cell].mainElement;
    if (piece && (!PieceKinds::isFish(piece->getElementType()) || isBlockIndexEnable(cell))) piece->startAnimation(false);
    return false;
}

void GameScene::boardTouchMoved(Touch* touch, Event*) {
    if (touch->getDelta() == Vec2::ZERO || busy || endState != 0 || selectedCell < 0) return;
    const Vec2 drag = touch->getLocation() - touch->getStartLocation();
    const int target = TapRules::dragTarget(selectedCell, drag.x, drag.y, static_cast<int>(boardSize.width),
                                            static_cast<int>(boardSize.height), cellSide);
    if (target < 0 || !isBlockIndexEnable(target)) return;
    // A lesson step takes only the swap it shows.
    if (courseLayer && !(courseTouchRect == Rect::ZERO) &&
        !courseTouchRect.containsPoint(pieceLayer->convertToWorldSpace(blocks[target].position)))
        return;
    swapBlock(selectedCell, target);
}

void GameScene::boardTouchEnded(Touch*, Event*) {
    if (selectedCell < 0 || selectedCell >= static_cast<int>(blocks.size())) return;
    const Block& block = blocks[selectedCell];
    if (block.exists && block.mainElement) block.mainElement->startAnimation(false);
}

void GameScene::selectCell(int cell) {
    GameElement* piece = blocks[cell].mainElement;
    Sprite* mark = Sprite::createWithSpriteFrameName(kSelectedPicture);
    mark->setName(kSelectedMark);
    mark->setNormalizedPosition(Vec2(0.5f, 0.5f));
    piece->addChild(mark, kSelectedMarkDepth);
    mark->runAction(RepeatForever::create(
        Sequence::create(FadeOut::create(kMarkFadeSeconds), FadeIn::create(kMarkFadeSeconds))));
    // The mark owns the timer, so removing it ends the replays.
    mark->schedule([piece](float) { piece->startAnimation(false); }, kIdleReplaySeconds, kAutoAnimation);
    selectedCell = cell;
    selectedPiece = piece;
}

void GameScene::clearSelection() {
    if (selectedPiece) selectedPiece->removeChildByName(kSelectedMark, true);
    selectedPiece = nullptr;
    selectedCell = -1;
}
