/*
 * Keeps one getter for the whole program and calls it afresh on each request, caching nothing.
 */
#include "ui/InviteCode.h"

#include <utility>

namespace {
InviteCode::Source& source() {
    static InviteCode::Source installed;
    return installed;
}
}  // namespace

void InviteCode::setSource(Source newSource) { source() = std::move(newSource); }

std::string InviteCode::current() { return source() ? source()() : std::string(); }
