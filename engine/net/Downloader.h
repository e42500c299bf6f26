#pragma once
// Downloads a URL to a local file: written to a temp name and renamed on success. Callbacks run on
// the main thread.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/net/ReplyLimit.h"

namespace engine {

struct DownloadTask {
    std::string url;
    std::string storagePath;   // the final file
    std::function<void(const std::string& storagePath)> onSuccess;
    std::function<void(const std::string& error)> onError;
    std::optional<AliveToken> owner;   // callbacks are dropped when it is dead
    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 60;
    // A longer file fails as a network error would, and leaves no file behind.
    size_t maxBytes = net::kMaxReplyBytes;
};

class Downloader {
public:
    static Downloader* getInstance();
    void download(DownloadTask task);
    void waitForAll();
    // Stops every download in flight at once (each reports its error, leaving no temp file) and
    // waits for its worker; for shutdown, before the director goes.
    void cancelAll();
};

}  // namespace engine
