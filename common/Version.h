#pragma once
namespace marivell {
// The build's version, as the game reports it ("getVersion").
const char* version();
}  // namespace marivell
