#pragma once
// Where the screens of this folder get the player's invite code (the player id): the server link
// installs its getter here when it starts. Until then there is no code and shares go out without
// one.
#include <functional>
#include <string>

class InviteCode {
public:
    using Source = std::function<std::string()>;
    // An empty source means no code.
    static void setSource(Source source);
    // The code, or "" while none is known.
    static std::string current();
};
