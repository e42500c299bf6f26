// What a clear does to the pieces it does not simply remove, and to a cell's overlays: the scene
// applies the reactions of ClearEffectRules to its pieces and plays their animations.
#include <algorithm>

#include "common/AudioEngine.h"
#include "engine/core/Format.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/CSLoader.h"
#include "level/rules/BuiltBoard.h"
#include "level/rules/ClearEffectRules.h"
#include "level/scene/ElementVisuals.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "level/scene/OneShotEffect.h"

using namespace engine;

namespace {

// Both depths apply to the under layer, so ice that has become an overlay is drawn above coral in
// the same cell.
constexpr int kIceOverlayDepth = 1;
constexpr int kCoralDepth = -1;
constexpr int32_t kWayLit = 1;

// Keeps the order of the pieces: a position in the records is the same position in the overlay
// list, which the overlay methods below depend on.
std::vector<PieceRecord> recordsOf(const std::vector<GameElement*>& pieces) {
    std::vector<PieceRecord> records;
    records.reserve(pieces.size());
    for (const GameElement* piece : pieces) records.push_back(piece->record());
    return records;
}

// Compares pointers, so the same piece enters the list once while two equal pieces both get in.
template <typename List>
void addOnce(List& list, GameElement* piece) {
    if (std::find(list.begin(), list.end(), piece) == list.end()) list.push_back(piece);
}

}  // namespace

// Applies one hit to the main piece of a cell. The clear pass calls it with direct set for marked
// cells and unset for neighbours of counted fish, and hands the same affected set to each call, so
// hits later in the pass can take earlier ones into account.
void GameScene::clearingAffect(int cell, std::unordered_set<int>& affected, bool direct) {
    if (cell < 0 || cell >= static_cast<int>(blocks.size())) return;
    Block& block = blocks[cell];
    const CellHit hit = ClearEffectRules::hit(cellState(block), cell, affected, direct);
    GameElement* piece = block.mainElement;
    // A cell without a main piece neither reacts nor makes a sound. The methods called from the
    // switch rely on this check and use block.mainElement freely.
    if (!piece) return;
    if (hit.skipTurn) addOnce(skipTurnPieces, piece);
    if (hit.venomHit) venomHitThisMove = true;
    if (!hit.sound.empty()) AudioEngine::playEffectOneByOne(std::string(hit.sound).c_str(), 1.0f);
    switch (hit.reaction) {
    case HitReaction::None:
        break;
    case HitReaction::RaiseMultiple:
        // Each hit adds one, but the fish is listed once: two hits on a multiple of 1 give 3 and a
        // single entry in raisedFish.
        piece->setMultiple(piece->getMultiple() + 1);
        addOnce(raisedFish, piece);
        break;
    case HitReaction::Thaw: {
        piece->setElementStatus(Normal, false);
        playRecovery(piece, "fish-frozen-%c-remove.csb");
        break;
    }
    case HitReaction::Stage:
        piece->setElementStatus(hit.status, hit.animated);
        break;
    case HitReaction::RemoveAsTarget:
        removeAsTarget(block);
        break;
    case HitReaction::SeedLeaves:
        coralSeedLeaves(block, hit.growCoral);
        break;
    case HitReaction::IceThins:
        thinIce(block, hit.status, hit.becomesOverlay);
        break;
    case HitReaction::EelFlees:
        eelFlees(block, affected);
        break;
    case HitReaction::ShellOpens:
        shellOpens(block);
        break;
    case HitReaction::JellyfishSplits:
        jellyfishSplits(block, affected);
        break;
    case HitReaction::QuarterUncovers:
        piece->setQuarterHidden(true);
        playQuarterCover(block.position, piece->getElementType(), piece->getElementStatus());
        break;
    }
}

// The piece leaves the cell before it is counted, so the cell already reads as empty while
// realizeTarget runs. The overlays then take their own hit.
void GameScene::removeAsTarget(Block& block) {
    GameElement* piece = block.mainElement;
    if (!piece) return;
    block.mainElement = nullptr;
    realizeTarget(piece, ClearEffectRules::kBaseScore, false);
    iceOrSnailWayClear(block.subElements);
}

void GameScene::thinIce(Block& block, int status, bool becomesOverlay) {
    GameElement* ice = block.mainElement;
    if (becomesOverlay) {
        // Kept alive while it changes layer: the cell is free for a falling piece from now on.
        RefPtr<GameElement> keep(ice);
        // Without the reference held above, leaving the parent could destroy the ice. Passing
        // false keeps its actions and callbacks through the move to the other layer.
        ice->removeFromParentAndCleanup(false);
        underLayer->addChild(ice, kIceOverlayDepth);
        block.subElements.push_back(ice);
        block.mainElement = nullptr;
    }
    ice->setElementStatus(status, true);
}

// The seed goes without being counted. With growCoral set, a coral takes its place as an overlay,
// so the cell's main place is free either way.
void GameScene::coralSeedLeaves(Block& block, bool growCoral) {
    block.mainElement->removeFromParent();
    block.mainElement = nullptr;
    if (!growCoral) return;
    PieceSpec spec{.record = {.kind = Coral}, .position = block.position, .layer = BoardLayer::Under,
                   .depth = kCoralDepth};
    GameElement* coral = makePiece(spec);
    coral->setElementWithAnimation(Coral, 0);
    block.subElements.push_back(coral);
}

// The status tells how many more hits the ice withstands: from 2 it goes to 1, then 0, and the
// third hit removes and counts it. Removal shifts the overlays behind it, so indexes taken earlier
// no longer fit.
void GameScene::breakOverlayIce(std::vector<GameElement*>& overlays, int ice) {
    GameElement* piece = overlays[ice];
    if (piece->getElementStatus() <= 0) {
        overlays.erase(overlays.begin() + ice);
        realizeTarget(piece, ClearEffectRules::kBaseScore, false);
    } else {
        piece->setElementStatus(piece->getElementStatus() - 1, true);
    }
    AudioEngine::playEffectOneByOne("breakice_2", 1.0f);
}

// One hit does one thing at most: ice takes it first, and a way is lit only if the rule found no
// ice. A negative index means there is none.
void GameScene::iceOrSnailWayClear(std::vector<GameElement*>& overlays) {
    const OverlayClear clear = ClearEffectRules::overlayClear(recordsOf(overlays));
    if (clear.ice >= 0) breakOverlayIce(overlays, clear.ice);
    else if (clear.lightsWay >= 0) overlays[clear.lightsWay]->setElementStatus(kWayLit, false);
}

// Lights the ways and counts the swept overlays in a single pass over the cell. The sweep's
// indexes refer to the untouched list, so they are turned into pointers before anything is erased:
// with 0 and 2 to go, erasing 0 would move the other one to 1.
void GameScene::subElementsClearAll(Block& block, bool withEelHouse) {
    const OverlaySweep sweep = ClearEffectRules::sweepOverlays(recordsOf(block.subElements), withEelHouse);
    for (int way : sweep.litWays) block.subElements[way]->setElementStatus(kWayLit, false);
    std::vector<GameElement*> counted;
    for (int at : sweep.counted) counted.push_back(block.subElements[at]);
    std::erase_if(block.subElements, [&counted](GameElement* overlay) {
        return std::find(counted.begin(), counted.end(), overlay) != counted.end();
    });
    // The eel loses its charge along with its house, and the cell is no longer offered as a house
    // to other eels.
    if (sweep.eelHouse >= 0) {
        dischargeEel(block);
        std::erase(eelHouseCells, block.index);
    }
    for (GameElement* overlay : counted) {
        if (overlay->getElementType() == IceBlock) AudioEngine::playEffectOneByOne("breakice_2", 1.0f);
        realizeTarget(overlay, ClearEffectRules::kBaseScore, false);
    }
}

// Does nothing for a cell that is not charged. The charge entry goes even if the eel has already
// left; light and status are reset only when an eel is really there.
void GameScene::dischargeEel(Block& block) {
    const auto charged = std::find(chargedEelCells.begin(), chargedEelCells.end(), block.index);
    if (charged == chargedEelCells.end()) return;
    chargedEelCells.erase(charged);
    GameElement* eel = block.mainElement;
    if (!eel || eel->getElementType() != ElectricEel) return;
    eel->removeChildByName(kEelLight);
    eel->setElementStatus(0, false);
}

// Hides the fish while the effect plays as its child, centred on it, and shows it again when the
// effect ends. The pattern must hold exactly one %c, which takes the fish's colour letter.
void GameScene::playRecovery(GameElement* fish, const char* pattern) {
    fish->setElementVisible(false);
    TimelineNode* effect = OneShotEffect::play(fish, format(pattern, ElementVisuals::colourLetter(fish->getElementType())),
                                          [fish] { fish->setElementVisible(true); });
    effect->setNormalizedPosition(Vec2(0.5f, 0.5f));
}

void GameScene::sadFishToNormal(Block& block) {
    GameElement* fish = block.mainElement;
    // An empty cell or a piece that is not a colour fish is left untouched, as there would be no
    // colour letter for the effect's name.
    if (!fish || !ElementVisuals::isColourFish(fish->getElementType())) return;
    fish->setElementStatus(Normal, false);
    playRecovery(fish, "fish-sick-%c-remove.csb");
}

void GameScene::paralysisFishToNormal(Block& block) {
    GameElement* fish = block.mainElement;
    if (!fish || !ElementVisuals::isColourFish(fish->getElementType())) return;
    fish->setElementStatus(Normal, false);
    playRecovery(fish, "fish-eel-%c-remove.csb");
    // This second effect is placed on the piece layer at the cell, so it does not move with the
    // fish.
    OneShotEffect::play(pieceLayer, "fish-eel-electricity-remove.csb")->setPosition(block.position);
}

bool GameScene::isCanForFull(const Block& block) const { return ClearEffectRules::canFall(cellState(block)); }
