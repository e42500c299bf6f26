#include "tools/sim/LevelSimulator.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/core/Format.h"
#include "level/GameScene.h"
#include "level/MoveSearch.h"
#include "level/TargetLayer.h"

namespace {

constexpr float kFrame = 1.0f / 60;

bool panelShows(const GameScene& scene) {
    const auto& children = scene.getChildren();
    return std::any_of(children.begin(), children.end(),
                       [](engine::Node* child) { return dynamic_cast<TargetLayer*>(child) != nullptr; });
}

// A tap in the screen's corner, away from the box in the middle.
void tapCorner() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    const engine::Vec2 corner(1, 1);
    events->dispatchTouch(engine::EventTouch::EventCode::BEGAN, 0, corner);
    events->dispatchTouch(engine::EventTouch::EventCode::ENDED, 0, corner);
}

}  // namespace

LevelSimulator::LevelSimulator(std::function<GameScene*()> scene, std::function<void(float)> step, SimOptions options)
    : scene_(std::move(scene)), step_(std::move(step)), options_(options) {}

SimRun LevelSimulator::play() {
    double idleSince = 0;
    while (true) {
        GameScene* scene = scene_();
        // The simulator does not follow the lessons yet: it plays their levels without them.
        if (scene) scene->lessonsOff = true;
        if (scene && scene->playEnd != PlayEnd::None) return finish(scene, playEndName(scene->playEnd));
        if (moves_ >= options_.moveCap || clock_ >= options_.timeCap || clock_ - idleSince >= options_.idleCap)
            return finish(scene, "cap");
        // The box of new piece kinds waits for one tap, as a player gives it.
        if (scene && scene->courseLayer && scene->courseLayer != tappedOverlay_) {
            tappedOverlay_ = scene->courseLayer;
            tapCorner();
        }
        if (!scene || !offersMove(*scene)) {
            advance(kFrame);
            continue;
        }
        // Thinking takes the clock along in one step: a time level counts it against the player.
        advance(options_.thinkSeconds);
        scene = scene_();
        if (!scene || !offersMove(*scene)) continue;
        const MoveHint hint = MoveSearch::find(scene->boardState(), scene->swapBarriers, scene->exchangeArmed());
        if (!hint.found()) return finish(scene, playEndName(PlayEnd::NoMove));
        scene->selectedCell = hint.from;
        scene->swapBlock(hint.from, hint.to);
        ++moves_;
        idleSince = clock_;
    }
}

bool LevelSimulator::offersMove(const GameScene& scene) const {
    return !scene.busy && scene.endState == 0 && scene.playEnd == PlayEnd::None && !panelShows(scene);
}

void LevelSimulator::advance(float seconds) {
    step_(seconds);
    clock_ += seconds;
}

SimRun LevelSimulator::finish(const GameScene* scene, const std::string& result) const {
    SimRun run{result, moves_, 0, 0};
    if (scene) {
        run.score = scene->currentScore;
        if (result == "won") run.stars = starsFor(scene->currentScore, scene->starScores);
    }
    return run;
}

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
