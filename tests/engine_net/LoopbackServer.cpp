#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

// Binds without listening; what the port does next is up to the caller. The chosen port goes to
// `port`, and the returned descriptor belongs to the caller.
int boundLoopbackSocket(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one, which getsockname reads back after the bind.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

std::string loopbackUrl(int port, const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    _server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("echo:" + req.body, "text/plain");
    });
    _server.Post("/content-type", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type"), "text/plain");
    });
    _server.Post("/status", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.body);
        res.set_content("failed", "text/plain");
    });
    _server.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(_mutex);
        // The wait ends after 10 seconds at the latest, and the reply is then sent anyway. The
        // predicate makes a release that came before the request count too, and it ignores
        // spurious wake-ups.
        _released.wait_for(lock, std::chrono::seconds(10), [this] { return _slowReleased; });
        res.set_content("late", "text/plain");
    });
    _server.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(fileBody, "application/octet-stream");
    });
    const auto redirect = [](const httplib::Request& req, httplib::Response& res) {
        res.set_redirect(req.get_param_value("to"));
    };
    _server.Get("/redirect", redirect);
    _server.Post("/redirect", redirect);
    const auto sized = [](const httplib::Request& req, httplib::Response& res) {
        const size_t bytes = std::stoul(req.get_param_value("bytes"));
        if (!req.has_param("chunked")) {
            res.set_content(std::string(bytes, 'x'), "application/octet-stream");
            return;
        }
        // No announced length: only the bytes that arrive tell the size.
        res.set_chunked_content_provider("application/octet-stream",
                                         [bytes, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                             // The provider is called again and again until it
                                             // reports done, and `sent` lives in the lambda
                                             // between calls. For 40000 bytes it writes 39 chunks
                                             // of 1024 (39936 bytes) and a last one of 64.
                                             if (sent == bytes) {
                                                 sink.done();
                                                 return true;
                                             }
                                             const std::string chunk(std::min<size_t>(1024, bytes - sent), 'x');
                                             sent += chunk.size();
                                             return sink.write(chunk.data(), chunk.size());
                                         });
    };
    _server.Get("/sized", sized);
    _server.Post("/sized", sized);
    // Bound before the thread starts, so the port is known, and a failure is thrown, on the
    // constructing thread.
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("cannot bind the loopback server");
    // The loop below holds the constructor until the server runs, so a test can connect at once
    // and the destructor's stop() meets a running server.
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // Wakes the handlers first; one still waiting in /slow would hold up the shutdown for as long
    // as 10 seconds.
    releaseSlow();
    _server.stop();
    _thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return loopbackUrl(_port, path);
}

std::vector<std::pair<const char*, std::string>> LoopbackServer::nonHttpUrls(const std::string& fileUrl,
                                                                           int ftpPort) const {
    // `fileUrl` goes into the query unescaped, so an `&` in it would cut the redirect target
    // short.
    return {
        {"file URL", fileUrl},
        {"redirect to a file URL", url("/redirect?to=" + fileUrl)},
        {"redirect to ftp", url("/redirect?to=ftp://127.0.0.1:" + std::to_string(ftpPort) + "/x")},
    };
}

const std::vector<SizedReplyCase>& sizedReplyCases() {
    static const std::vector<SizedReplyCase> cases = {
        {"announced, at the limit", "bytes=1000", true},
        {"announced, one byte over", "bytes=1001", false},
        {"chunked, at the limit", "bytes=1000&chunked=1", true},
        {"chunked, far over", "bytes=40000&chunked=1", false},
    };
    return cases;
}

void LoopbackServer::releaseSlow() {
    // The flag changes under the mutex, so a handler cannot miss the wake-up between testing the
    // flag and going to sleep. It is not set back: later /slow requests answer at once.
    std::lock_guard lock(_mutex);
    _slowReleased = true;
    _released.notify_all();
}

// Bound but not listening, so the kernel rejects connects, while the open descriptor keeps other
// programs from taking the port.
RefusingPort::RefusingPort() : _fd(boundLoopbackSocket(&_port)) {}
RefusingPort::~RefusingPort() { ::close(_fd); }
std::string RefusingPort::url() const { return loopbackUrl(_port, "/"); }

FullBacklogPort::FullBacklogPort() : _listener(boundLoopbackSocket(&_port)) {
    ::listen(_listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(_port));
    // These connects take up the queue, as nothing accepts them. The sockets are non-blocking
    // because a connect that finds the queue full would otherwise hang the constructor; the
    // results are ignored, since some are expected to stay unfinished.
    for (int& filler : _fillers) {
        filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ::fcntl(filler, F_SETFL, O_NONBLOCK);
        ::connect(filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
}

FullBacklogPort::~FullBacklogPort() {
    // The fillers have to stay open until here, as they are what keeps the queue full.
    for (int filler : _fillers) ::close(filler);
    ::close(_listener);
}

std::string FullBacklogPort::url() const { return loopbackUrl(_port, "/"); }

// The kernel completes connects by itself while the backlog has room, so a client gets a
// connection but no reply.
SilentPort::SilentPort() : _listener(boundLoopbackSocket(&_port)) { ::listen(_listener, 8); }
SilentPort::~SilentPort() { ::close(_listener); }

bool SilentPort::contacted() const {
    // On a listening socket POLLIN means that a connection waits to be accepted. The time-out of 0
    // makes this a look without waiting, so ask only after the requests have ended.
    pollfd waiting{_listener, POLLIN, 0};
    return ::poll(&waiting, 1, 0) > 0;
}
