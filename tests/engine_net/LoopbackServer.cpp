#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

int boundLoopbackSocket(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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
        _released.wait_for(lock, std::chrono::seconds(10), [this] { return _slowReleased; });
        res.set_content("late", "text/plain");
    });
    _server.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(fileBody, "application/octet-stream");
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("cannot bind the loopback server");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    releaseSlow();
    _server.stop();
    _thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return loopbackUrl(_port, path);
}

void LoopbackServer::releaseSlow() {
    std::lock_guard lock(_mutex);
    _slowReleased = true;
    _released.notify_all();
}

RefusingPort::RefusingPort() : _fd(boundLoopbackSocket(&_port)) {}
RefusingPort::~RefusingPort() { ::close(_fd); }
std::string RefusingPort::url() const { return loopbackUrl(_port, "/"); }

FullBacklogPort::FullBacklogPort() : _listener(boundLoopbackSocket(&_port)) {
    ::listen(_listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(_port));
    for (int& filler : _fillers) {
        filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ::fcntl(filler, F_SETFL, O_NONBLOCK);
        ::connect(filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
}

FullBacklogPort::~FullBacklogPort() {
    for (int filler : _fillers) ::close(filler);
    ::close(_listener);
}

std::string FullBacklogPort::url() const { return loopbackUrl(_port, "/"); }
