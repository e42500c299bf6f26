// The reshuffle on the board: the rule's new arrangement taken into the cells, every travelling
// piece through the board's centre to its new cell, then a fall without the board's turn.
#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "level/GameScene.h"
#include "level/MoveSearch.h"
#include "level/ReshuffleRules.h"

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
    const Reshuffle result = ReshuffleRules::reshuffle(
        boardState(), randomEngine, [this](const BoardState& board) { return reshuffleHasMove(board); });
    if (result.lost) {
        showLevelLost();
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

bool GameScene::reshuffleHasMove(const BoardState& board) const {
    return MoveSearch::find(board, swapBarriers, exchangeArmed()).found();
}
