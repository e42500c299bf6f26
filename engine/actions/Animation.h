#pragma once
// Frame animations: an Animation lists sprite frames with their delays, the AnimationCache keeps
// animations by key, and Animate plays one on a sprite.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
public:
    static Animation* create();
    // Every frame lasts `delayPerFrame` seconds.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned loops = 1);
    bool init() { return true; }

    // A frame that lasts `delayUnits` × the delay per unit.
    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    // The named frame of the sprite-frame cache (a placeholder when unknown).
    void addSpriteFrameWithName(const std::string& frameName);

    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    // Whether the sprite gets its frame from before the animation back when it stops.
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

    size_t getFrameCount() const { return _frames.size(); }
    SpriteFrame* getFrame(size_t index) const { return _frames[index].frame.get(); }
    float getTotalDelayUnits() const;
    // One loop, in seconds.
    float getDuration() const { return getTotalDelayUnits() * _delayPerUnit; }

    Animation* clone() const;

private:
    friend class Animate;
    struct Frame {
        RefPtr<SpriteFrame> frame;
        float delayUnits;
    };
    std::vector<Frame> _frames;
    float _delayPerUnit = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

class AnimationCache {
public:
    static AnimationCache* getInstance();
    void addAnimation(Animation* animation, const std::string& key);
    Animation* getAnimation(const std::string& key) const;   // null when absent
    void removeAnimation(const std::string& key);
    void removeAllAnimations() { _animations.clear(); }

private:
    AnimationCache() = default;
    std::unordered_map<std::string, RefPtr<Animation>> _animations;
};

// Plays an animation on the sprite that runs it (its loops × its duration). Each frame shows from
// the moment its start time is reached; the last frame stays when it ends.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animation* getAnimation() const { return _animation.get(); }
    // The index of the frame shown last, or -1 before the first.
    int getCurrentFrameIndex() const { return _currentFrame; }

private:
    RefPtr<Animation> _animation;
    std::vector<float> _frameStarts;   // in delay units within one loop
    RefPtr<SpriteFrame> _originalFrame;
    int _currentFrame = -1;
};

}  // namespace engine
