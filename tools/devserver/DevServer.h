#pragma once
// A game server for development and tests, on 127.0.0.1. The program runs one; tests start one
// in-process on a free port and bend its replies through faults.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/devserver/PlayerStore.h"
#include "tools/devserver/WireFormat.h"

namespace httplib {
class Server;
}

namespace devserver {

// How the replies of one endpoint are bent, until the faults are cleared.
struct ReplyFault {
    std::optional<std::string> status{};          // replaces the reply's "status"
    Members members{};                            // reply members set to these strings
    std::map<std::string, std::string> rawMembers{};  // reply members set to these JSON texts
    std::set<std::string> removedMembers{};       // reply members taken out
    std::optional<std::string> plainText{};       // enciphered in place of the reply object
    std::optional<std::string> rawBody{};         // sent as the body exactly, not enciphered
    int httpStatus = 200;
    int delayMilliseconds = 0;                   // the reply waits this long (cut short by stop)
    bool hold = false;                           // the reply waits for releaseHeld() (or stop)
    bool drop = false;                           // the connection closes before the reply body
};

struct ReceivedRequest {
    std::string endpoint;
    Members members{};    // the deciphered request object
    std::string body;    // the raw body
};

class DevServer {
public:
    // The largest request body taken, far above a whole player's copy; a larger one gets 413.
    static constexpr size_t kMaxRequestBytes = 4 * 1024 * 1024;

    // An empty state path keeps the players in memory only.
    explicit DevServer(std::string statePath = "");
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Loads the state and listens on 127.0.0.1:port (0 picks a free port). False with `error`
    // when the state cannot be read or the port cannot be bound.
    bool start(int port, std::string* error);
    void stop();
    int port() const { return _port; }
    // "127.0.0.1:PORT", the server host setting that reaches this server.
    std::string host() const;

    // Faults for one endpoint ("" bends every endpoint without a fault of its own).
    void setFault(const std::string& endpoint, ReplyFault fault);
    void clearFaults();
    // Lets every reply held so far go on.
    void releaseHeld();

    std::vector<ReceivedRequest> requests() const;
    size_t requestCount(const std::string& endpoint) const;
    void clearRequests();

    PlayerStore& players() { return _players; }

private:
    struct Outcome;
    Outcome handle(const std::string& endpoint, const std::string& body);
    std::optional<ReplyFault> faultFor(const std::string& endpoint) const;
    void waitOrStop(int milliseconds);
    void waitForRelease(unsigned heldSince);

    PlayerStore _players;
    std::unique_ptr<httplib::Server> _http;
    std::thread _listener;
    int _port = 0;

    mutable std::mutex _mutex;
    std::condition_variable _wakeWaiters;
    bool _stopped = false;
    unsigned _releases = 0;
    std::map<std::string, ReplyFault> _faults;
    std::vector<ReceivedRequest> _requests;
};

}  // namespace devserver
