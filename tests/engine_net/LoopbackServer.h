#pragma once
// A cpp-httplib server on 127.0.0.1 with a port chosen by the kernel, plus the two kinds of port
// that fail: one that refuses and one whose accept queue is full (connects hang until they time out).
// Many requests arrive at once: a short accept queue would drop connects until they time out.
#define CPPHTTPLIB_LISTEN_BACKLOG 64
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class LoopbackServer {
public:
    // POST /echo   answers "echo:" + body
    // POST /content-type answers the request's content type
    // POST /status answers the status code given as the body, with the body "failed"
    // POST /slow   answers after `releaseSlow` or the server's end
    // GET  /file   answers `fileBody`; GET /missing is 404
    // GET or POST /redirect?to=URL   redirects to URL
    // GET or POST /sized?bytes=N     answers N bytes, with their length, or chunked with &chunked=1
    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path) const;
    // URLs that leave HTTP, each named: `fileUrl` itself, a redirect to it, and a redirect to ftp on
    // the port `ftpPort`.
    std::vector<std::pair<const char*, std::string>> nonHttpUrls(const std::string& fileUrl, int ftpPort) const;
    void releaseSlow();

    std::string fileBody = "downloaded bytes\n";

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _slowReleased = false;
};

// A loopback port on which nothing listens while this object lives.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    std::string url() const;
private:
    int _port = 0;   // before the socket: the socket's initialiser sets it
    int _fd = -1;
};

// A listening socket with a backlog of 0 whose queue is already full: further connects are never
// answered, so only the connect time-out ends them.
class FullBacklogPort {
public:
    FullBacklogPort();
    ~FullBacklogPort();
    std::string url() const;
private:
    int _port = 0;   // before the socket: the socket's initialiser sets it
    int _listener = -1;
    int _fillers[3] = {-1, -1, -1};
};

// A listening socket that never answers; tells whether anything connected to it.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    int port() const { return _port; }
    bool contacted() const;
private:
    int _port = 0;   // before the socket: the socket's initialiser sets it
    int _listener = -1;
};

// Replies of /sized around a limit of kSizedReplyLimit bytes; each either fits or fails.
struct SizedReplyCase {
    const char* what;
    std::string query;
    bool fits;
};
inline constexpr size_t kSizedReplyLimit = 1000;
const std::vector<SizedReplyCase>& sizedReplyCases();
