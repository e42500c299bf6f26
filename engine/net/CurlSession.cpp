#include "engine/net/CurlSession.h"

#include <mutex>

namespace engine::net {

void ensureCurlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t ReplySink::receive(char* data, size_t size, size_t count, void* sink) {
    auto* self = static_cast<ReplySink*>(sink);
    const size_t bytes = size * count;
    if (bytes > self->_limit - self->_received) {
        self->_overflowed = true;
        return 0;
    }
    self->_received += bytes;
    return self->_write(data, bytes) ? bytes : 0;
}

namespace {

int abortCheck(void* clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* abortFlag = static_cast<const std::atomic<bool>*>(clientp);
    return abortFlag && abortFlag->load() ? 1 : 0;
}

}  // namespace

void configureEasyHandle(CURL* curl, const std::string& url, long connectTimeoutSeconds,
                         long totalTimeoutSeconds, ReplySink* sink, char* errorBuffer,
                         const std::atomic<bool>* abortFlag) {
    errorBuffer[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutSeconds * 1000L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutSeconds * 1000L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Refuses at once a reply that announces its size; the sink cuts off one that does not.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink->limit()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, ReplySink::receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortCheck);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abortFlag));
}

std::string describeCurlError(CURLcode code, const char* errorBuffer, const ReplySink& sink) {
    if (sink.overflowed() || code == CURLE_FILESIZE_EXCEEDED)
        return "the reply is larger than " + std::to_string(sink.limit()) + " bytes";
    if (errorBuffer && errorBuffer[0]) return errorBuffer;
    return curl_easy_strerror(code);
}

}  // namespace engine::net
