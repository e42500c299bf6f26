/*
 * Plays key-framed node properties over a tree. Starting on a target pairs nodes with their
 * catalogue entries by name; from then on showFrame writes the interpolated values to those nodes.
 * A play call fixes a frame range and resets the clock, and step turns elapsed time into a frame
 * within it. The end callbacks may start another play or pause, so a play id, changed by both,
 * tells step whether its own pass is still current.
 */
#include "engine/timeline/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

float frameInterval() {
    double interval = Director::getInstance()->getAnimationInterval();
    return interval > 0 ? static_cast<float>(interval) : 1.0f / 60;
}

// The value of one member at `frame`: linear between the keys that name it.
template <class Get>
auto interpolate(const std::vector<TimelineKey>& keys, int frame, Get get) -> std::optional<float> {
    // Keys are expected in ascending frame order: before ends as the last match at or ahead of
    // frame, after as the first match beyond it. With values 10 at frame 0 and 30 at frame 20,
    // frame 5 gives t = 0.25 and the value 15. Since after lies strictly later than before, the
    // division cannot be by zero.
    const TimelineKey* before = nullptr;
    const TimelineKey* after = nullptr;
    for (const TimelineKey& key : keys) {
        if (!get(key)) continue;
        if (key.frame <= frame) before = &key;
        else if (!after) after = &key;
    }
    // No key names this member, so the caller leaves the node's current value alone. Outside the
    // keyed range the nearest key's value holds.
    if (!before && !after) return std::nullopt;
    if (!before) return *get(*after);
    if (!after) return *get(*before);
    float t = float(frame - before->frame) / float(after->frame - before->frame);
    return *get(*before) + (*get(*after) - *get(*before)) * t;
}

void applyKeys(Node* node, const std::vector<TimelineKey>& keys, int frame) {
    auto x = interpolate(keys, frame, [](const TimelineKey& k) {
        return k.position ? std::optional<float>(k.position->x) : std::nullopt;
    });
    auto y = interpolate(keys, frame, [](const TimelineKey& k) {
        return k.position ? std::optional<float>(k.position->y) : std::nullopt;
    });
    if (x && y) node->setPosition(*x, *y);
    if (auto scale = interpolate(keys, frame, [](const TimelineKey& k) { return k.scale; })) node->setScale(*scale);
    if (auto rotation = interpolate(keys, frame, [](const TimelineKey& k) { return k.rotation; }))
        node->setRotation(*rotation);
    if (auto opacity = interpolate(keys, frame, [](const TimelineKey& k) { return k.opacity; }))
        node->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(*opacity, 0.0f, 255.0f))));
    const TimelineKey* shown = nullptr;   // visibility holds from its last key
    for (const TimelineKey& key : keys)
        if (key.visible && key.frame <= frame) shown = &key;
    // Ahead of the first visibility key the node keeps whatever visibility it has.
    if (shown) node->setVisible(*shown->visible);
}

}  // namespace

ActionTimeline* ActionTimeline::create(std::shared_ptr<const TimelineEntry> entry) {
    return createAutoreleased<ActionTimeline>(std::move(entry));
}

bool ActionTimeline::init(std::shared_ptr<const TimelineEntry> entry) {
    _entry = std::move(entry);
    _endFrame = getDuration();
    return true;
}

// Shares the immutable entry and copies the callbacks, but not the range, clock or playing state:
// the copy starts out stopped at frame 0.
ActionTimeline* ActionTimeline::clone() const {
    ActionTimeline* copy = create(_entry);
    copy->_lastFrameCallback = _lastFrameCallback;
    copy->_clipEndCallbacks = _clipEndCallbacks;
    return copy;
}

float ActionTimeline::getDurationSeconds() const { return float(getDuration()) * frameInterval(); }

bool ActionTimeline::hasClip(const std::string& name) const { return _entry && _entry->clips.count(name) > 0; }

const std::string& ActionTimeline::getCustomData() const {
    static const std::string none;
    return _entry ? _entry->customData : none;
}

void ActionTimeline::setAnimationEndCallFunc(const std::string& clipName, std::function<void()> callback) {
    _clipEndCallbacks[clipName] = std::move(callback);
}

// Walks the entries and the node tree together. An entry whose named child is absent is skipped
// with its whole subtree. The stored entry pointers stay valid because _entry keeps the catalogue
// data alive.
void ActionTimeline::collectAnimated(Node* node, const TimelineNodeEntry& entry) {
    if (!entry.keys.empty()) _animated.push_back(Animated{node, &entry});
    for (const TimelineNodeEntry& childEntry : entry.children)
        if (Node* child = node->getChildByName(childEntry.name)) collectAnimated(child, childEntry);
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _animated.clear();
    if (_entry && target) collectAnimated(target, _entry->root);
    // Applies a frame chosen before the timeline had a target, when showFrame had no nodes to
    // write to.
    showFrame(_currentFrame);
}

void ActionTimeline::startPlay(int start, int end, bool loop, const std::string& clip) {
    int last = getDuration();
    _startFrame = std::clamp(start, 0, last);
    // The end is clamped against the already clamped start, so the span is never negative: frames
    // 50 to 40 of a 60-frame timeline become 50 to 50.
    _endFrame = std::clamp(end, _startFrame, last);
    _loop = loop;
    _clip = clip;
    _playing = true;
    _paused = false;
    _time = 0;
    ++_playId;
    showFrame(_startFrame);
}

void ActionTimeline::gotoFrameAndPlay(int start) { gotoFrameAndPlay(start, true); }
void ActionTimeline::gotoFrameAndPlay(int start, bool loop) { startPlay(start, getDuration(), loop, ""); }
void ActionTimeline::gotoFrameAndPlay(int start, int end, bool loop) { startPlay(start, end, loop, ""); }

void ActionTimeline::gotoFrameAndPause(int frame) {
    _playing = false;
    // Counts as a change of play too, so pausing from an end callback keeps step from rewinding a
    // loop.
    ++_playId;
    showFrame(std::clamp(frame, 0, getDuration()));
}

void ActionTimeline::play(const std::string& clipName, bool loop) {
    if (_entry) {
        auto clip = _entry->clips.find(clipName);
        if (clip != _entry->clips.end()) {
            startPlay(clip->second.first, clip->second.second, loop, clipName);
            return;
        }
    }
    // The unknown name is still passed on, so an end callback registered under it runs.
    startPlay(_currentFrame, _currentFrame, false, clipName);
}

void ActionTimeline::showFrame(int frame) {
    _currentFrame = frame;
    for (const Animated& animated : _animated) applyKeys(animated.node.get(), animated.entry->keys, frame);
}

void ActionTimeline::step(float dt) {
    if (!_playing || _paused || !_target) return;
    RefPtr<Action> keepAlive(this);   // a callback may remove the tree and stop this timeline
    float interval = frameInterval();
    _time += std::max(0.0f, dt);
    int span = _endFrame - _startFrame;
    // Derived from total time rather than counted per step, so uneven steps do not drift. The
    // small epsilon keeps float rounding from holding back a frame that is due.
    int passed = static_cast<int>(std::floor((_time + kTimeEpsilon) / interval));
    if (passed < span) {
        showFrame(_startFrame + passed);
        return;
    }
    showFrame(_endFrame);
    unsigned playId = _playId;
    bool loop = _loop && span > 0;
    // Cleared before the callbacks run; clearing it afterwards would stop a play that one of them
    // had just started.
    if (!loop) _playing = false;
    reachEnd();
    if (playId != _playId || !loop) return;   // a callback started another play, or it ends here
    // Carries the overshoot into the next pass. In a 10-frame loop, 12 intervals leave 2, so the
    // start frame plus 2 is shown. After 25 intervals 15 remain, the display is capped at frame 9
    // of the pass, and the next step reaches the end again: at most one end is reported per step.
    _time = std::max(0.0f, _time - float(span) * interval);
    passed = static_cast<int>(std::floor((_time + kTimeEpsilon) / interval));
    showFrame(_startFrame + std::min(passed, span - 1));
}

// The clip's callback runs first, and the last-frame callback follows even if the first one
// started a new play.
void ActionTimeline::reachEnd() {
    if (!_clip.empty()) {
        auto found = _clipEndCallbacks.find(_clip);
        if (found != _clipEndCallbacks.end() && found->second) {
            auto callback = found->second;   // the callback may replace itself
            callback();
        }
    }
    if (_lastFrameCallback) {
        auto callback = _lastFrameCallback;
        callback();
    }
}

}  // namespace engine
