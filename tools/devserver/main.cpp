// marivell-devserver [--port N] [--state FILE] [--settings FILE]
// Serves the game's protocol on 127.0.0.1 until interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/Settings.h"
#include "tools/devserver/DevServer.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: marivell-devserver [--port N] [--state FILE] [--settings FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Port 0 is both the default and an accepted value; start receives it unchanged.
    int port = 0;
    std::string statePath;
    std::string settingsPath;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Each option takes a value, so a last argument standing alone is a usage error whatever
        // it says.
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (option == "--port") {
            char* end = nullptr;
            const long number = std::strtol(value.c_str(), &end, 10);
            // The end pointer must reach the terminator, which refuses "80x". A number too large
            // for long comes back as LONG_MAX and fails the upper bound.
            if (value.empty() || *end != '\0' || number < 0 || number > 65535) return usage();
            port = static_cast<int>(number);
        } else if (option == "--state") {
            statePath = value;
        } else if (option == "--settings") {
            settingsPath = value;
        } else {
            return usage();
        }
    }

    std::string error;
    const auto settings = engine::Settings::load(engine::Settings::resolvePath(settingsPath, "assets"), &error);
    if (!settings) {
        std::fprintf(stderr, "marivell-devserver: %s\n", error.c_str());
        return 1;
    }
    // The settings become current before the server is constructed or started.
    engine::Settings::setCurrent(*settings);

    // The signals are taken by sigwait below, so every thread started from here on blocks them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A new thread inherits the mask of the thread that creates it, so this must precede start.
    // sigwait also needs the signals blocked; otherwise their default action would end the process
    // before stop runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    devserver::DevServer server(statePath);
    if (!server.start(port, &error)) {
        std::fprintf(stderr, "marivell-devserver: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening on %s\n", server.host().c_str());
    // Stdout is fully buffered when it goes to a pipe or file, so without the flush a script
    // waiting for this line would not see it while the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
