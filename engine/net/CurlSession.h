#pragma once
// The libcurl pieces shared by the HTTP client and the downloader.
#include <atomic>
#include <string>

#include <curl/curl.h>

namespace engine::net {

// curl_global_init is not thread-safe: every worker calls this first, it runs the init once.
void ensureCurlGlobalInit();

// Applies what every request of ours uses: URL, time-outs (seconds, converted to milliseconds so that
// short test time-outs stay exact), no signals (time-outs on worker threads), redirects, an error
// buffer, and an abort check polled during the transfer so that shutdown does not wait for time-outs.
void configureEasyHandle(CURL* curl, const std::string& url, long connectTimeoutSeconds,
                         long totalTimeoutSeconds, char* errorBuffer, const std::atomic<bool>* abortFlag);

// libcurl's description of a failed transfer: the error buffer when filled, else the code's text.
std::string describeCurlError(CURLcode code, const char* errorBuffer);

}  // namespace engine::net
