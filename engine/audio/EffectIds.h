#pragma once
// Effect ids come from one process-wide counter, so an id is never handed out twice, not even by a
// backend started again or by a different backend (the game keeps recent ids and stops them later).
namespace engine {

unsigned nextEffectId();

}  // namespace engine
