#include "engine/net/CurlSession.h"

namespace engine::net {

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

void configureEasyHandle(const CurlLibrary& lib, CURL* curl, const std::string& url, long connectTimeoutSeconds,
                         long totalTimeoutSeconds, ReplySink* sink, char* errorBuffer,
                         const std::atomic<bool>* abortFlag) {
    errorBuffer[0] = '\0';
    lib.easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutSeconds * 1000L);
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutSeconds * 1000L);
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Refuses at once a reply that announces its size; the sink cuts off one that does not.
    lib.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink->limit()));
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, ReplySink::receive);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, sink);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    lib.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortCheck);
    lib.easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abortFlag));
}

std::string describeCurlError(const CurlLibrary& lib, CURLcode code, const char* errorBuffer, const ReplySink& sink) {
    if (sink.overflowed() || code == CURLE_FILESIZE_EXCEEDED)
        return "the reply is larger than " + std::to_string(sink.limit()) + " bytes";
    if (errorBuffer && errorBuffer[0]) return errorBuffer;
    return lib.easy_strerror(code);
}

}  // namespace engine::net
