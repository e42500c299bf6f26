/*
 * Checks the two ways of building text from printf patterns: a direct one that takes C arguments,
 * and a checked one that takes typed values and returns the pattern unchanged when the two don't
 * fit.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Format.h"

using engine::checkedFormat;
using engine::FormatArg;

namespace {

TEST(Format, PrintfIntoAString) {
    EXPECT_EQ(engine::format("%d-%s-%.2f", 3, "x", 1.5), "3-x-1.50");
    std::string longText(5000, 'a');
    // The result is 5001 characters long and must not be cut off.
    EXPECT_EQ(engine::format("%s!", longText.c_str()), longText + "!");
    EXPECT_EQ(engine::format("%s", ""), "");
}

// One row per case: the arguments are an initializer list, so each row is its own call.
TEST(Format, CheckedFormatValidatesEachSpecifierAgainstItsArgument) {
    auto check = [](const char* fmt, std::initializer_list<FormatArg> args, const std::string& expected) {
        EXPECT_EQ(checkedFormat(fmt, args), expected) << fmt;
    };
    check("%d coins", {int64_t{5}}, "5 coins");
    check("%s has %d lives", {std::string("Ann"), int64_t{3}}, "Ann has 3 lives");
    // Width 5 counts the point and the decimal: 3.1 is padded with zeros to 003.1, and %% adds the
    // sign.
    check("%05.1f%%", {3.14159}, "003.1%");
    check("%x/%X/%o", {int64_t{255}, int64_t{255}, int64_t{8}}, "ff/FF/10");
    check("%ld and %lld", {int64_t{7}, int64_t{-8000000000}}, "7 and -8000000000");
    check("%c", {int64_t{65}}, "A");
    check("[%-4s|%4s]", {std::string("ab"), std::string("cd")}, "[ab  |  cd]");
    check("%%d stays", {}, "%d stays");
    check("no specifiers", {}, "no specifiers");
    check("%i%%", {int64_t{50}}, "50%");
    // Mismatches in number or kind give the raw text.
    check("%d", {std::string("text")}, "%d");
    check("%s", {int64_t{1}}, "%s");
    check("%f", {int64_t{1}}, "%f");
    check("%s %s", {std::string("a")}, "%s %s");
    // Too many arguments count as a mismatch, just like too few.
    check("%d", {int64_t{1}, int64_t{2}}, "%d");
    check("plain", {int64_t{1}}, "plain");
    // A star would take the width from a further argument; the pattern is returned as it is.
    check("%*d", {int64_t{5}}, "%*d");
    check("%n", {int64_t{1}}, "%n");
    check("%p", {int64_t{1}}, "%p");
    check("50%", {}, "50%");
    check("%q", {int64_t{1}}, "%q");
    // An excessive width, or precision as in the next row, is turned down although the argument's
    // kind is right.
    check("%99999d", {int64_t{1}}, "%99999d");
    check("%.99999f", {1.0}, "%.99999f");
}

}  // namespace
