/*
 * Formats text printf-style, either from formats written in code or from formats that arrive as
 * data. The data path copies plain characters, parses each conversion, checks it against the next
 * argument's type and only then hands a rebuilt single specifier to the plain formatter. The first
 * mismatch gives up the whole result and returns the raw text.
 */
#include "engine/core/Format.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // The measuring pass uses up its argument list, so it gets a copy and the writing pass keeps
    // the original.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out;
    if (length > 0) {
        // One extra byte for the terminator vsnprintf writes, trimmed off afterwards. A length of
        // zero or an error leaves the result empty.
        out.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, args);
        out.resize(static_cast<size_t>(length));
    }
    va_end(args);
    return out;
}

namespace {

enum class Kind { Integer, Unsigned, Character, Real, Text };

// One conversion of a data-supplied format: the flags, width and precision as written, and the kind
// of argument it takes.
struct Conversion {
    std::string spec;   // "%" + flags + width + precision, without length modifier or conversion letter
    char letter;
    Kind kind;
};

// Widths and precisions longer than this come from damaged data, not from a string table.
constexpr size_t kMaxNumberDigits = 3;

// On success, i ends just past the conversion letter. On failure, i and out may already be partly
// changed, so the caller must abandon the parse.
bool parseConversion(const std::string& fmt, size_t& i, Conversion& out) {
    // fmt[i] is the character after '%'.
    out.spec = "%";
    while (i < fmt.size() && std::strchr("-+ #0", fmt[i])) out.spec += fmt[i++];
    size_t digits = 0;
    while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') { out.spec += fmt[i++]; ++digits; }
    // Up to 999 passes and "%1000d" is refused. Leading zeros were taken as flags above and do not
    // count.
    if (digits > kMaxNumberDigits) return false;
    if (i < fmt.size() && fmt[i] == '.') {
        out.spec += fmt[i++];
        digits = 0;
        while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') { out.spec += fmt[i++]; ++digits; }
        if (digits > kMaxNumberDigits) return false;
    }
    // Length modifiers are accepted and dropped: the argument is passed at its widest type.
    while (i < fmt.size() && std::strchr("hlLqjzt", fmt[i])) ++i;
    if (i >= fmt.size()) return false;
    out.letter = fmt[i++];
    switch (out.letter) {
        case 'd': case 'i': out.kind = Kind::Integer; return true;
        case 'u': case 'x': case 'X': case 'o': out.kind = Kind::Unsigned; return true;
        case 'c': out.kind = Kind::Character; return true;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': out.kind = Kind::Real; return true;
        case 's': out.kind = Kind::Text; return true;
        default: return false;   // '*', 'n', 'p' and anything unknown
    }
}

bool argumentFits(Kind kind, const FormatArg& arg) {
    switch (kind) {
        case Kind::Integer: case Kind::Unsigned: case Kind::Character:
            return std::holds_alternative<int64_t>(arg);
        case Kind::Real: return std::holds_alternative<double>(arg);
        case Kind::Text: return std::holds_alternative<std::string>(arg);
    }
    return false;
}

// The length modifier is rebuilt to match the type really passed: "%5ld" is kept as "%5" and 'd',
// and becomes "%5lld". Call it only after argumentFits, since std::get throws on another type.
std::string formatOne(const Conversion& c, const FormatArg& arg) {
    switch (c.kind) {
        case Kind::Integer:
            return format((c.spec + "ll" + c.letter).c_str(), static_cast<long long>(std::get<int64_t>(arg)));
        case Kind::Unsigned:
            // Negative values wrap to 64 bits: -1 under "%x" prints sixteen f's.
            return format((c.spec + "ll" + c.letter).c_str(),
                          static_cast<unsigned long long>(std::get<int64_t>(arg)));
        case Kind::Character:
            return format((c.spec + 'c').c_str(), static_cast<int>(std::get<int64_t>(arg)));
        case Kind::Real:
            return format((c.spec + c.letter).c_str(), std::get<double>(arg));
        case Kind::Text:
            return format((c.spec + 's').c_str(), std::get<std::string>(arg).c_str());
    }
    return {};
}

}  // namespace

std::string checkedFormat(const std::string& fmt, std::initializer_list<FormatArg> args) {
    std::vector<const FormatArg*> arguments;
    for (const FormatArg& arg : args) arguments.push_back(&arg);

    std::string out;
    size_t used = 0;
    for (size_t i = 0; i < fmt.size();) {
        char ch = fmt[i++];
        if (ch != '%') { out += ch; continue; }
        if (i < fmt.size() && fmt[i] == '%') { out += '%'; ++i; continue; }
        Conversion conversion;
        if (!parseConversion(fmt, i, conversion)) return fmt;
        if (used >= arguments.size() || !argumentFits(conversion.kind, *arguments[used])) return fmt;
        out += formatOne(conversion, *arguments[used++]);
    }
    // Surplus arguments count as a mismatch too: "%d" with two integers comes back as "%d".
    return used == arguments.size() ? out : fmt;
}

}  // namespace engine
