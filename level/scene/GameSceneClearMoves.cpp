// The hits that send pieces across the board: the eel swimming to its next house, the shell
// throwing white fish and the pink jellyfish splitting. The board model changes at once; the
// moves that finish the change run on `pieceLayer`, so the fall waits for them.
#include <algorithm>

#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "level/rules/BuiltBoard.h"
#include "level/rules/ClearEffectRules.h"
#include "level/rules/PieceKinds.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"

using namespace engine;

namespace {

constexpr float kEelSwimSeconds = 0.25f;
constexpr float kEelSquashSeconds = 0.125f;
constexpr float kEelSettleSeconds = 1.0f / 12;
constexpr float kEelRestSeconds = 0.125f;
constexpr float kEelLightGrowSeconds = 0.125f;
constexpr float kEelFlickerSeconds = 1.0f / 24;
constexpr float kEelLightStartScale = 0.3f;
constexpr float kEelLightDepth = 9;
constexpr const char* kEelLightFrame = "game-fish-eel-light.png";
constexpr float kWhiteFishFlightSeconds = 0.25f;
constexpr float kJellyfishMoveSeconds = 1.0f / 12;
constexpr int kNewJellyfishDepth = -1;
constexpr int kReplacedPieceDepth = -2;
constexpr int32_t kShellOpen = 4;
constexpr int32_t kEelCharged = 1;

// The captured reference keeps the piece alive until the action runs, although its cell has
// already let go of it.
CallFunc* leaveBoard(RefPtr<GameElement> piece) {
    return CallFunc::create([piece] { piece->removeFromParent(); });
}

}  // namespace

// Breaks the house the eel is in, if any, then sends the eel to another house or, with none left,
// counts it as a target. The rule is asked before anything changes, since its overlay index fits
// only the untouched list.
void GameScene::eelFlees(Block& block, std::unordered_set<int>& affected) {
    GameElement* eel = block.mainElement;
    const EelHit hit = ClearEffectRules::eelHit(boardState(), block.index, chargedEelCells, eelHouseCells);
    if (hit.houseOverlay >= 0) {
        GameElement* house = block.subElements[hit.houseOverlay];
        block.subElements.erase(block.subElements.begin() + hit.houseOverlay);
        realizeTarget(house, ClearEffectRules::kBaseScore, false);
        if (hit.discharges) dischargeEel(block);
    }
    if (hit.target < 0) {
        removeAsTarget(block);
        return;
    }
    // The swim uses up the front entry of the list, so the list must not be empty when the rule
    // gives a target.
    eelHouseCells.erase(eelHouseCells.begin());
    Block& house = blocks[hit.target];
    // Has to run before the eel is put into the house, or it would remove the eel itself.
    destroyInHouse(house);
    house.mainElement = eel;
    eel->setElementStatus(kEelCharged, false);
    // Swim, squash, settle and rest add up to 0.25 + 0.125 + 0.083 + 0.125, about 0.58 s. The
    // light is switched on after the settling, and the rest keeps the eel busy while the light
    // grows.
    eel->runAction(Sequence::create(MoveTo::create(kEelSwimSeconds, house.position),
                                    ScaleTo::create(kEelSquashSeconds, 0.8f), ScaleTo::create(kEelSettleSeconds, 1.0f),
                                    CallFunc::create([this, eel] { eelLight(eel); }),
                                    DelayTime::create(kEelRestSeconds)));
    block.mainElement = nullptr;
    iceOrSnailWayClear(block.subElements);
    chargedEelCells.push_back(hit.target);
    // Entered so that the remaining hits of this pass know the house was already dealt with.
    affected.insert(hit.target);
    AudioEngine::playEffectOneByOne("eleemove", 1.0f);
}

// The piece in the house an eel swims into leaves without score; a pearl leaves the pearl count,
// and a 2 × 2 quarter counts as uncovered so that its piece can still break.
void GameScene::destroyInHouse(Block& house) {
    GameElement* piece = house.mainElement;
    if (!piece) return;
    // Kind and status are read first, because leaving the parent may destroy the piece.
    const ElementType kind = piece->getElementType();
    const int status = piece->getElementStatus();
    piece->removeFromParent();
    house.mainElement = nullptr;
    // The count never drops below zero.
    if (kind == BlackPearl) blackPearlsOnBoard = std::max(0, blackPearlsOnBoard - 1);
    if (PieceKinds::isBigPiece(kind) && status >= 1 && status <= 4)
        playQuarterCover(house.position, kind, status);
}

// An old light is removed first, so calling this again on a charged eel leaves just one. The light
// carries the name that dischargeEel looks for.
void GameScene::eelLight(GameElement* eel) {
    eel->removeChildByName(kEelLight);
    Sprite* light = Sprite::createWithSpriteFrameName(kEelLightFrame);
    light->setName(kEelLight);
    light->setGlobalZOrder(kEelLightDepth);
    light->setNormalizedPosition(Vec2(0.5f, 0.5f));
    light->setScale(kEelLightStartScale);
    eel->addChild(light);
    // Sets both skews at once. The flicker steps through three such settings, each held for 1/24
    // s, so one round takes 1/8 s.
    auto skew = [light](float x, float y) {
        return CallFunc::create([light, x, y] {
            light->setRotationSkewX(x);
            light->setRotationSkewY(y);
        });
    };
    // The flicker runs on the light, never on the eel: the fall waits for the eel's actions.
    auto* flicker = RepeatForever::create(Sequence::create(
        skew(0, 180), DelayTime::create(kEelFlickerSeconds), skew(180, 0), DelayTime::create(kEelFlickerSeconds),
        skew(0, 0), DelayTime::create(kEelFlickerSeconds)));
    light->runAction(Sequence::create(ScaleTo::create(kEelLightGrowSeconds, 1.0f), flicker));
}

void GameScene::shellOpens(Block& block) {
    const std::vector<int> cells = ClearEffectRules::shellTargets(boardState(), chargedEelCells, randomEngine);
    // With nowhere to throw, the shell stays as it is, without sound or change of status.
    if (cells.empty()) return;
    // Held by reference because the closing callback below runs after the flights, when the shell
    // may have left the board.
    RefPtr<GameElement> shell(block.mainElement);
    AudioEngine::playEffectOneByOne("shellopen", 1.0f);
    shell->setElementStatus(kShellOpen, false);
    std::vector<FiniteTimeAction*> flights;
    for (int cell : cells) {
        Block& target = blocks[cell];
        RefPtr<GameElement> old(target.mainElement);
        // The white fish starts at the shell, but its target cell owns it from here on. The board
        // is thus up to date while the fish is still in the air.
        GameElement* white = makePiece(PieceSpec{.record = {.kind = FishWhite}, .position = block.position});
        target.mainElement = white;
        // One sequence on the layer: the old fish leaves even when the white one is cleared in flight.
        flights.push_back(Sequence::create(TargetedAction::create(white, MoveTo::create(kWhiteFishFlightSeconds,
                                                                                        target.position)),
                                           leaveBoard(old)));
    }
    pieceLayer->runAction(Sequence::create(Spawn::createWithVector(flights),
                                           CallFunc::create([shell] { shell->setElementStatus(0, false); })));
}

// Sends new jellyfish to the cells the rule picks while the pink one fades. The pink one stays in
// its cell until the moves end and is counted only then.
void GameScene::jellyfishSplits(Block& block, std::unordered_set<int>& affected) {
    RefPtr<GameElement> pink(block.mainElement);
    const std::vector<int> cells = ClearEffectRules::jellyfishTargets(boardState(), block.index, randomEngine);
    std::vector<FiniteTimeAction*> moves;
    if (!cells.empty()) AudioEngine::playEffectOneByOne("jellyfishcreate", 1.0f);
    for (int cell : cells) {
        Block& target = blocks[cell];
        RefPtr<GameElement> old(target.mainElement);
        // Depth -2 puts the old piece below the arriving jellyfish at -1, which in turn passes
        // below the pieces at 0. A target cell may also be empty, hence the check.
        if (old) pieceLayer->reorderChild(old, kReplacedPieceDepth);
        RefPtr<GameElement> jelly(makePiece(PieceSpec{.record = {.kind = Jellyfish}, .position = block.position,
                                                      .depth = kNewJellyfishDepth}));
        jelly->setElementWithAnimation(Jellyfish, 0);
        target.mainElement = jelly;
        affected.insert(cell);
        moves.push_back(Sequence::create(TargetedAction::create(jelly, MoveTo::create(kJellyfishMoveSeconds,
                                                                                      target.position)),
                                         CallFunc::create([old, jelly] {
                                             if (old) old->removeFromParent();
                                             // The jellyfish may have been removed in flight; it
                                             // then has no parent, and there is nothing to
                                             // reorder.
                                             if (Node* layer = jelly->getParent()) layer->reorderChild(jelly, 0);
                                         })));
    }
    // Added even when no cell was found, so the list is never empty and the pink jellyfish still
    // goes.
    moves.push_back(TargetedAction::create(pink, FadeOut::create(kJellyfishMoveSeconds)));
    const int cell = block.index;
    pieceLayer->runAction(Sequence::create(Spawn::createWithVector(moves), CallFunc::create([this, pink, cell] {
        // The cell is looked up again by index, and the jellyfish is counted only if it is still
        // there. Another step may have cleared or replaced it meanwhile.
        if (blocks[cell].mainElement == pink) removeAsTarget(blocks[cell]);
    })));
}
