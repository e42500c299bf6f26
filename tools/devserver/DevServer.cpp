#include "tools/devserver/DevServer.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/io/BoundedJson.h"
#include "tools/devserver/Endpoints.h"

namespace devserver {

struct DevServer::Outcome {
    int httpStatus = 200;
    std::string body;
    int delayMilliseconds = 0;
    std::optional<unsigned> heldSince;
    bool drop = false;
};

namespace {

// The reply object with a fault's member edits applied.
std::string editReply(const std::string& replyText, const ReplyFault& fault) {
    rapidjson::Document document;
    if (!engine::parseBoundedJson(replyText, document) || !document.IsObject()) return replyText;
    auto& allocator = document.GetAllocator();
    auto put = [&](const std::string& name, rapidjson::Value value) {
        document.RemoveMember(name.c_str());
        document.AddMember(rapidjson::Value(name.c_str(), allocator), value, allocator);
    };
    if (fault.status) put("status", rapidjson::Value(fault.status->c_str(), allocator));
    for (const auto& [name, value] : fault.members) put(name, rapidjson::Value(value.c_str(), allocator));
    for (const auto& [name, json] : fault.rawMembers) {
        rapidjson::Document parsed(&allocator);
        if (engine::parseBoundedJson(json, parsed)) put(name, rapidjson::Value(parsed, allocator));
    }
    for (const std::string& name : fault.removedMembers) document.RemoveMember(name.c_str());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

DevServer::DevServer(std::string statePath) : _players(std::move(statePath)) {}

DevServer::~DevServer() { stop(); }

bool DevServer::start(int port, std::string* error) {
    if (_http) {
        if (error) *error = "the server is already running";
        return false;
    }
    if (!_players.load(error)) return false;
    {
        std::lock_guard lock(_mutex);
        _stopped = false;
    }
    _http = std::make_unique<httplib::Server>();
    // A body that says it is larger is refused with 413 before it is read.
    _http->set_payload_max_length(kMaxRequestBytes);
    // The game posts every request as a form. Read into `request.body`, a form body is refused
    // past 8,192 bytes (a limit built into the library), so a long queue could never go up; read
    // through a content reader, it has only the limit above.
    _http->Post(R"(/mvlnew/([A-Za-z]+)\.do)", [this](const httplib::Request& request, httplib::Response& response,
                                                    const httplib::ContentReader& readContent) {
        std::string body;
        bool tooLarge = false;
        const bool read = readContent([&](const char* data, size_t length) {
            tooLarge = body.size() + length > kMaxRequestBytes;   // a chunked body states no length
            if (!tooLarge) body.append(data, length);
            return !tooLarge;
        });
        if (!read) {
            if (tooLarge) response.status = 413;
            return;
        }
        const Outcome outcome = handle(request.matches[1], body);
        if (outcome.heldSince) waitForRelease(*outcome.heldSince);
        if (outcome.delayMilliseconds > 0) waitOrStop(outcome.delayMilliseconds);
        if (outcome.drop) {
            // The headers promise a body that never comes: the client sees a broken transfer.
            response.set_content_provider(outcome.body.size() + 1, "text/plain",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        response.status = outcome.httpStatus;
        response.set_content(outcome.body, "text/plain");
    });
    const int bound = port == 0 ? _http->bind_to_any_port("127.0.0.1")
                                : (_http->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        if (error) *error = "cannot listen on 127.0.0.1:" + std::to_string(port);
        _http.reset();
        return false;
    }
    _port = bound;
    auto listenerEnded = std::make_shared<std::atomic<bool>>(false);
    _listener = std::thread([this, listenerEnded] {
        _http->listen_after_bind();
        *listenerEnded = true;
    });
    // stop() only reaches a server that already runs its accept loop, so wait for it.
    while (!_http->is_running() && !*listenerEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void DevServer::stop() {
    if (!_http) return;
    {
        std::lock_guard lock(_mutex);
        _stopped = true;
    }
    _wakeWaiters.notify_all();
    _http->stop();
    if (_listener.joinable()) _listener.join();
    _http.reset();
}

std::string DevServer::host() const { return "127.0.0.1:" + std::to_string(_port); }

void DevServer::setFault(const std::string& endpoint, ReplyFault fault) {
    std::lock_guard lock(_mutex);
    _faults[endpoint] = std::move(fault);
}

void DevServer::clearFaults() {
    std::lock_guard lock(_mutex);
    _faults.clear();
}

void DevServer::releaseHeld() {
    {
        std::lock_guard lock(_mutex);
        ++_releases;
    }
    _wakeWaiters.notify_all();
}

std::vector<ReceivedRequest> DevServer::requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

size_t DevServer::requestCount(const std::string& endpoint) const {
    std::lock_guard lock(_mutex);
    size_t count = 0;
    for (const ReceivedRequest& request : _requests) count += request.endpoint == endpoint;
    return count;
}

void DevServer::clearRequests() {
    std::lock_guard lock(_mutex);
    _requests.clear();
}

std::optional<ReplyFault> DevServer::faultFor(const std::string& endpoint) const {
    std::lock_guard lock(_mutex);
    auto it = _faults.find(endpoint);
    if (it == _faults.end()) it = _faults.find("");
    if (it == _faults.end()) return std::nullopt;
    return it->second;
}

DevServer::Outcome DevServer::handle(const std::string& endpoint, const std::string& body) {
    const std::optional<Members> request = readRequestBody(body);
    {
        std::lock_guard lock(_mutex);
        _requests.push_back({endpoint, request.value_or(Members{}), body});
    }
    Outcome outcome;
    if (!request) {
        outcome.httpStatus = 400;
        return outcome;
    }
    const std::optional<std::string> reply = answerRequest(_players, endpoint, *request, std::time(nullptr));
    if (!reply) {
        outcome.httpStatus = 404;
        return outcome;
    }
    const std::optional<ReplyFault> fault = faultFor(endpoint);
    if (!fault) {
        outcome.body = encipherReply(*reply);
        return outcome;
    }
    outcome.httpStatus = fault->httpStatus;
    outcome.delayMilliseconds = fault->delayMilliseconds;
    if (fault->hold) {
        std::lock_guard lock(_mutex);
        outcome.heldSince = _releases;
    }
    outcome.drop = fault->drop;
    if (fault->rawBody) {
        outcome.body = *fault->rawBody;
    } else {
        outcome.body = encipherReply(fault->plainText ? *fault->plainText : editReply(*reply, *fault));
    }
    return outcome;
}

void DevServer::waitOrStop(int milliseconds) {
    std::unique_lock lock(_mutex);
    _wakeWaiters.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return _stopped; });
}

void DevServer::waitForRelease(unsigned heldSince) {
    std::unique_lock lock(_mutex);
    _wakeWaiters.wait(lock, [this, heldSince] { return _stopped || _releases != heldSince; });
}

}  // namespace devserver
