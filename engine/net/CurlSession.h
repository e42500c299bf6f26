#pragma once
// The libcurl pieces shared by the HTTP client and the downloader.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "engine/net/CurlLibrary.h"

namespace engine::net {

// Takes the body of one transfer and cuts it off once it grows past `limit`: the write callback
// then takes fewer bytes than it was given, which fails the transfer.
class ReplySink {
public:
    // Stores `size` bytes; false when they cannot be stored (that too fails the transfer).
    using Write = std::function<bool(const char* data, size_t size)>;
    ReplySink(size_t limit, Write write) : _limit(limit), _write(std::move(write)) {}

    size_t limit() const { return _limit; }
    bool overflowed() const { return _overflowed; }
    // CURLOPT_WRITEFUNCTION, with the sink as CURLOPT_WRITEDATA.
    static size_t receive(char* data, size_t size, size_t count, void* sink);

private:
    size_t _limit;
    Write _write;
    size_t _received = 0;
    bool _overflowed = false;
};

// Applies what every request of ours uses: URL, http and https only (redirects too: the URLs come
// from the server and must not reach local files or other protocols), time-outs (seconds,
// converted to milliseconds so that short test time-outs stay exact), no signals (time-outs on
// worker threads), redirects, the reply's sink and size limit, an error buffer, and an abort check
// polled during the transfer so that shutdown does not wait for time-outs.
void configureEasyHandle(const CurlLibrary& lib, CURL* curl, const std::string& url, long connectTimeoutSeconds,
                         long totalTimeoutSeconds, ReplySink* sink, char* errorBuffer,
                         const std::atomic<bool>* abortFlag);

// What went wrong with a failed transfer: a reply over its limit, else libcurl's error buffer when
// filled, else the code's text.
std::string describeCurlError(const CurlLibrary& lib, CURLcode code, const char* errorBuffer, const ReplySink& sink);

}  // namespace engine::net
