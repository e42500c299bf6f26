/*
 * Sends each POST as a blocking libcurl transfer on a worker thread and hands the result to the
 * main thread. send moves the request into a job for the shared WorkerThreads; the job calls
 * perform, then posts a closure through the Director that calls onComplete. A PendingMark travels
 * with the request through both closures, so pendingCount covers the wait for the main thread as
 * well as the transfer.
 */
#include "engine/net/HttpClient.h"

#include <atomic>

#include "engine/base/Director.h"
#include "engine/net/CurlSession.h"
#include "engine/net/WorkerThreads.h"

namespace engine {

namespace {

std::atomic<size_t> pendingRequests{0};
net::WorkerThreads& workers() {
    // The director must outlive the workers (they post to it), so it is created first.
    Director::getInstance();
    static net::WorkerThreads threads;
    return threads;
}

// Counts a request as pending until its posted completion has run or been discarded (a director
// reset drops posted work).
struct PendingMark {
    PendingMark() { ++pendingRequests; }
    ~PendingMark() { --pendingRequests; }
    PendingMark(const PendingMark&) = delete;
    PendingMark& operator=(const PendingMark&) = delete;
};

HttpResponse perform(const HttpRequest& request, const std::atomic<bool>* abortFlag) {
    const net::CurlLibrary* lib = net::CurlLibrary::load();
    HttpResponse response;
    CURL* curl = lib ? lib->easy_init() : nullptr;
    if (!curl) {
        response.error = "could not create a transfer";
        return response;
    }
    net::ReplySink sink(request.maxReplyBytes, [&response](const char* data, size_t size) {
        response.body.append(data, size);
        return true;
    });
    char errorBuffer[CURL_ERROR_SIZE];
    net::configureEasyHandle(*lib, curl, request.url, request.connectTimeoutSeconds, request.readTimeoutSeconds,
                             &sink, errorBuffer, abortFlag);
    lib->easy_setopt(curl, CURLOPT_POST, 1L);
    lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    // libcurl keeps this pointer rather than copying the bytes, so the request must stay alive and
    // unchanged until easy_perform returns. The size set above lets the body contain zero bytes.
    lib->easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());

    CURLcode code = lib->easy_perform(curl);
    lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
    lib->easy_cleanup(curl);

    // A transport failure drops the partial body, while a status such as 404 keeps it, so
    // onComplete can still read what the server sent with the error.
    if (code != CURLE_OK) {
        response.error = net::describeCurlError(*lib, code, errorBuffer, sink);
        response.body.clear();
    } else if (response.statusCode < 200 || response.statusCode > 299) {
        response.error = "HTTP status " + std::to_string(response.statusCode);
    } else {
        response.succeeded = true;
    }
    return response;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    static HttpClient client;
    return &client;
}

void HttpClient::send(HttpRequest request) {
    auto& threads = workers();
    // Shared because std::function needs copyable closures. The count falls when the last copy
    // goes, which also covers a completion that returns early for a dead owner.
    auto mark = std::make_shared<PendingMark>();
    threads.start([request = std::move(request), mark, abortFlag = threads.abortFlag()]() mutable {
        auto response = std::make_shared<HttpResponse>(perform(request, abortFlag));
        Director::getInstance()->runOnMainThread(
            [onComplete = std::move(request.onComplete), owner = std::move(request.owner), response,
             mark = std::move(mark)] {
                if (owner && !owner->alive()) return;
                if (onComplete) onComplete(*response);
            });
    });
}

size_t HttpClient::pendingCount() const {
    return pendingRequests.load();
}

// Returns once the completions are posted, not once they have run, so pendingCount can still be
// above zero afterwards.
void HttpClient::waitForAll() {
    workers().waitForAll();
}

void HttpClient::cancelAll() {
    workers().cancelAll();
}

}  // namespace engine
