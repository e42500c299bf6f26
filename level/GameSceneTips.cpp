// Handing the next move to the player: the move search with its reshuffle, the praise for the
// move just played, the chain task, the lesson dispatch and the hints every five seconds.
#include <algorithm>

#include "common/AudioEngine.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "level/GameScene.h"
#include "level/MoveSearch.h"
#include "level/OneShotEffect.h"
#include "model/Task.h"

using namespace engine;

namespace {

constexpr const char* kHintSprite = "game-fish-prompt.png";
constexpr int kHintZOrder = 9;
constexpr float kBlinkSeconds = 0.25f;

struct PraiseWord {
    const char* sound;
    const char* word;   // the timeline's stem, before "-cn.csb" or "-en.csb"
};

// The praise for a move of that many clear passes; none below three.
const PraiseWord* praiseFor(int comboCount) {
    static constexpr PraiseWord kWords[] = {{"v_unbelievable", "word-un"}, {"v_amazing", "word-am"},
                                            {"v_excellent", "word-ex"},    {"v_great", "word-great"},
                                            {"v_good", "word-good"}};
    static constexpr int kFrom[] = {11, 9, 7, 5, 3};
    for (size_t i = 0; i < std::size(kFrom); ++i)
        if (comboCount >= kFrom[i]) return &kWords[i];
    return nullptr;
}

}  // namespace

void GameScene::autoTipsCheck() {
    if (std::none_of(blocks.begin(), blocks.end(), [](const Block& block) { return block.exists; })) {
        blockRefresh(true);
        return;
    }
    const MoveHint hint = MoveSearch::find(boardState(), swapBarriers, exchangeArmed());
    if (!hint.found()) {
        blockRefresh(true);
        return;
    }
    reshufflesWithoutMove = 0;
    // A lesson step that runs the check again comes back here: its move was praised and counted
    // by the outer call already.
    if (tipsCheckDepth == 0) {
        showPraise();
        if (comboCount >= 1) Task::getInstance()->realizeTask(ChainTask, 1);
    }
    ++tipsCheckDepth;
    const LessonOutcome lesson = lessonDispatch();
    --tipsCheckDepth;
    if (lesson == LessonOutcome::ReRun) return;
    if (lesson == LessonOutcome::NothingShown) armHints(hint.cells);
    resetForClear(false);
    busy = false;
}

void GameScene::showPraise() {
    const PraiseWord* praise = praiseFor(comboCount);
    if (!praise) return;
    AudioEngine::playEffect(praise->sound, 1.0f, false);
    if (Node* earlier = getChildByName(kPraise)) earlier->removeFromParent();
    const std::string file = std::string(praise->word) + (LocalLanguage::getInstance()->isChinese() ? "-cn.csb" : "-en.csb");
    Node* word = OneShotEffect::play(this, file);
    word->setName(kPraise);
    word->setPosition(pieceLayer ? pieceLayer->convertToWorldSpace(boardCentre) : boardCentre);
}

void GameScene::armHints(const std::set<int>& cells) {
    unschedule(kAutoTips);
    schedule([this, cells](float) { autoTipsTick(cells); }, kHintInterval, Scheduler::REPEAT_FOREVER, kHintInterval, kAutoTips);
}

void GameScene::autoTipsTick(const std::set<int>& cells) {
    if (busy) return;
    for (int cell : cells) {
        if (cell < 0 || cell >= static_cast<int>(blocks.size())) continue;
        const Block& block = blocks[cell];
        if (underLayer) {
            Sprite* prompt = Sprite::createWithSpriteFrameName(kHintSprite);
            prompt->setPosition(block.position);
            prompt->setOpacity(0);
            underLayer->addChild(prompt, kHintZOrder);
            prompt->runAction(Sequence::create(
                Repeat::create(Sequence::create(FadeIn::create(kBlinkSeconds), FadeOut::create(kBlinkSeconds)), 2),
                RemoveSelf::create()));
        }
        if (block.mainElement) block.mainElement->startAnimation(false);
    }
    AudioEngine::playEffect("tips", 1.0f, false);
}
