#pragma once
// Plays a level scene to its end the way a patient player would: whenever the board offers a
// move it thinks for a while, then makes the move the hint would show. A lesson step on show is
// followed as it asks (a tap, its swap, its button or its cell). Headless on the virtual clock;
// the caller owns the frame loop, so the tool and the tests drive the same play.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameScene;
struct LessonStep;

struct SimOptions {
    float thinkSeconds = 2.5f;        // one step of the clock before every move
    int moveCap = 300;
    double timeCap = 30 * 60;         // seconds of virtual time
    double idleCap = 120;             // seconds without a move on offer, bonus time aside
};

struct SimRun {
    std::string result;   // won, limit, no-move, failed, butterfly, training or cap
    int moves = 0;        // the swaps made
    int score = 0;        // the final score, after bonus time
    int stars = 0;        // 0 for a run not won (a training game counts its stars)
    double seconds = 0;   // the level's clock when it was decided
    int checkScore = 0;   // the score when the end check decided the level
    int light = 0;        // a training game's light
};

class LevelSimulator {
public:
    // `scene` answers the running level scene (null while another scene runs); `step` runs one
    // frame of that many seconds.
    LevelSimulator(std::function<GameScene*()> scene, std::function<void(float)> step, SimOptions options = {});

    SimRun play();

    // The stars a final score earns against the three star scores.
    static int starsFor(int score, const std::vector<int>& starScores);
    // "seed=S result=R moves=M score=P stars=X".
    static std::string runLine(uint32_t seed, const SimRun& run);
    // "runs=K won=W mean_moves=Y", the mean with two decimals.
    static std::string summaryLine(const std::vector<SimRun>& runs);

private:
    bool offersMove(const GameScene& scene) const;
    void advance(float seconds);
    // Follows the lesson step on show; false when none waits for the player.
    bool followLesson(GameScene& scene);
    // Keeps the figures of the moment the end check decides the level.
    void noteDecision(const GameScene& scene);
    int movesUsed(const GameScene& scene) const;
    SimRun finish(const GameScene* scene, const std::string& result);

    std::function<GameScene*()> scene_;
    std::function<void(float)> step_;
    SimOptions options_;
    double clock_ = 0;
    int moves_ = 0;
    const void* tappedOverlay_ = nullptr;              // the new-piece box given its one tap
    std::shared_ptr<const LessonStep> followedStep_;   // held, so a new step never shares its address
    bool decided_ = false;
    SimRun decision_;
};
