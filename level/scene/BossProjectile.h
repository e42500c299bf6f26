#pragma once
// The projectile that the boss's shots, the turtle's forbid marks and the flights of bonus time
// share: a white trail dropping bursts, with a point sprite at its head.
#include "engine/core/Geometry.h"

namespace engine {
class FiniteTimeAction;
class Node;
}

namespace BossProjectile {

struct Flight {
    engine::Node* trail = nullptr;   // null when the trail could not be made
    engine::Node* point = nullptr;
    float seconds = 0;               // at 24 cells a second
};

// Both added to `parent` at `from` (parent space), timed to reach `to`.
Flight launch(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, float cellSide);
// The move of one of them to `to` in the flight's time; removed on arrival.
engine::FiniteTimeAction* move(engine::Node* node, const engine::Vec2& to, float seconds);

}  // namespace BossProjectile
