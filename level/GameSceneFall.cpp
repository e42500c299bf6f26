// The fall after every pass: once the board is still, finished pieces leave, the whole fall is
// computed at once on the board's rules, and the board model is final before the animation that
// catches up with it; the board's turn follows when the last piece has arrived.
#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/platform/JavaBridge.h"
#include "level/FallRules.h"
#include "level/GameElement.h"
#include "level/GameScene.h"

using namespace engine;

namespace {

// A move, a passage through a channel and the growth of a new piece last this long, and the slots
// of new pieces are counted in it.
constexpr float kStepSeconds = 1.0f / 12;
constexpr int32_t kWayDark = 0;
constexpr int32_t kWayLit = 1;

// A null node counts as still, so an emptied cell or an absent layer does not hold the fall.
bool runsActionItself(const Node* node) { return node && node->getNumberOfRunningActions() > 0; }

}  // namespace

bool GameScene::isCanAutoMoveTo(int from, int to, bool throughChannel) const {
    return FallRules::canAutoMoveTo(boardState(), fallContext(), from, to, throughChannel);
}

bool GameScene::isNearbyCanForFull(int cell) const {
    return FallRules::isNearbyCanForFull(boardState(), fallContext(), cell);
}

FallContext GameScene::fallContext() const {
    FallContext context;
    context.channels = channels;
    context.swapBarriers = swapBarriers;
    context.refill = {refillTypes, refillWeights, levelColours};
    context.pearlCreatorColumns = pearlCreatorColumns;
    context.training = {targetType == TargetTraining, limitType, limitValue, movesUsed, elapsedTime};
    return context;
}

// The counters a fall starts from. `fallAndRefill` writes the new values back after the real fall,
// while `moveStandsAfterFall` drops them, so a trial leaves no trace in the scene.
RefillState GameScene::refillState() const {
    return {blackPearlsOnBoard, lastPearlColumn, trainingExtrasGiven, false};
}

void GameScene::fallAndRefill() {
    // Only the layers' and the pieces' own actions hold the fall: loops of their children do not.
    if (runsActionItself(pieceLayer) || runsActionItself(overLayer)) return;
    for (const Block& block : blocks) {
        if (runsActionItself(block.mainElement)) return;
        for (const GameElement* overlay : block.subElements)
            if (runsActionItself(overlay)) return;
    }
    // The returns above leave this timer scheduled, so a later tick can look again. From here on
    // the fall is certain to run, and the timer must not start a second one.
    unschedule(kWaitClearing);

    // The lit ways go dark before `boardState()` is read below, so the fall is computed on the
    // reset board. One lit overlay is darkened for each cell a way lists.
    if (snailWayResetPending) {
        snailWayResetPending = false;
        for (const std::vector<int>& way : snailWays)
            for (const int cell : way)
                for (GameElement* overlay : blocks[cell].subElements)
                    if (overlay->getElementType() == SnailWay && overlay->getElementStatus() == kWayLit) {
                        overlay->setElementStatus(kWayDark, false);
                        break;
                    }
    }

    // `randomEngine` itself advances here, unlike in `moveStandsAfterFall`, which gives the same
    // rule a copy.
    const FallResult fall = FallRules::fall(boardState(), fallContext(), refillState(), randomEngine);
    // A fall that hit the limit of passes is still applied as far as it got.
    if (fall.capped) logDebug("GameScene", format("fall stopped after %d passes", fall.passes));
    blackPearlsOnBoard = fall.refill.blackPearlsOnBoard;
    lastPearlColumn = fall.refill.lastPearlColumn;
    trainingExtrasGiven = fall.refill.trainingExtrasGiven;
    applyFall(fall);
}

// Works in a fixed order: the leaving pieces go, the movers are lifted, then they are set down in
// their final cells and given their paths. When it returns, `blocks` already holds the end of the
// fall and just the nodes lag behind.
void GameScene::applyFall(const FallResult& fall) {
    for (const int cell : fall.leaving) {
        Block& block = blocks[cell];
        GameElement* piece = block.mainElement;
        block.mainElement = nullptr;
        realizeTarget(piece, 20, false);
        iceOrSnailWayClear(block.subElements);
    }

    // Every moving piece is taken out of its cell before any is put down: one's target is often
    // another's source.
    std::vector<GameElement*> pieces;
    for (const FallMover& mover : fall.movers) {
        // A negative source means a new piece. Its null entry keeps `pieces` in step with
        // `fall.movers`. With movers 1 to 5 and 5 to 9, setting the first down at once would
        // overwrite the piece of cell 5 before it was lifted.
        pieces.push_back(mover.from >= 0 ? blocks[mover.from].mainElement : nullptr);
        if (mover.from >= 0) blocks[mover.from].mainElement = nullptr;
    }
    std::vector<FiniteTimeAction*> paths;
    for (size_t index = 0; index < fall.movers.size(); ++index) {
        const FallMover& mover = fall.movers[index];
        GameElement* piece = pieces[index];
        if (!piece) {
            // A new piece takes its kind and status from the final board at its target, but starts
            // at the cell of its first step with scale 0, for the Appear step to grow it.
            const PieceRecord& made = *fall.board.cells[mover.to].mainPiece;
            piece = GameElement::create(made.kind, made.status);
            piece->pieceId = nextPieceId++;
            if (made.trainingExtra != ExtraNone) piece->setTrainingExtra(static_cast<TrainingElementExtra>(made.trainingExtra));
            piece->setPosition(blocks[mover.steps.front().cell].position);
            piece->setScale(0);
            pieceLayer->addChild(piece);
        } else if (piece->getElementType() == Butterfly) {
            // A butterfly that was already on the board is noted as it moves; one made by this
            // fall takes the branch above and is not.
            skipTurnPieces.emplace_back(piece);
        }
        blocks[mover.to].mainElement = piece;

        std::vector<FiniteTimeAction*> steps;
        for (const FallStep& step : mover.steps) {
            const Vec2 at = blocks[step.cell].position;
            switch (step.kind) {
            case FallStepKind::Move:
                steps.push_back(MoveTo::create(kStepSeconds, at));
                break;
            case FallStepKind::Channel:
                steps.push_back(Sequence::create(Hide::create(), MoveTo::create(kStepSeconds, at), Show::create()));
                break;
            case FallStepKind::Appear:
                // All paths start together, so the slot staggers the new pieces: slot 2 waits 2/12
                // s, grows for 1/12 s and is at full size after 0.25 s.
                steps.push_back(Sequence::create(DelayTime::create(kStepSeconds * step.slot), ScaleTo::create(kStepSeconds, 1)));
                break;
            }
        }
        steps.push_back(CallFunc::create([] { AudioEngine::playEffectOneByOne("full", 1.0f); }));
        // The path moves the piece but runs as part of the action on `pieceLayer`, which is where
        // the check at the top of `fallAndRefill` finds it.
        paths.push_back(TargetedAction::create(piece, Sequence::createWithVector(steps)));
    }
    // With nothing to move, a zero delay stands in, so `afterFall` still follows. Otherwise the
    // spawn lasts as long as its longest path, and `afterFall` runs once, after the last arrival.
    FiniteTimeAction* all = paths.empty() ? static_cast<FiniteTimeAction*>(DelayTime::create(0))
                                          : Spawn::createWithVector(paths);
    pieceLayer->runAction(Sequence::create(all, CallFunc::create([this] { afterFall(); })));
}
