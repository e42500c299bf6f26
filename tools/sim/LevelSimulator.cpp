/*
 * Plays one level in the real game scene without a person, by stepping the game's time and giving
 * swaps and touches. play loops over the current scene: it notes a decided level, checks for an
 * end or a cap, follows a lesson, and otherwise waits a frame or makes the swap MoveSearch finds.
 * Time passes only through advance, which keeps the simulator's clock in step with the game. The
 * scene is fetched again after time has passed, since a step may replace it.
 */
#include "tools/sim/LevelSimulator.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/core/Format.h"
#include "engine/ui/ControlButton.h"
#include "level/GameScene.h"
#include "level/LessonRules.h"
#include "level/MoveSearch.h"
#include "level/TargetLayer.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kDragSteps = 4;

// The target panel counts as shown while a TargetLayer is a direct child of the scene.
bool panelShows(const GameScene& scene) {
    const auto& children = scene.getChildren();
    return std::any_of(children.begin(), children.end(),
                       [](engine::Node* child) { return dynamic_cast<TargetLayer*>(child) != nullptr; });
}

void touch(engine::EventTouch::EventCode code, const engine::Vec2& point) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(code, 0, point);
}

void tap(const engine::Vec2& point) {
    touch(engine::EventTouch::EventCode::BEGAN, point);
    touch(engine::EventTouch::EventCode::ENDED, point);
}

// The moves land at a quarter, half, three quarters and the full way, so the finger is at the
// target before it lifts.
void drag(const engine::Vec2& from, const engine::Vec2& to) {
    touch(engine::EventTouch::EventCode::BEGAN, from);
    for (int i = 1; i <= kDragSteps; ++i)
        touch(engine::EventTouch::EventCode::MOVED, from + (to - from) * (static_cast<float>(i) / kDragSteps));
    touch(engine::EventTouch::EventCode::ENDED, to);
}

// A tap in the screen's corner, away from the box in the middle.
const engine::Vec2 kCorner(1, 1);

// A cell outside the board gives the zero point instead of reading past the blocks. Block
// positions are local to the piece layer, so they are converted for the touch.
engine::Vec2 cellCentre(const GameScene& scene, int cell) {
    if (cell < 0 || cell >= static_cast<int>(scene.blocks.size())) return engine::Vec2::ZERO;
    return scene.pieceLayer->convertToWorldSpace(scene.blocks[cell].position);
}

}  // namespace

LevelSimulator::LevelSimulator(std::function<GameScene*()> scene, std::function<void(float)> step, SimOptions options)
    : scene_(std::move(scene)), step_(std::move(step)), options_(options) {}

SimRun LevelSimulator::play() {
    double idleSince = 0;
    while (true) {
        GameScene* scene = scene_();
        if (scene) noteDecision(*scene);
        // Checked before the caps, so a level that ends just as a cap is reached keeps its own
        // result.
        if (scene && scene->playEnd != PlayEnd::None) return finish(scene, playEndName(scene->playEnd));
        // Bonus time offers no move until its win popup: only the time cap stops it.
        const bool idleTooLong = !decided_ && clock_ - idleSince >= options_.idleCap;
        // Caps apply without a scene too, so a scene that never appears cannot hold the loop for
        // ever.
        if (moves_ >= options_.moveCap || clock_ >= options_.timeCap || idleTooLong) return finish(scene, "cap");
        if (scene && followLesson(*scene)) {
            idleSince = clock_;
            continue;
        }
        // The box of new piece kinds waits for one tap, as a player gives it.
        if (scene && scene->courseLayer && !scene->shownLessonStep && scene->courseLayer != tappedOverlay_) {
            // Remembering the layer limits this to one tap, though the loop comes by again each
            // frame while it stays open.
            tappedOverlay_ = scene->courseLayer;
            tap(kCorner);
        }
        if (!scene || !offersMove(*scene)) {
            advance(kFrame);
            continue;
        }
        // Thinking takes the clock along in one step: a time level counts it against the player.
        advance(options_.thinkSeconds);
        // The thinking step may have ended the level, opened a lesson or changed the scene, so
        // everything is checked again before the swap.
        scene = scene_();
        if (!scene || !offersMove(*scene) || scene->shownLessonStep) continue;
        // The search runs after the thinking, on the board as it now stands, so the hint fits the
        // swap that follows.
        const MoveHint hint = MoveSearch::find(scene->boardState(), scene->swapBarriers, scene->exchangeArmed());
        if (!hint.found()) return finish(scene, playEndName(PlayEnd::NoMove));
        scene->selectedCell = hint.from;
        scene->swapBlock(hint.from, hint.to);
        ++moves_;
        idleSince = clock_;
    }
}

// Returns true when it has spent time on a step, so play starts its loop afresh. A step is acted
// on once; if it stays open, play makes no swaps and the idle cap can end the run.
bool LevelSimulator::followLesson(GameScene& scene) {
    const std::shared_ptr<const LessonStep> step = scene.shownLessonStep;
    if (!step || !scene.courseLayer || step == followedStep_) return false;
    // A player reads the step first; what it shows may have gone meanwhile.
    advance(options_.thinkSeconds);
    // The scene's address is compared first, because the reference must not be read if the scene
    // was replaced.
    if (scene_() != &scene || scene.shownLessonStep != step) return true;
    followedStep_ = step;
    switch (step->touch) {
    case LessonTouch::Tap:
        tap(kCorner);
        break;
    case LessonTouch::Pair:
        drag(cellCentre(scene, step->dragFrom), cellCentre(scene, step->dragTo));
        // Counts as a swap towards the move cap and in a time level's moves.
        ++moves_;
        break;
    case LessonTouch::Cell:
        tap(cellCentre(scene, step->tapCell));
        break;
    case LessonTouch::Button: {
        const auto button = scene.propButtons.find(step->prop);
        // Without a button for the prop there is no tap, yet the step counts as followed.
        if (button != scene.propButtons.end())
            tap(button->second->getParent()->convertToWorldSpace(button->second->getPosition()));
        break;
    }
    }
    return true;
}

bool LevelSimulator::offersMove(const GameScene& scene) const {
    return !scene.busy && scene.endState == 0 && scene.playEnd == PlayEnd::None && !panelShows(scene);
}

// Game time, not real time: the caps in play are measured on this clock.
void LevelSimulator::advance(float seconds) {
    step_(seconds);
    clock_ += seconds;
}

int LevelSimulator::movesUsed(const GameScene& scene) const {
    // The moves the limit counted (an Exchange swap is free); a time level counts the swaps.
    return scene.limitType == LimitMove ? scene.movesUsed : moves_;
}

// Keeps the figures of the first moment the level is seen as decided; later calls leave them
// alone.
void LevelSimulator::noteDecision(const GameScene& scene) {
    // A won level goes on into bonus time, which adds to the score and spends the limit left.
    if (decided_ || scene.endState < 2) return;
    decided_ = true;
    decision_.moves = movesUsed(scene);
    decision_.seconds = scene.elapsedTime;
    decision_.checkScore = scene.currentScore;
}

// Without a scene only the result and the swap count are known. The score is the final one, bonus
// included, while checkScore, moves and seconds go back to the decision if there was one.
SimRun LevelSimulator::finish(const GameScene* scene, const std::string& result) {
    SimRun run;
    run.result = result;
    run.moves = moves_;
    if (!scene) return run;
    run.moves = movesUsed(*scene);
    run.score = scene->currentScore;
    run.seconds = scene->elapsedTime;
    run.checkScore = scene->currentScore;
    if (decided_) {
        run.moves = decision_.moves;
        run.seconds = decision_.seconds;
        run.checkScore = decision_.checkScore;
    }
    // Other results keep the default stars, however high the score.
    if (result == "won" || scene->targetType == TargetTraining) run.stars = starsFor(scene->currentScore, scene->starScores);
    run.light = scene->trainingLights;
    return run;
}

// The last threshold reached decides, so the scores should ascend: 250 against 100, 200 and 300
// gives 2 stars. Entries after the third are ignored.
int LevelSimulator::starsFor(int score, const std::vector<int>& starScores) {
    int stars = 0;
    for (size_t i = 0; i < std::min<size_t>(3, starScores.size()); ++i)
        if (score >= starScores[i]) stars = static_cast<int>(i) + 1;
    return stars;
}

std::string LevelSimulator::runLine(uint32_t seed, const SimRun& run) {
    return engine::format("seed=%u result=%s moves=%d score=%d stars=%d", seed, run.result.c_str(), run.moves, run.score,
                          run.stars);
}

// A win in 10 moves and a loss in 15 give runs=2 won=1 mean_moves=12.50; no runs give a mean of
// 0.00.
std::string LevelSimulator::summaryLine(const std::vector<SimRun>& runs) {
    int won = 0;
    long moves = 0;
    for (const SimRun& run : runs) {
        won += run.result == "won";
        moves += run.moves;
    }
    const double mean = runs.empty() ? 0.0 : static_cast<double>(moves) / static_cast<double>(runs.size());
    return engine::format("runs=%zu won=%d mean_moves=%.2f", runs.size(), won, mean);
}
