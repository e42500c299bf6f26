#pragma once
// An in-process development server that the game's settings point at while it lives, for suites
// outside the server's own that talk to it (rankings and the like).
#include <memory>
#include <string>

#include "tools/devserver/DevServer.h"

namespace testing_support {

class LocalDevServer {
public:
    // Starts on a free port and points the server host of the current settings at it; `started()`
    // tells.
    LocalDevServer();
    ~LocalDevServer();

    bool started() const { return _started; }
    devserver::DevServer& server() { return *_server; }

    // A player copy holding a won level's upload: "stars,score,player level,role,role level".
    void putResult(const std::string& uid, const std::string& nicknameBase64, int levelIndex,
                   const std::string& result);

    // Runs zero-length frames until every HTTP completion has run; false after `realSeconds`.
    static bool waitForReplies(double realSeconds = 5);

private:
    std::unique_ptr<devserver::DevServer> _server;
    bool _started = false;
};

}  // namespace testing_support
