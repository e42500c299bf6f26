// The reshuffle on the board: the rule's new arrangement taken into the cells, every travelling
// piece through the board's centre to its new cell, then a fall without the board's turn. A deal
// is judged on the board its fall leaves, since a line planted over empty cells falls apart.
#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "level/FallRules.h"
#include "level/GameScene.h"
#include "level/MoveSearch.h"
#include "level/ReshuffleRules.h"
#include "level/RunRules.h"

using namespace engine;

namespace {

constexpr float kLegSeconds = 0.25f;
constexpr float kNoticeSeconds = 1.5f;

}  // namespace

void GameScene::blockRefresh(bool showNotice) {
    busy = true;
    // The mark would stay on a piece that travels, or the selection would point at a cell the
    // deal emptied.
    clearSelection();
    if (reshufflesWithoutMove >= kReshufflesBeforeLoss) {
        showLosePopup(PlayEnd::NoMove);
        return;
    }
    ++reshufflesWithoutMove;
    // Each draw advances `randomEngine`, so the check of a draw starts its dry fall from the state
    // that draw left: the one the scene's fall will start from.
    const Reshuffle result = ReshuffleRules::reshuffle(
        boardState(), randomEngine, [this](const BoardState& dealt) { return moveStandsAfterFall(dealt); });
    if (result.lost) {
        showLosePopup(PlayEnd::NoMove);
        return;
    }

    std::vector<GameElement*> before(blocks.size());
    for (size_t cell = 0; cell < blocks.size(); ++cell) before[cell] = blocks[cell].mainElement;
    for (size_t cell = 0; cell < blocks.size(); ++cell) blocks[cell].mainElement = before[result.from[cell]];
    // The pieces run the moves, so the settle before the fall waits for them.
    for (const int cell : result.moved) {
        if (GameElement* piece = blocks[cell].mainElement)
            piece->runAction(Sequence::create(MoveTo::create(kLegSeconds, boardCentre),
                                              MoveTo::create(kLegSeconds, blocks[cell].position)));
    }

    if (showNotice) CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("NeedRefresh"), kNoticeSeconds);
    AudioEngine::playEffect("p_shuffle", 1.0f, false);
    clearOver(true);
}

bool GameScene::moveStandsAfterFall(const BoardState& dealt) const {
    RandomEngine dryRun = randomEngine;
    const FallResult fall = FallRules::fall(dealt, fallContext(), refillState(), dryRun);
    // A run standing after the fall clears in the chain check, and the board is looked at again.
    return MoveSearch::find(fall.board, swapBarriers, exchangeArmed()).found() || !RunRules::findRuns(fall.board).empty();
}
