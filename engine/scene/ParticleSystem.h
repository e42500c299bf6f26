#pragma once
// A particle emitter described by a ".plist" file. The particles themselves are not simulated:
// the node keeps the emitter's timing (it emits for "duration" seconds, -1 forever, and is finished
// once the last particles' "particleLifespan" has passed too) and draws a dot of the start colour
// while active. A file that cannot be read gives an empty emitter that removes itself from its
// parent in the first frame it is in the scene, so effects never linger.
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float DURATION_INFINITY = -1;

    static ParticleSystem* create(const std::string& plistFile);
    bool init() override;
    bool initWithFile(const std::string& plistFile);

    void setDuration(float seconds) { _duration = seconds; }
    float getDuration() const { return _duration; }
    float getLifespan() const { return _lifespan; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemove; }
    // Emitting.
    bool isActive() const { return _active; }
    // No file was read.
    bool isEmptyEmitter() const { return _empty; }
    void stopSystem();
    void resetSystem();

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void finish();
    float _duration = DURATION_INFINITY;
    float _lifespan = 0;
    float _elapsed = 0;
    float _sinceStop = 0;
    float _startSize = 0;
    Color4B _startColor = Color4B::WHITE;
    PositionType _positionType = PositionType::FREE;
    bool _autoRemove = false;
    bool _active = true;
    bool _empty = true;
};

// The usual name of the drawn emitter.
using ParticleSystemQuad = ParticleSystem;

}  // namespace engine
