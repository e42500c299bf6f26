/*
 * Advances the base trail each frame, then compares the flyer's position with the place of the
 * last burst and, once far enough away, leaves a new one in the parent.
 */
#include "ui/QVEffectFlyer.h"

#include "engine/scene/ParticleSystem.h"

using namespace engine;

QVEffectFlyer* QVEffectFlyer::create(float fade, float minSegment, float strokeWidth, const Color3B& color,
                                     const std::string& streakTexture, const std::string& particleFile,
                                     float dropDistance) {
    return createAutoreleased<QVEffectFlyer>(fade, minSegment, strokeWidth, color, streakTexture, particleFile,
                                             dropDistance);
}

bool QVEffectFlyer::init(float fade, float minSegment, float strokeWidth, const Color3B& color,
                         const std::string& streakTexture, const std::string& particles, float distance) {
    if (!MotionStreak::init(fade, minSegment, strokeWidth, color, streakTexture)) return false;
    particleFile = particles;
    dropDistance = distance;
    return true;
}

void QVEffectFlyer::update(float dt) {
    MotionStreak::update(dt);
    Node* parent = getParent();
    // This is straight-line distance, and one update drops at most one burst: with a distance of
    // 20, a jump of 70 leaves one burst, at the new position.
    if (!parent || lastDropPosition.distance(getPosition()) < dropDistance) return;
    // Recorded before the burst is created, so a failed creation also waits for another full
    // distance.
    lastDropPosition = getPosition();
    ParticleSystem* burst = ParticleSystem::create(particleFile);
    if (!burst) return;
    burst->setPosition(lastDropPosition);
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst);
}
