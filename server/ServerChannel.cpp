/*
 * Builds, sends and ends the requests to the server. The parameters become a JSON object, which is
 * enciphered into the body beside the device time. An immediate request goes straight to the HTTP
 * client; the others wait in a list, and a flag lets one of them out at a time. The completion
 * handler frees that flag, then passes the reply through ServerReply::accept to the callback.
 */
#include <deque>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "server/Server.h"
#include "server/ServerReply.h"

namespace {

constexpr long kConnectTimeoutSeconds = 10;
long readTimeoutSeconds = 60;

// Requests sent with `immediate` false go out one at a time, in order.
std::deque<engine::HttpRequest>& waitingRequests() {
    static std::deque<engine::HttpRequest> requests;
    return requests;
}
// Set from the moment a waiting request is handed over until its completion handler runs; if it
// stayed set, the waiting list would never move again.
bool queuedRequestInFlight = false;

void sendNextWaiting() {
    if (queuedRequestInFlight || waitingRequests().empty()) return;
    queuedRequestInFlight = true;
    engine::HttpRequest request = std::move(waitingRequests().front());
    waitingRequests().pop_front();
    engine::HttpClient::getInstance()->send(std::move(request));
}

std::string requestObject(const Server::Parameters& parameters) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [name, value] : parameters) {
        writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        // The writer escapes control characters, so a zero byte in a value can't cut the text
        // short when it is passed on by c_str().
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

void Server::connect(const std::string& endpoint, const Parameters& parameters, ReplyCallback callback,
                     bool showMask, bool immediate, std::optional<engine::AliveToken> owner) {
    if (showMask) CommonUtils::showNetworkMask();

    engine::HttpRequest request;
    request.url = "http://" + engine::Settings::current().serverHost + "/mvlnew/" + endpoint + ".do";
    // The Base64 text goes in unchanged: the server reads the raw body, not a form-decoded one.
    request.body = "data=" + CommonUtils::encrypt(requestObject(parameters).c_str()) +
                   "&t=" + std::to_string(DeviceClock::now());
    request.connectTimeoutSeconds = kConnectTimeoutSeconds;
    // The value is copied now, so setReadTimeout changes later requests and leaves waiting ones as
    // they are.
    request.readTimeoutSeconds = readTimeoutSeconds;
    // The owner is checked here rather than by the client so that the mask always comes off.
    request.onComplete = [callback = std::move(callback), showMask, immediate,
                          owner = std::move(owner)](const engine::HttpResponse& response) {
        if (showMask) CommonUtils::removeNetworkMask();
        // The next waiting request goes out before this reply is handled, and also when the owner
        // is gone, so a dropped reply can't stall the list.
        if (!immediate) {
            queuedRequestInFlight = false;
            sendNextWaiting();
        }
        if (!callback || (owner && !owner->alive())) return;
        const std::optional<std::string> text = ServerReply::accept(response.succeeded, response.body);
        if (text) {
            callback(true, *text);
        } else {
            callback(false, "");
        }
    };

    if (immediate) {
        engine::HttpClient::getInstance()->send(std::move(request));
    } else {
        waitingRequests().push_back(std::move(request));
        sendNextWaiting();
    }
}

void Server::setReadTimeout(long seconds) { readTimeoutSeconds = seconds; }
