// The props in play: arming and disarming, spending one use, and the Anchor, the Net and the
// Magic on a tapped cell, each with its effect over the board and its delay run on the pieces'
// layer.
#include <unordered_set>

#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "level/GameElement.h"
#include "level/GameScene.h"
#include "level/PropButtonRules.h"
#include "level/PropRules.h"
#include "model/Props.h"

using namespace engine;

namespace {

constexpr float kAnchorDelay = 25.0f / 60.0f;   // 25 frame intervals after the tap

// The statuses that `anchorHit` sets back to Normal before it fires a fish.
bool hasState(int32_t status) {
    return status == Sad || status == Colorful || status == Frozen || status == Paralysis;
}

}  // namespace

// Disarms whatever was armed, then arms the given type. A type without a button ends after the
// first half, which is how `useArmedPropOn` disarms with None.
void GameScene::propsSelect(PropsType type) {
    for (const auto& [prop, button] : propButtons) {
        if (Node* light = button->getChildByName(kPropsUseMark)) {
            light->setVisible(false);
            light->pause();
        }
    }
    // Clearing the whole array first keeps at most one flag set, and `armedProp` reads the armed
    // prop from these flags.
    armedProps.fill(false);
    const auto found = propButtons.find(type);
    if (found == propButtons.end()) return;
    Node* light = found->second->getChildByName(kPropsUseMark);
    if (!light) return;
    light->setVisible(true);
    light->resume();
    // A negative flag means the type has no place in `armedProps`: its button lights up, but
    // nothing is armed for a tap on a cell.
    if (const int flag = PropButtonRules::armedFlag(type); flag >= 0) armedProps[flag] = true;
}

// Spends one use and tells whether there was one to spend. A free use is taken before the store
// and lasts for one call, since `freePropType` goes back to None.
bool GameScene::useProps(PropsType type) {
    if (type != None && type == freePropType) {
        // A free use counts towards no task: the store is not touched.
        freePropType = None;
        const auto found = propButtons.find(type);
        if (found != propButtons.end())
            if (Node* badge = found->second->getChildByName(kPropsNum)) badge->setVisible(true);
        return true;
    }
    return Props::changeNumOfProps(type, -1, true);
}

// Asks without spending, and counts the free use as `useProps` does, so a prop with an empty store
// can still be used once while it is free.
bool GameScene::enoughPropsNum(PropsType type) const {
    return (type != None && type == freePropType) || Props::numOfProps(type) != 0;
}

// Returns true when the prop was spent and its effect started. On a cell that is not eligible it
// returns before `useProps`, so nothing is spent and the prop stays armed.
bool GameScene::useArmedPropOn(int cell) {
    const PropsType prop = PropButtonRules::armedProp(armedProps);
    const BoardCell state = cellState(blocks[cell]);
    const bool eligible = prop == Anchor ? PropRules::anchorEligible(state)
                          : prop == Net  ? PropRules::netEligible(state)
                          : prop == Magic && PropRules::magicEligible(state, exchangeArmed());
    if (!eligible || !useProps(prop)) return false;

    propsSelect(None);
    // Input stays locked through the delay and the clearing after it, until `autoTipsCheck` offers
    // the next move.
    busy = true;
    const Vec2 position = blocks[cell].position;
    if (prop == Anchor) {
        AudioEngine::playEffect("p_anchor", 1.0f, false);
        overLayer->runAction(boardEffect("props-anchor.csb", overLayer, position));
        // The wait runs on `pieceLayer`, so `fallAndRefill` sees that layer in motion and cannot
        // start a fall before the hit lands.
        pieceLayer->runAction(
            Sequence::create(DelayTime::create(kAnchorDelay), CallFunc::create([this, cell] { anchorHit(cell); })));
    } else if (prop == Net) {
        AudioEngine::playEffect("p_net", 1.0f, false);
        overLayer->runAction(boardEffect("props-net0.csb", overLayer, position));
        // Two effects play at once, one at the tapped cell and this one at the board's centre. The
        // hit waits for the length of this one.
        FiniteTimeAction* net = boardEffect("props-net.csb", overLayer, boardCentre);
        const float length = net->getDuration();
        overLayer->runAction(net);
        pieceLayer->runAction(
            Sequence::create(DelayTime::create(length), CallFunc::create([this, cell] { netHit(cell); })));
    } else {
        AudioEngine::playEffect("p_magic", 1.0f, false);
        FiniteTimeAction* magic = boardEffect("props-magic.csb", overLayer, position);
        const float length = magic->getDuration();
        overLayer->runAction(magic);
        // The reference keeps the piece alive until the callback has run, as `magicHit` works on
        // the piece itself and not on its cell.
        RefPtr<GameElement> piece(blocks[cell].mainElement);
        pieceLayer->runAction(
            Sequence::create(DelayTime::create(length), CallFunc::create([this, piece] { magicHit(piece.get()); })));
    }
    return true;
}

// Removes the overlays first and plans on what is left, so the order of these calls matters: a
// plan made earlier would judge the cell with its overlays still on. Sweep and FireFish pass
// control to `doClear` and return, while the other actions end in `clearOver`.
void GameScene::anchorHit(int cell) {
    resetForClear(false);
    Block& block = blocks[cell];
    subElementsClearAll(block, true);
    const AnchorPlan plan = PropRules::anchorPlan(cellState(block));
    GameElement* piece = block.mainElement;
    if (!plan.sound.empty()) AudioEngine::playEffectOneByOne(std::string(plan.sound).c_str(), 1.0f);
    switch (plan.action) {
    case AnchorAction::Sweep:
        // With a starfish as its partner the sweep marks every colour fish without firing them.
        specialWillClear(Starfish, cell, piece);
        doClear(true);
        return;
    case AnchorAction::FireFish:
        if (hasState(piece->getElementStatus())) piece->setElementStatus(Normal, false);
        checkWillClear(cell);
        doClear(true);
        return;
    case AnchorAction::Stage: {
        piece->setElementStatus(plan.status, plan.animated);
        // The same list takes the butterflies moved by a fall in `applyFall`.
        if (plan.disturbed) skipTurnPieces.emplace_back(piece);
        if (plan.thenHit) {
            std::unordered_set<int> affected;
            clearingAffect(cell, affected, true);
        }
        break;
    }
    case AnchorAction::Collect:
        // The count is lowered before the next fall, which receives it through `refillState`.
        if (plan.pearl) blackPearlsOnBoard = PropRules::pearlsAfterCollect(blackPearlsOnBoard);
        removeAsTarget(block);
        break;
    case AnchorAction::Hit: {
        std::unordered_set<int> affected;
        clearingAffect(cell, affected, true);
        break;
    }
    // The overlays went at the top of the method, and the piece itself stays as it is.
    case AnchorAction::ClearOnly:
        break;
    }
    clearOver(true);
}

void GameScene::netHit(int cell) {
    resetForClear(false);
    // The cells are listed once, before any fish is marked, so marking cannot change the list. One
    // `doClear` after the loop then takes them all in the same pass.
    for (const int fish : PropRules::netCells(boardState(), cell)) {
        readyForFishClear(blocks[fish]);
        checkWillClear(fish);
    }
    doClear(true);
}

void GameScene::magicHit(GameElement* piece) {
    // The new status is drawn from `randomEngine`, so using Magic changes the draws of later falls
    // and reshuffles.
    piece->setElementStatus(PropRules::magicStatus(randomEngine), false);
    piece->setMultiple(0);
    // No move is spent and nothing falls: the next move is offered at once.
    autoTipsCheck();
}
