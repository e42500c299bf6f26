#pragma once
// A level document with another limit, for runs that try a level under a limit of their own.
#include <optional>
#include <string>

// The document with its "Limit" property's value replaced; nothing when it has no such property.
std::optional<std::string> withLimit(const std::string& tmxText, int limit);
