#pragma once
// A fading trail that also drops a particle burst into its parent every `dropDistance` points of
// travel (flying rewards and effects).
#include <string>

#include "engine/scene/MotionStreak.h"

class QVEffectFlyer : public engine::MotionStreak {
public:
    // Null when the trail cannot be initialised.
    static QVEffectFlyer* create(float fade, float minSegment, float strokeWidth, const engine::Color3B& color,
                                 const std::string& streakTexture, const std::string& particleFile,
                                 float dropDistance);
    using engine::MotionStreak::init;
    bool init(float fade, float minSegment, float strokeWidth, const engine::Color3B& color,
              const std::string& streakTexture, const std::string& particleFile, float dropDistance);

    void update(float dt) override;

    const engine::Vec2& getLastDropPosition() const { return lastDropPosition; }

private:
    std::string particleFile;
    float dropDistance = 0;
    engine::Vec2 lastDropPosition;   // in the parent's space; starts at its origin
};
