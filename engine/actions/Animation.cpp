/*
 * Holds frame lists with their delays, a cache of them by name, and the action that plays one on a
 * sprite. The action works out each frame's start when it is created, then turns progress into a
 * frame index at every update. It touches the sprite only when that index changes, and can put the
 * first picture back when stopped.
 */
#include "engine/actions/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

// --- Animation -------------------------------------------------------------------------------

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerFrame);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    // Null frames are skipped, and a negative delay counts as 0 so that the start times never run
    // backwards.
    if (frame) _frames.push_back(Frame{frame, std::max(0.0f, delayUnits)});
}

void Animation::addSpriteFrameWithName(const std::string& frameName) {
    addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(frameName));
}

float Animation::getTotalDelayUnits() const {
    float total = 0;
    for (const Frame& frame : _frames) total += frame.delayUnits;
    return total;
}

Animation* Animation::clone() const {
    Animation* copy = create();
    copy->_frames = _frames;
    copy->_delayPerUnit = _delayPerUnit;
    copy->_loops = _loops;
    copy->_restoreOriginalFrame = _restoreOriginalFrame;
    return copy;
}

// --- AnimationCache --------------------------------------------------------------------------

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache cache;
    return &cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& key) {
    // An existing animation under the same key is replaced.
    if (animation) _animations[key] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& key) const {
    auto found = _animations.find(key);
    return found == _animations.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& key) { _animations.erase(key); }

// --- Animate ---------------------------------------------------------------------------------

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    _animation = animation;
    float units = 0;
    // Delays of 1, 2 and 1 units give starts 0, 1 and 3. They are taken once here, so the frames
    // must be in the animation beforehand.
    _frameStarts.clear();
    for (const auto& frame : animation->_frames) {
        _frameStarts.push_back(units);
        units += frame.delayUnits;
    }
    // Progress 0 to 1 spans all loops together.
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

// The copy plays its own animation, so later changes to one do not reach the other.
Animate* Animate::clone() const { return create(_animation->clone()); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    _originalFrame = sprite ? sprite->getSpriteFrame() : nullptr;
    // Matches no index, so the first update always sets a frame, also when the action is run
    // again.
    _currentFrame = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite || _frameStarts.empty()) return;
    // The last frame is the answer at progress 1, where the remainder below would wrap round to
    // the first.
    int index = static_cast<int>(_frameStarts.size()) - 1;
    float totalUnits = _animation->getTotalDelayUnits();
    unsigned loops = std::max(1u, _animation->getLoops());
    if (t < 1 && totalUnits > 0) {
        // Units into the current loop; the slack keeps a frame boundary reached by summed dt exact.
        float units = t * totalUnits * static_cast<float>(loops);
        // Three frames of 1 unit played twice: progress 0.5 is 3 units, the remainder is about 0,
        // and the second loop begins at frame 0.
        float loopUnits = std::fmod(units + kTimeEpsilon, totalUnits);
        // Finds the first start after the current time; the frame before it is showing. Of frames
        // with equal starts the last wins, so one with no delay is passed over.
        auto next = std::upper_bound(_frameStarts.begin(), _frameStarts.end(), loopUnits);
        index = static_cast<int>(next - _frameStarts.begin()) - 1;
    }
    if (index != _currentFrame) {
        _currentFrame = index;
        sprite->setSpriteFrame(_animation->getFrame(static_cast<size_t>(index)));
    }
}

void Animate::stop() {
    // Must run before the base stop, which clears the target.
    if (_animation->getRestoreOriginalFrame() && _originalFrame)
        if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setSpriteFrame(_originalFrame.get());
    ActionInterval::stop();
}

}  // namespace engine
