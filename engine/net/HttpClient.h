#pragma once
// HTTP POST on worker threads (one libcurl easy handle per request), completions on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/net/ReplyLimit.h"

namespace engine {

struct HttpResponse {
    bool succeeded = false;   // transport succeeded and the status was 2xx
    long statusCode = 0;
    std::string body;
    std::string error;        // libcurl's description when it failed
};

struct HttpRequest {
    std::string url;
    std::string body;                       // sent as application/x-www-form-urlencoded, unchanged
    long connectTimeoutSeconds = 10;
    // The whole exchange, connecting included, must end within it.
    long readTimeoutSeconds = 60;
    // A longer reply fails as a network error would.
    size_t maxReplyBytes = net::kMaxReplyBytes;
    // Runs once on the main thread (posted through Director::runOnMainThread).
    std::function<void(const HttpResponse&)> onComplete;
    // When set, the completion is dropped if this token is dead by the time it would run.
    std::optional<AliveToken> owner;
};

class HttpClient {
public:
    static HttpClient* getInstance();
    // Starts the request at once on its own worker thread.
    void send(HttpRequest request);
    // Number of requests whose completion has not run yet.
    size_t pendingCount() const;
    // Waits for every worker to finish (tests and shutdown).
    void waitForAll();
    // Stops every request in flight at once and waits for its worker; each still completes, as a
    // failure. Call it before the director goes, so that no worker posts to a director being torn down.
    void cancelAll();
};

}  // namespace engine
