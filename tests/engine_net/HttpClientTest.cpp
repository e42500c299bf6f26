/*
 * Sends requests through HttpClient to a loopback server and to ports that refuse or hang, and
 * checks what each completion reports. Workers do the network part; the completions wait until
 * Director::mainLoop runs a frame, and pendingCount includes a request until then. Tests therefore
 * send, wait, run a frame and only then look at the vectors their callbacks filled. Failures are
 * expected to arrive through the same onComplete, with `succeeded` false and an error text.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "engine/base/Director.h"

using namespace engine;

namespace {

struct Owner : Ref {};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Director::reset(); }
    void TearDown() override {
        // Released before the wait, so a request held by /slow can end at once instead of using up
        // its time-out.
        server.releaseSlow();
        // Waits without running a frame: completions still undelivered point to vectors local to
        // the test body, which are gone by now. The reset below drops them.
        HttpClient::getInstance()->waitForAll();
        Director::reset();
    }

    // Lets every worker finish, then runs one frame, which delivers the completions.
    void finishAndDeliver() {
        HttpClient::getInstance()->waitForAll();
        Director::getInstance()->mainLoop(1.0f / 60);
    }

    // `into` is kept as a bare pointer and must outlive the delivery. Passing null is fine only
    // when the caller replaces onComplete before sending, as the time-out order test does.
    HttpRequest request(const std::string& url, const std::string& body, std::vector<HttpResponse>* into) {
        HttpRequest r;
        r.url = url;
        r.body = body;
        r.connectTimeoutSeconds = 1;
        r.readTimeoutSeconds = 1;
        r.onComplete = [into](const HttpResponse& response) { into->push_back(response); };
        return r;
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, PostsTheBodyUnchangedAndCompletesOnceOnTheMainThread) {
    std::vector<HttpResponse> done;
    // The plus, slash and equals signs would come back altered if the client encoded the body a
    // second time.
    const std::string body = "data=ab+c/d==&t=1700000000";
    HttpClient::getInstance()->send(request(server.url("/echo"), body, &done));

    HttpClient::getInstance()->waitForAll();
    EXPECT_TRUE(done.empty()) << "the worker must not call back itself";
    // The reply has arrived, but the request stays pending until its completion is delivered.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 1u);

    // One frame is enough to deliver; the other two would expose a second call.
    for (int frame = 0; frame < 3; ++frame) Director::getInstance()->mainLoop(1.0f / 60);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].succeeded);
    EXPECT_EQ(done[0].statusCode, 200);
    EXPECT_EQ(done[0].body, "echo:" + body);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, SendsTheBodyAsAForm) {
    std::vector<HttpResponse> done;
    HttpClient::getInstance()->send(request(server.url("/content-type"), "a=1", &done));
    finishAndDeliver();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].body, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, FailuresCompleteOnceAsFailed) {
    RefusingPort refusing;
    FullBacklogPort unanswered;
    struct Case {
        const char* what;
        std::string url;
        std::string body;
        // 0 stands for a request that ended without an HTTP status.
        long expectedStatus;
    };
    const std::vector<Case> cases = {
        {"refused connection", refusing.url(), "", 0},
        {"connect time-out", unanswered.url(), "", 0},
        {"reply slower than the read time-out", server.url("/slow"), "", 0},
        {"server error status", server.url("/status"), "500", 500},
        {"not found status", server.url("/status"), "404", 404},
    };
    std::map<std::string, std::vector<HttpResponse>> done;
    // The pointers into `done` stay valid while more keys are added, because inserting into a
    // std::map does not move its elements.
    for (const auto& c : cases) HttpClient::getInstance()->send(request(c.url, c.body, &done[c.what]));
    finishAndDeliver();
    // A further frame, so that a completion delivered twice shows up as a size of 2.
    Director::getInstance()->mainLoop(1.0f / 60);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(done[c.what].size(), 1u);
        const HttpResponse& r = done[c.what][0];
        EXPECT_FALSE(r.succeeded);
        EXPECT_FALSE(r.error.empty());
        // An error status counts as a failure but is still passed on, so callers can tell a 404
        // from a connection that broke.
        EXPECT_EQ(r.statusCode, c.expectedStatus);
    }
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, SpeaksOnlyHttpRedirectsIncluded) {
    const std::string secretPath = std::string(MARIVELL_BINARY_DIR) + "/http-client-secret.txt";
    std::ofstream(secretPath) << "local secret";
    SilentPort ftp;
    const auto cases = server.nonHttpUrls("file://" + secretPath, ftp.port());
    std::map<std::string, std::vector<HttpResponse>> done;
    for (const auto& [what, url] : cases) HttpClient::getInstance()->send(request(url, "a=1", &done[what]));
    finishAndDeliver();
    // Removed only after the requests have finished, as an earlier removal would let a file URL
    // fail merely because the file was missing.
    std::remove(secretPath.c_str());

    for (const auto& [what, url] : cases) {
        SCOPED_TRACE(what);
        ASSERT_EQ(done[what].size(), 1u);
        EXPECT_FALSE(done[what][0].succeeded);
        // The word is part of the file's content, so finding it would mean the local file had been
        // read.
        EXPECT_EQ(done[what][0].body.find("secret"), std::string::npos);
    }
    // The ftp redirect must fail without a connection; a failed request alone would not show that.
    EXPECT_FALSE(ftp.contacted());
}

TEST_F(HttpClientTest, AReplyLargerThanTheLimitFailsWithNoBody) {
    std::map<std::string, std::vector<HttpResponse>> done;
    for (const auto& c : sizedReplyCases()) {
        HttpRequest r = request(server.url("/sized?" + c.query), "", &done[c.what]);
        // The limit is inclusive: 1000 bytes succeed and 1001 fail.
        r.maxReplyBytes = kSizedReplyLimit;
        HttpClient::getInstance()->send(std::move(r));
    }
    finishAndDeliver();

    for (const auto& c : sizedReplyCases()) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(done[c.what].size(), 1u);
        const HttpResponse& r = done[c.what][0];
        EXPECT_EQ(r.succeeded, c.fits) << r.error;
        // A reply over the limit must not hand out the part that had already arrived.
        EXPECT_EQ(r.body, c.fits ? std::string(kSizedReplyLimit, 'x') : "");
        EXPECT_EQ(r.error.empty(), c.fits);
    }
}

TEST_F(HttpClientTest, TheConnectTimeOutIsTheRequestsOwnAndEndsAHangingConnectFirst) {
    // The hanging connect may wait far longer than the slow reply before its read time-out ends it;
    // only its own connect time-out makes it complete first.
    FullBacklogPort unanswered;
    std::vector<std::string> order;
    HttpRequest hanging = request(unanswered.url(), "", nullptr);
    // This request should end after about 1 second and the slow one after about 4, since /slow
    // holds its answer longer than that. If the connect used the 30 seconds of either request's
    // other settings, "slow" would come first.
    hanging.connectTimeoutSeconds = 1;
    hanging.readTimeoutSeconds = 30;
    hanging.onComplete = [&order](const HttpResponse& r) { order.push_back(r.succeeded ? "hanging ok" : "hanging"); };
    HttpRequest slow = request(server.url("/slow"), "", nullptr);
    slow.connectTimeoutSeconds = 30;
    slow.readTimeoutSeconds = 4;
    slow.onComplete = [&order](const HttpResponse& r) { order.push_back(r.succeeded ? "slow ok" : "slow"); };
    HttpClient::getInstance()->send(std::move(hanging));
    HttpClient::getInstance()->send(std::move(slow));
    finishAndDeliver();
    EXPECT_EQ(order, (std::vector<std::string>{"hanging", "slow"}));
}

TEST_F(HttpClientTest, CancellingStopsRequestsInFlightWhichCompleteAsFailedAndLaterOnesRun) {
    FullBacklogPort unanswered;
    // Declared before the requests that point to them, and alive until the frames below have
    // delivered everything.
    std::vector<HttpResponse> slow, hanging, later;
    HttpRequest waiting = request(server.url("/slow"), "", &slow);
    // Raised from the helper's 1 second, so the request is still in flight when it is cancelled.
    waiting.readTimeoutSeconds = 30;
    HttpRequest connecting = request(unanswered.url(), "", &hanging);
    connecting.connectTimeoutSeconds = 30;
    connecting.readTimeoutSeconds = 30;
    HttpClient::getInstance()->send(std::move(waiting));
    HttpClient::getInstance()->send(std::move(connecting));

    HttpClient::getInstance()->cancelAll();   // returns long before either time-out
    // Runs straight after cancelAll, without waitForAll, so the cancelled requests must have
    // queued their completions by the time it returns.
    Director::getInstance()->mainLoop(1.0f / 60);
    ASSERT_EQ(slow.size(), 1u);
    ASSERT_EQ(hanging.size(), 1u);
    EXPECT_FALSE(slow[0].succeeded);
    EXPECT_FALSE(hanging[0].succeeded);

    // The cancel applies to requests already sent; a later one must run normally.
    HttpClient::getInstance()->send(request(server.url("/echo"), "after", &later));
    finishAndDeliver();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_TRUE(later[0].succeeded) << later[0].error;
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, ManyRequestsAtOnceEachGetTheirOwnReply) {
    constexpr int count = 24;
    // One vector for all requests needs no lock, because the completions run one after another in
    // the main loop.
    std::vector<HttpResponse> done;
    for (int i = 0; i < count; ++i) {
        HttpRequest r = request(server.url("/echo"), "n=" + std::to_string(i), &done);
        // Generous time-outs: on a loaded machine two dozen connections at once can take a while.
        r.connectTimeoutSeconds = 20;
        r.readTimeoutSeconds = 20;
        HttpClient::getInstance()->send(std::move(r));
    }
    // All 24 count here, even those already answered, because no frame has run yet.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), static_cast<size_t>(count));
    finishAndDeliver();

    ASSERT_EQ(done.size(), static_cast<size_t>(count));
    // Replies may arrive in any order, so each number is ticked off instead of being compared with
    // its position.
    std::vector<bool> seen(count, false);
    for (const auto& r : done) {
        // Checked before parsing, because std::stoi throws on a body without a number.
        ASSERT_TRUE(r.succeeded) << r.error;
        // "echo:n=" has 7 characters, so "echo:n=17" gives 17.
        int n = std::stoi(r.body.substr(std::string("echo:n=").size()));
        // The range checks are assertions, so the test stops before a bad number can index `seen`.
        ASSERT_GE(n, 0);
        ASSERT_LT(n, count);
        EXPECT_FALSE(seen[n]) << "reply " << n << " delivered twice";
        seen[n] = true;
    }
}

TEST_F(HttpClientTest, ACompletionWhoseOwnerIsGoneIsDropped) {
    std::vector<HttpResponse> toGone, toAlive;
    auto* gone = new Owner;
    auto* alive = new Owner;

    HttpRequest first = request(server.url("/echo"), "x", &toGone);
    // The request carries a token and no pointer, so the client can find out at delivery whether
    // the owner still exists.
    first.owner = gone->aliveToken();
    HttpRequest second = request(server.url("/echo"), "y", &toAlive);
    second.owner = alive->aliveToken();
    HttpClient::getInstance()->send(std::move(first));
    HttpClient::getInstance()->send(std::move(second));

    HttpClient::getInstance()->waitForAll();
    gone->release();   // the owner goes after the reply arrived, before the frame delivers it
    Director::getInstance()->mainLoop(1.0f / 60);

    EXPECT_TRUE(toGone.empty());
    ASSERT_EQ(toAlive.size(), 1u);
    EXPECT_EQ(toAlive[0].body, "echo:y");
    // The dropped completion must be taken off the count as well, or its request would look
    // pending for good.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
    alive->release();
}

TEST_F(HttpClientTest, AResetDirectorDropsUndeliveredCompletionsWithoutLeavingThemPending) {
    std::vector<HttpResponse> done;
    HttpClient::getInstance()->send(request(server.url("/echo"), "z", &done));
    HttpClient::getInstance()->waitForAll();
    // Discards the queued completion before a frame can run it; the frame below runs on a new
    // Director and must find nothing to deliver.
    Director::reset();
    Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

}  // namespace
