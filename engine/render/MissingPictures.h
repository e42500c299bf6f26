#pragma once
// Pictures asked for that could not be found: each name is logged once, so that a missing file
// shows in the log without flooding it every frame.
#include <string>
#include <vector>

namespace engine {

class MissingPictures {
public:
    // Logs "missing picture: NAME" the first time a name is reported; empty names are ignored.
    static void report(const std::string& name);
    // The names reported so far, in the order first seen.
    static const std::vector<std::string>& names();
};

}  // namespace engine
