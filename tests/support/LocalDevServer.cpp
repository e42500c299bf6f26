/*
 * Runs a development server inside the test process and points the current settings' host at it.
 * Results go straight into its player store, without an HTTP upload. waitForReplies turns the
 * director by hand so that pending HTTP completions can run, and the destructor does this before
 * it stops the server.
 */
#include "tests/support/LocalDevServer.h"

#include <chrono>
#include <thread>

#include "engine/base/Director.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"

namespace testing_support {

LocalDevServer::LocalDevServer() : _server(std::make_unique<devserver::DevServer>()) {
    std::string error;
    // On failure the settings stay as they were and started() stays false.
    if (!_server->start(0, &error)) return;
    engine::Settings settings = engine::Settings::current();
    settings.serverHost = _server->host();
    engine::Settings::setCurrent(settings);
    _started = true;
}

LocalDevServer::~LocalDevServer() {
    waitForReplies();
    _server->stop();
}

void LocalDevServer::putResult(const std::string& uid, const std::string& nicknameBase64, int levelIndex,
                               const std::string& result) {
    // Starting from the stored copy keeps the player's other levels; a second result for the same
    // level replaces the first.
    devserver::PlayerCopy copy = _server->players().player(uid).value_or(devserver::PlayerCopy{});
    copy.uid = uid;
    copy.nickname = nicknameBase64;
    copy.progress["passed"][std::to_string(levelIndex)] = result;
    _server->players().putPlayer(copy, 1);
}

bool LocalDevServer::waitForReplies(double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (engine::HttpClient::getInstance()->pendingCount() > 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Director::getInstance()->mainLoop(0);
    }
    return true;
}

}  // namespace testing_support
