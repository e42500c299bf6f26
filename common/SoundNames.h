#pragma once
// Every sound the game plays, by the name `AudioEngine` is given: the effects and the music. The
// sound tool makes one "sound/NAME.mp3" for each name here, so a name played that is not listed
// would be silent; `AudioEngine` logs such a name once.
#include <span>
#include <string_view>

namespace sound_names {

std::span<const std::string_view> effects();
std::span<const std::string_view> music();
bool isEffect(std::string_view name);
bool isMusic(std::string_view name);

}  // namespace sound_names
