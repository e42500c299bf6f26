#include "engine/net/Downloader.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/base/Director.h"
#include "engine/net/CurlSession.h"
#include "engine/net/WorkerThreads.h"

namespace engine {

namespace {

net::WorkerThreads& workers() {
    Director::getInstance();   // outlives the workers, which post to it
    static net::WorkerThreads threads;
    return threads;
}

// A name next to the final file, unique per download, so that two downloads of one file never share it.
std::string tempNameFor(const std::string& storagePath) {
    static std::atomic<unsigned long> counter{0};
    return storagePath + ".part" + std::to_string(++counter);
}

// Empty on success, else what went wrong.
std::string fetchToFile(const DownloadTask& task, const std::atomic<bool>* abortFlag) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(task.storagePath);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);

    const std::string temp = tempNameFor(task.storagePath);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return "cannot write " + temp;

    const net::CurlLibrary* lib = net::CurlLibrary::load();
    CURL* curl = lib ? lib->easy_init() : nullptr;
    if (!curl) {
        std::fclose(file);
        std::remove(temp.c_str());
        return "could not create a transfer";
    }
    net::ReplySink sink(task.maxBytes, [file](const char* data, size_t size) {
        return std::fwrite(data, 1, size, file) == size;
    });
    char errorBuffer[CURL_ERROR_SIZE];
    net::configureEasyHandle(*lib, curl, task.url, task.connectTimeoutSeconds, task.timeoutSeconds, &sink, errorBuffer,
                             abortFlag);
    CURLcode code = lib->easy_perform(curl);
    long status = 0;
    lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    lib->easy_cleanup(curl);

    bool written = std::fflush(file) == 0;
    written = std::fclose(file) == 0 && written;

    std::string error;
    if (code != CURLE_OK) error = net::describeCurlError(*lib, code, errorBuffer, sink);
    else if (status != 0 && (status < 200 || status > 299)) error = "HTTP status " + std::to_string(status);
    else if (!written) error = "cannot write " + temp;
    else {
        fs::rename(temp, target, ec);
        if (ec) error = "cannot rename " + temp + ": " + ec.message();
    }
    if (!error.empty()) fs::remove(temp, ec);
    return error;
}

}  // namespace

Downloader* Downloader::getInstance() {
    static Downloader downloader;
    return &downloader;
}

void Downloader::download(DownloadTask task) {
    auto& threads = workers();
    threads.start([task = std::move(task), abortFlag = threads.abortFlag()]() mutable {
        std::string error = fetchToFile(task, abortFlag);
        Director::getInstance()->runOnMainThread([task = std::move(task), error = std::move(error)] {
            if (task.owner && !task.owner->alive()) return;
            if (error.empty()) {
                if (task.onSuccess) task.onSuccess(task.storagePath);
            } else if (task.onError) {
                task.onError(error);
            }
        });
    });
}

void Downloader::waitForAll() {
    workers().waitForAll();
}

void Downloader::cancelAll() {
    workers().cancelAll();
}

}  // namespace engine
