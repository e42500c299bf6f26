// Every network fault on every exchange: the server down or killed mid-request, replies later than
// the time-out, and replies garbled in each way a network or a broken server can garble them, on
// the handshake, the login, the token check, the upload and the download. Whatever comes, the
// game does not crash or hang past its time-out, keeps its queue of unsent changes, and the next
// clean synchronisation succeeds.
#include <random>

#include "common/CommonUtils.h"
#include "engine/io/Base64.h"
#include "server/Server.h"
#include "tests/server/ServerFixture.h"

namespace {

constexpr int64_t kDeviceNow = 1700000000;
constexpr long kShortTimeout = 1;   // seconds, for the late replies
constexpr double kHangLimit = kShortTimeout + 10;

enum class Stage { Handshake, Login, TokenCheck, Upload, Download };

struct StageCase {
    const char* name;
    const char* endpoint;
    Stage stage;
    bool readsToken;   // its reply's "token" is the new sync token
};

const StageCase kStages[] = {
    {"handshake", "handshake", Stage::Handshake, false}, {"login", "login", Stage::Login, false},
    {"token check", "tokencheck", Stage::TokenCheck, true}, {"upload", "syncinfo", Stage::Upload, true},
    {"download", "loadinfo", Stage::Download, false},
};

enum class Outage { None, DownAtStart, KilledMidRequest };

struct Fault {
    const char* name;
    devserver::ReplyFault reply;
    Outage outage = Outage::None;
    bool late = false;
    bool bendsOnlyToken = false;   // the reply is whole for an exchange that does not read "token"
};

// A text enciphered byte for byte, zero bytes included, as the server's cipher would.
std::string encipheredBytes(std::string text) {
    text.resize((text.size() / 16 + 1) * 16, '\0');
    CommonUtils::encrypt(reinterpret_cast<unsigned char*>(text.data()), static_cast<int>(text.size()));
    return engine::base64::encode(text);
}

std::string randomBytes(size_t count) {
    std::mt19937 random(36);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::vector<Fault> faults() {
    const std::string okBody = CommonUtils::encrypt(R"({"status":"ok","token":"cut-here","uid":"100001"})");
    return {
        {"server down at start", {}, Outage::DownAtStart},
        {"server killed mid-request", {.hold = true, .drop = true}, Outage::KilledMidRequest},
        {"reply later than the time-out", {.delayMilliseconds = 2500}, Outage::None, true},
        {"random bytes", {.rawBody = randomBytes(512)}},
        {"cut Base64", {.rawBody = okBody.substr(0, okBody.size() / 2 + 1)}},
        {"junk padding", {.rawBody = encipheredBytes(std::string(R"({"status":"ok"})") + "\x05\x05junk")}},
        {"cut JSON", {.plainText = R"({"status":"ok","token":"ab)"}},
        {"a JSON array", {.plainText = R"([{"status":"ok"}])"}},
        {"a NUL inside", {.rawBody = encipheredBytes(std::string("{\"status\":\"ok\",\0\"token\":\"t\"}", 27))}},
        {"the token as a number", {.rawMembers = {{"token", "7"}}}, Outage::None, false, true},
        {"an empty token", {.members = {{"token", ""}}}, Outage::None, false, true},
        {"HTTP 500", {.httpStatus = 500}},
        {"a dropped connection", {.drop = true}},
        {"an empty body", {.rawBody = ""}},
        {"a 200,000-deep document",
         {.plainText = R"({"status":"ok","deep":)" + std::string(200000, '[') + std::string(200000, ']') + "}"}},
        {"a body far above the size limit", {.rawBody = std::string(40u << 20, 'A')}},
    };
}

class NetworkFaultTableTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        setDeviceTime(kDeviceNow);
        setDeviceId("fault-table-device");
        port = devServer->port();
    }

    void handshakeAndFrame() {
        Server::serverHandshake();
        ASSERT_TRUE(waitForReplies());
        frames(1);
        ASSERT_TRUE(waitForReplies());
    }

    std::string serverToken() const {
        const std::optional<devserver::PlayerCopy> copy = devServer->players().player(Server::getIDCode());
        return copy ? copy->token : "";
    }

    void restartServer() {
        std::string error;
        ASSERT_TRUE(devServer->start(port, &error)) << error;
    }

    // Runs the stage's exchange into the fault; the results its callback gave.
    std::vector<bool> runStage(const StageCase& stage, const Fault& fault) {
        std::vector<bool> results;
        auto record = [&results](bool ok) { results.push_back(ok); };
        switch (stage.stage) {
        case Stage::Handshake: Server::serverHandshake(); break;
        case Stage::Login: Server::login(record); break;   // the signed-in player's own login again
        default: Server::syncInfo(record); break;
        }
        if (fault.outage == Outage::KilledMidRequest) {
            EXPECT_TRUE(waitUntil([&] { return devServer->requestCount(stage.endpoint) > 0; }, kHangLimit))
                << "the request never reached the server";
            devServer->stop();
        }
        EXPECT_TRUE(waitForReplies(kHangLimit)) << "the exchange hung past its time-out";
        return results;
    }

    int port = 0;
};

TEST_F(NetworkFaultTableTest, NoFaultCrashesHangsOrLosesTheQueueAndTheNextCleanSyncSucceeds) {
    Server::serverHandshake();
    ASSERT_TRUE(waitForReplies());
    Server::changeToGuestPassport(nullptr);
    ASSERT_TRUE(waitForReplies());
    ASSERT_NE(Server::getIDCode(), "") << "the first sign-in failed";
    int round = 0;
    for (const StageCase& stage : kStages) {
        for (const Fault& fault : faults()) {
            SCOPED_TRACE(std::string(stage.name) + ": " + fault.name);
            // A reload needs the server's copy to have moved on.
            if (stage.stage == Stage::Download) devServer->players().replaceToken(Server::getIDCode(), ++round);
            Server::change(PropsNum, "1", std::to_string(++round), false);
            const std::vector<PlainChange> queued = queuedChanges();
            const std::string player = Server::getIDCode();

            devServer->clearRequests();
            devServer->setFault(stage.endpoint, fault.reply);
            if (fault.late) Server::setReadTimeout(kShortTimeout);
            if (fault.outage == Outage::DownAtStart) devServer->stop();
            const std::vector<bool> results = runStage(stage, fault);
            const bool mustRefuse = !fault.bendsOnlyToken || stage.readsToken;
            if (mustRefuse && stage.stage != Stage::Handshake) {
                EXPECT_EQ(results, std::vector<bool>{false}) << "the fault was not reported as a failure";
            }

            // A refused exchange changes nothing. A reply still whole for what its exchange reads
            // (a handshake, login or download does not read "token") passes; then the upload it
            // leads to, or the reload of a copy that moved on, rightly empties the queue.
            const bool passed = results == std::vector<bool>{true} ||
                                (devServer->requestCount("syncinfo") > 0 && !Server::haveUnSyncInfo());
            if (!passed) {
                EXPECT_EQ(queuedChanges(), queued) << "the queue of unsent changes changed";
            }
            EXPECT_EQ(Server::getIDCode(), player);
            EXPECT_LE(results.size(), 1u) << "the exchange reported more than once";

            if (fault.outage != Outage::None) restartServer();
            devServer->clearFaults();
            Server::setReadTimeout(60);
            handshakeAndFrame();
            EXPECT_NE(Server::getIDCode(), "") << "no sign-in after the fault";
            EXPECT_FALSE(Server::haveUnSyncInfo()) << "the clean synchronisation left changes behind";
            EXPECT_EQ(Server::getToken(), serverToken()) << "the clean synchronisation did not land";
        }
    }
}

}  // namespace
