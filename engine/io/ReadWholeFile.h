#pragma once
// Reads a whole file as bytes; nullopt when it cannot be opened or read to the end.
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace engine
