#pragma once
// The timeline of a loaded node tree, run as an action on the tree's root. It is never done (it
// stays among the root's running actions until stopped) and moves the tree's key frames as it
// plays. Frames advance at the director's frame interval: playing from frame s to frame e takes
// (e − s) intervals and reaches e in the step in which that time has passed. On reaching the end
// of what it plays it calls the clip's end callback (when a named clip plays) and the last-frame
// callback, then starts over (looped) or stops on that frame. A play of zero length reaches its
// end in the next step (it does not loop), so a missing timeline still ends.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "engine/timeline/TimelineCatalog.h"

namespace engine {

class Node;

class ActionTimeline : public Action {
public:
    // `entry` may be null: a timeline of length 0.
    static ActionTimeline* create(std::shared_ptr<const TimelineEntry> entry);
    bool init(std::shared_ptr<const TimelineEntry> entry);
    ActionTimeline* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    // Plays from `start` to the last frame, looped (the one-argument form loops).
    void gotoFrameAndPlay(int start);
    void gotoFrameAndPlay(int start, bool loop);
    void gotoFrameAndPlay(int start, int end, bool loop);
    void gotoFrameAndPause(int frame);
    // Plays a named clip; an unknown name plays nothing and ends in the next step.
    void play(const std::string& clipName, bool loop);
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPlaying() const { return _playing && !_paused; }

    int getCurrentFrame() const { return _currentFrame; }
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }
    // The length in frames.
    int getDuration() const { return _entry ? _entry->frames : 0; }
    // The length in seconds at the director's frame interval.
    float getDurationSeconds() const;
    bool hasClip(const std::string& name) const;
    const std::string& getCustomData() const;

    void setLastFrameCallFunc(std::function<void()> callback) { _lastFrameCallback = std::move(callback); }
    void clearLastFrameCallFunc() { _lastFrameCallback = nullptr; }
    void setAnimationEndCallFunc(const std::string& clipName, std::function<void()> callback);

private:
    struct Animated {
        RefPtr<Node> node;
        const TimelineNodeEntry* entry;
    };
    void startPlay(int start, int end, bool loop, const std::string& clip);
    void showFrame(int frame);
    void reachEnd();
    void collectAnimated(Node* node, const TimelineNodeEntry& entry);

    std::shared_ptr<const TimelineEntry> _entry;
    std::vector<Animated> _animated;
    int _startFrame = 0, _endFrame = 0, _currentFrame = 0;
    bool _loop = false, _playing = false, _paused = false;
    float _time = 0;        // seconds into the current pass
    unsigned _playId = 0;   // changes with every new play, so a callback's restart is kept
    std::string _clip;
    std::function<void()> _lastFrameCallback;
    std::map<std::string, std::function<void()>> _clipEndCallbacks;
};

}  // namespace engine
