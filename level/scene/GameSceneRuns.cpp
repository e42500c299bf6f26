// Runs and special clears on the scene: the rules mark a copy of the board, the scene takes the
// marks and shows every step: status changes, seagrass leaving, line, sweep and bomb effects,
// hedgehog merges and the new specials waiting hidden at their cells.
#include <algorithm>

#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "level/rules/RunRules.h"
#include "level/rules/SpecialRules.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "level/scene/OneShotEffect.h"
#include "model/Task.h"

using namespace engine;

namespace {

constexpr float kHedgehogSlideSeconds = 1.0f / 12;
constexpr float kBombHideSeconds = 1.0f / 24;
constexpr float kSweepFlightSeconds = 0.25f;
constexpr float kSweepShrinkSeconds = 1.0f / 6;
constexpr float kSweepCentreSeconds = 5.0f / 12;
constexpr float kWiggleDegrees = 10;

// Merges the lambdas into one callable whose overloads std::visit chooses from by step type. There
// is no catch-all among them in applyMarking, so a step type that no lambda accepts fails to
// compile.
template <class... Visits>
struct Overloaded : Visits... {
    using Visits::operator()...;
};
template <class... Visits>
Overloaded(Visits...) -> Overloaded<Visits...>;   // older compilers deduce no aggregate

// Two wiggles, the flight into the sweeping cell, a shrink to nothing, hidden.
FiniteTimeAction* sweptFishAction(const Vec2& centre) {
    // One wiggle takes 1/24 + 1/12 + 1/24 = 1/6 s, two take 1/3 s. With 1/4 s of flight and 1/6 s
    // of shrinking a swept fish is gone after 3/4 s.
    auto* wiggle = Sequence::create(RotateTo::create(1.0f / 24, -kWiggleDegrees),
                                    RotateTo::create(1.0f / 12, kWiggleDegrees), RotateTo::create(1.0f / 24, 0));
    return Sequence::create(Repeat::create(wiggle, 2), MoveTo::create(kSweepFlightSeconds, centre),
                            ScaleTo::create(kSweepShrinkSeconds, 0), Hide::create());
}

}  // namespace

// Starts from the marks already gathered in this pass, not from empty ones, so that a later run or
// special sees what earlier ones marked. Each of the marking methods below follows the same path:
// passMarking, one rule call on the copy, applyMarking.
ClearMarking GameScene::passMarking() const {
    return ClearMarking(boardState(), PassMarks{willClearCells, cellScores, noTargetCells, sweptColours});
}

// Replaces the scene's four mark members whole, which loses nothing because passMarking put their
// old content into the copy. Nothing else may change them between the two calls, or that change is
// overwritten. The steps are then shown in the order the rules recorded them.
void GameScene::applyMarking(const ClearMarking& marking) {
    const PassMarks& marks = marking.marks();
    willClearCells = marks.willClearCells;
    cellScores = marks.cellScores;
    noTargetCells = marks.noTargetCells;
    sweptColours = marks.sweptColours;
    for (const MarkStep& step : marking.steps()) {
        std::visit(Overloaded{
                       [this](const mark::StatusChange& change) {
                           blocks[change.cell].mainElement->setElementStatus(change.status, false);
                       },
                       [this](const mark::SeaGrassRemoved& removed) { removeSeaGrass(removed.cell, removed.overlayId); },
                       [this](const mark::LineEffect& line) {
                           overLayer->runAction(OneShotEffect::action(overLayer, "fish-line.csb",
                                                                      blocks[line.cell].position,
                                                                      line.column ? 90.0f : 0.0f));
                       },
                       [this](const mark::Sweep& sweep) { showSweep(sweep.cell, sweep.fish, sweep.centreIsStarfish); },
                       [this](const mark::BombBlast& blast) { showBombBlast(blast.cell); },
                       [](const mark::Sound& sound) { AudioEngine::playEffectOneByOne(sound.name.c_str(), 1.0f); },
                       [this](const mark::HedgehogMerge& merge) { mergeHedgehogs(merge.cell, merge.movers, merge.grows); },
                       [this](const mark::NewSpecial& made) { makePendingSpecial(made.cell, made.type, made.status); },
                       [](const mark::TaskDone& done) { Task::getInstance()->realizeTask(done.task, 1); },
                   },
                   step);
    }
}

// Returns false when the board holds no run. busy is raised before the search and is left raised
// on that path too, so lowering it is up to the code that acts on the result.
bool GameScene::clearCheck(int a, int b) {
    busy = true;
    FoundRuns runs = RunRules::findRuns(boardState());
    if (runs.empty()) return false;
    // The sound is picked before the count goes up, the scores are booked after it: the first pass
    // plays the sound for 0, while scorePlay already reports a combo of 1.
    AudioEngine::playEffect(RunRules::comboSound(comboCount).c_str(), 0.5f, false);
    ++comboCount;
    // The runs were all found on the board as it stood at the start, but each call takes a new
    // copy with the marks so far, so the crossed runs are handled knowing what the horizontal and
    // vertical ones marked.
    if (!runs.horizontal.empty()) clearingBlocks(runs.horizontal, RunHorizontal, a, b);
    if (!runs.vertical.empty()) clearingBlocks(runs.vertical, RunVertical, a, b);
    if (!runs.crossed.empty()) clearingBlocks(runs.crossed, RunCrossed, a, b);
    doClear(a < 0);
    return true;
}

void GameScene::clearingBlocks(std::vector<std::vector<int>>& runs, int kind, int a, int b) {
    ClearMarking marking = passMarking();
    RunRules::clearingBlocks(marking, runs, kind, a, b);
    applyMarking(marking);
}

void GameScene::checkWillClear(int cell) {
    ClearMarking marking = passMarking();
    marking.checkWillClear(cell);
    applyMarking(marking);
}

void GameScene::specialWillClear(int kind, int cell, GameElement* partner) {
    ClearMarking marking = passMarking();
    // The rules work on records, not on scene nodes, so the partner is handed over as its record;
    // a special cleared without a partner passes nullopt.
    marking.specialWillClear(kind, cell, partner ? std::optional(partner->record()) : std::nullopt);
    applyMarking(marking);
}

void GameScene::superBombWillClear(int cell, int radius) {
    ClearMarking marking = passMarking();
    marking.superBombWillClear(cell, radius);
    applyMarking(marking);
}

void GameScene::readyForFishClear(Block& block) {
    ClearMarking marking = passMarking();
    marking.readyForFishClear(block.index);
    applyMarking(marking);
}

// The step names the overlay by its id because the rules only saw a copy of the board. An id no
// longer found in the cell is ignored, with nothing booked.
void GameScene::removeSeaGrass(int cell, int32_t overlayId) {
    std::vector<GameElement*>& overlays = blocks[cell].subElements;
    const auto found = std::find_if(overlays.begin(), overlays.end(),
                                    [overlayId](const GameElement* overlay) { return overlay->pieceId == overlayId; });
    if (found == overlays.end()) return;
    GameElement* seaGrass = *found;
    // Taken out of the cell's list before the booking, since realizeTarget takes the piece off its
    // layer and the list would be left with a pointer to it.
    overlays.erase(found);
    realizeTarget(seaGrass, 20, false);
}

void GameScene::showSweep(int cell, const std::vector<int>& fish, bool centreIsStarfish) {
    const Vec2 centre = blocks[cell].position;
    std::vector<FiniteTimeAction*> group;
    for (const int swept : fish) {
        GameElement* piece = blocks[swept].mainElement;
        // Lifts the fish over neighbours of lower order, which it crosses on its way to the
        // centre.
        piece->setLocalZOrder(2);
        group.push_back(TargetedAction::create(piece, sweptFishAction(centre)));
    }
    if (GameElement* sweeper = blocks[cell].mainElement) {
        // Lets the fade below reach the sweeper's child nodes as well as the node itself.
        sweeper->setCascadeOpacityEnabled(true);
        // Both branches start together with the fish: a starfish doubles in size and fades within
        // 5/12 s, before the fish arrive at 1/3 + 1/4 = 7/12 s; another sweeper is hidden at once.
        // The cast gives the two branches a common type, which the conditional operator needs.
        FiniteTimeAction* leave = centreIsStarfish
                                      ? static_cast<FiniteTimeAction*>(Spawn::create(
                                            ScaleTo::create(kSweepCentreSeconds, 2), FadeOut::create(kSweepCentreSeconds)))
                                      : Hide::create();
        group.push_back(TargetedAction::create(sweeper, leave));
    }
    group.push_back(OneShotEffect::action(overLayer, "fish-starfish2.csb", centre));
    overLayer->runAction(Spawn::createWithVector(group));
}

// The bomb is only hidden, 1/24 s into the effect, and stays in its cell's mainElement. A cell
// without a piece still shows the blast.
void GameScene::showBombBlast(int cell) {
    FiniteTimeAction* effect = OneShotEffect::action(overLayer, "fish-bomb.csb", blocks[cell].position);
    GameElement* bomb = blocks[cell].mainElement;
    if (!bomb) {
        overLayer->runAction(effect);
        return;
    }
    overLayer->runAction(Spawn::create(
        TargetedAction::create(bomb, Sequence::create(DelayTime::create(kBombHideSeconds), Hide::create())), effect));
}

// The others slide into the staying hedgehog's cell and leave the board; the staying one grows
// once all have arrived. Run by pieceLayer, so the fall waits for the merge.
void GameScene::mergeHedgehogs(int cell, const std::vector<int>& movers, bool grows) {
    GameElement* staying = blocks[cell].mainElement;
    std::vector<FiniteTimeAction*> slides;
    for (const int from : movers) {
        GameElement* mover = blocks[from].mainElement;
        if (!mover) continue;
        slides.push_back(TargetedAction::create(
            mover, Sequence::create(MoveTo::create(kHedgehogSlideSeconds, blocks[cell].position),
                                    CallFunc::create([this, from, mover] {
                                        // The cell is emptied only if it still holds this mover,
                                        // so a piece put there during the slide is kept. The mover
                                        // itself leaves the layer either way.
                                        if (blocks[from].mainElement == mover) blocks[from].mainElement = nullptr;
                                        mover->removeFromParent();
                                    }))));
    }
    // Without a slide there is nothing to wait for, and the staying hedgehog does not grow either.
    if (slides.empty()) return;
    // The new status is fixed before the slides start, so a hedgehog at status 1 becomes 2 however
    // many movers arrive.
    const int32_t grown = staying ? staying->getElementStatus() + 1 : 0;
    pieceLayer->runAction(Sequence::create(Spawn::createWithVector(slides), CallFunc::create([this, cell, staying, grows, grown] {
        if (grows && blocks[cell].mainElement == staying) staying->setElementStatus(grown, true);
    })));
}

// The special waits invisible on pieceLayer, with pendingSpecials keeping one entry per cell. It
// gets its own id from nextPieceId, which must go on rising because pieces are looked up by id.
void GameScene::makePendingSpecial(int cell, ElementType type, int32_t status) {
    GameElement* special = GameElement::create(type, status);
    special->pieceId = nextPieceId++;
    special->setPosition(blocks[cell].position);
    special->setVisible(false);
    pieceLayer->addChild(special);
    // A later run of the pass making a special at the same cell replaces the waiting one, which
    // would otherwise stay hidden on the layer for good.
    const auto earlier = pendingSpecials.find(cell);
    if (earlier != pendingSpecials.end() && earlier->second) earlier->second->removeFromParent();
    pendingSpecials[cell] = special;
}
