#include "engine/net/CurlSession.h"

#include <mutex>

namespace engine::net {

void ensureCurlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

int abortCheck(void* clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* abortFlag = static_cast<const std::atomic<bool>*>(clientp);
    return abortFlag && abortFlag->load() ? 1 : 0;
}

}  // namespace

void configureEasyHandle(CURL* curl, const std::string& url, long connectTimeoutSeconds,
                         long totalTimeoutSeconds, char* errorBuffer, const std::atomic<bool>* abortFlag) {
    errorBuffer[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutSeconds * 1000L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutSeconds * 1000L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortCheck);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abortFlag));
}

std::string describeCurlError(CURLcode code, const char* errorBuffer) {
    if (errorBuffer && errorBuffer[0]) return errorBuffer;
    return curl_easy_strerror(code);
}

}  // namespace engine::net
