#pragma once
// printf-style formatting into a std::string.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

namespace engine {

// Formats like printf. Only for formats written in code: the compiler checks them.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// One argument of a checked format.
using FormatArg = std::variant<int64_t, double, std::string>;

// Formats a text that comes from data (a string table). Each conversion specifier is validated
// against the argument at its position (integers for d i u x X o c, reals for f F e E g G, texts for
// s; flags, width and precision allowed, no '*' and no 'n'); when the specifiers and the arguments do
// not match in number or kind, the raw text is returned unchanged.
std::string checkedFormat(const std::string& fmt, std::initializer_list<FormatArg> args);

}  // namespace engine
