// The synchronisation exchange end to end against the development server: the first run as a
// guest, uploads in the steady state, reloads when the server's copy moved on, failures that
// change nothing, one request in flight at most, replies for an account that is gone, and two
// devices sharing one account.
#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "server/Server.h"
#include "server/LoadedCopy.h"
#include "tests/server/ServerFixture.h"

namespace {

// The device time behind the "lt" member that the tests expect in requests, as the text
// "1700000000".
constexpr int64_t kDeviceNow = 1700000000;

// Records each call of a result callback in order, so comparing with {true} checks both the result
// and that the callback ran exactly once. The callback holds a pointer to this object, which must
// therefore outlive the request.
struct Results {
    std::vector<bool> received;
    Server::ResultCallback callback() {
        return [this](bool ok) { received.push_back(ok); };
    }
};

class SyncTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        setDeviceTime(kDeviceNow);
        setDeviceId("guest-device");
        // Installed after the base set-up, which clears the reloader. Each applied copy adds one
        // entry to `reloads`, so its size counts the reloads of the test.
        Server::setStateReloader(
            [this](const loaded_copy::LoadedCopy& copy) { reloads.push_back(itemCounts(copy)); });
    }

    // The items of a loaded copy, as "kind=count" texts.
    static std::vector<std::string> itemCounts(const loaded_copy::LoadedCopy& copy) {
        std::vector<std::string> counts;
        for (const auto& [kind, count] : copy.items) counts.push_back(std::to_string(kind) + "=" + std::to_string(count));
        return counts;
    }

    // Handshake, then the guest sign-in; its result.
    bool signInAsGuest() {
        // The handshake comes first because a synchronisation needs the server clock; with a
        // server time of 0 nothing is sent.
        Server::serverHandshake();
        EXPECT_TRUE(waitForReplies());
        Results results;
        Server::changeToGuestPassport(results.callback());
        EXPECT_TRUE(waitForReplies());
        // The sign-in's result covers the synchronisation that follows the login, so this is false
        // when the login succeeds but that synchronisation cannot start.
        return results.received == std::vector<bool>{true};
    }

    // One synchronisation run to its end; its result.
    std::vector<bool> syncNow() {
        Results results;
        Server::syncInfo(results.callback());
        // The callback points into the local `results`, so the replies are waited for before it
        // goes out of scope.
        EXPECT_TRUE(waitForReplies());
        return results.received;
    }

    // An accepted handshake and the synchronisation it arms on the next frame.
    void handshakeAndFrame() {
        Server::serverHandshake();
        ASSERT_TRUE(waitForReplies());
        // The wait above runs zero-length frames until the handshake is answered; this frame lets
        // the armed synchronisation start, and the second wait sees it through to its last reply.
        frames(1);
        ASSERT_TRUE(waitForReplies());
    }

    // The endpoints requested since the last clearRequests(), in the order the server recorded
    // them. Tests compare the whole list, so an extra request fails them as much as a missing one.
    std::vector<std::string> endpoints() const {
        std::vector<std::string> names;
        for (const auto& request : devServer->requests()) names.push_back(request.endpoint);
        return names;
    }

    devserver::Members lastRequest(const std::string& endpoint) const {
        devserver::Members members;
        for (const auto& request : devServer->requests()) {
            // Later matches overwrite earlier ones, so the last request wins; with no match the
            // result stays empty.
            if (request.endpoint == endpoint) members = request.members;
        }
        return members;
    }

    // The server's own version token for the signed-in player. The lookup is dereferenced
    // unchecked, so call it only while the client holds an id that the server knows.
    std::string serverToken() const { return devServer->players().player(Server::getIDCode())->token; }

    std::vector<std::vector<std::string>> reloads;
};

TEST_F(SyncTest, FirstRunAsGuestLoadsTheServersCopyAndKeepsItsToken) {
    ASSERT_TRUE(signInAsGuest());
    // A client that has loaded nothing yet is out of step with the server's token, so the token
    // check leads to a load and not to an upload.
    EXPECT_EQ(endpoints(), (std::vector<std::string>{"handshake", "login", "tokencheck", "loadinfo"}));
    const std::string uid = Server::getIDCode();
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(lastRequest("tokencheck"), (devserver::Members{{"uid", uid}, {"lt", "1700000000"}}));
    EXPECT_EQ(lastRequest("loadinfo"), (devserver::Members{{"uid", uid}, {"lt", "1700000000"}}));
    EXPECT_EQ(reloads.size(), 1u);
    EXPECT_EQ(Server::getToken(), serverToken());   // the copy's "updateTime"
    EXPECT_FALSE(Server::haveUnSyncInfo());
}

TEST_F(SyncTest, SteadyStateUploadsTheQueueAndKeepsTheNewToken) {
    ASSERT_TRUE(signInAsGuest());
    // Kept to show that the upload carries the token from before it and that its reply brings a
    // different one.
    const std::string loadedToken = Server::getToken();
    devServer->clearRequests();

    // In step and nothing queued: one token check, nothing to send, and that is a success.
    EXPECT_EQ(syncNow(), std::vector<bool>{true});
    EXPECT_EQ(endpoints(), std::vector<std::string>{"tokencheck"});

    // The last argument decides whether the change arms a synchronisation for the next frame. The
    // first two only queue; the third arms one, so all three travel in a single upload.
    Server::change(PropsNum, "1", "500", false);
    Server::change(PlayerInfo, "useddiams", "60", false);
    Server::change(PropsNum, "2", "12", true);
    frames(1);
    ASSERT_TRUE(waitForReplies());
    // The first token check is still the one from syncNow() above, as the record was not cleared
    // in between.
    EXPECT_EQ(endpoints(), (std::vector<std::string>{"tokencheck", "tokencheck", "syncinfo"}));
    // Changes are grouped by type, each written as key, comma, value, bar. The two props changes
    // become "1,500|2,12|" although a player change was queued between them.
    EXPECT_EQ(lastRequest("syncinfo"), (devserver::Members{{"uid", Server::getIDCode()},
                                                           {"token", loadedToken},
                                                           {"lt", "1700000000"},
                                                           {"props", "1,500|2,12|"},
                                                           {"player", "useddiams,60|"}}));
    EXPECT_FALSE(Server::haveUnSyncInfo());
    EXPECT_NE(Server::getToken(), loadedToken);
    EXPECT_EQ(Server::getToken(), serverToken());
    EXPECT_EQ(devServer->players().player(Server::getIDCode())->value("props", "1"), "500");
    // Still the one reload from the sign-in: an upload takes over the new token without loading
    // the copy again.
    EXPECT_EQ(reloads.size(), 1u);
}

TEST_F(SyncTest, ChangeMadeWhileItsUploadIsInFlightStaysQueued) {
    ASSERT_TRUE(signInAsGuest());
    // The delay keeps the upload unanswered long enough for the changes below to be queued while
    // it is out.
    devServer->setFault("syncinfo", {.delayMilliseconds = 300});
    Server::change(PropsNum, "1", "500", false);
    Server::change(PropsNum, "2", "12", false);
    Results results;
    Server::syncInfo(results.callback());
    // Once the server has counted the upload its contents are fixed, so what is queued from here
    // on cannot be part of it.
    ASSERT_TRUE(waitUntil([&] { return devServer->requestCount("syncinfo") == 1; }));

    // Same type and key as a change already sent, but a new value. A successful reply must remove
    // only what was uploaded: "500" and "12" leave the queue, while "700" and the achievement stay
    // for the next upload.
    Server::change(PropsNum, "1", "700", false);
    Server::change(AchievementRealized, "3", "7", false);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(results.received, std::vector<bool>{true});
    EXPECT_EQ(queuedChanges(), (std::vector<PlainChange>{{PropsNum, "1", "700"}, {AchievementRealized, "3", "7"}}));
    EXPECT_EQ(Server::getToken(), serverToken());
}

TEST_F(SyncTest, TokenChangedOnTheServerReloadsAndDropsTheLocalQueue) {
    ASSERT_TRUE(signInAsGuest());
    devServer->players().putPlayer(
        [&] {
            // A copy of the player is edited and put back, so only item 1 and the token differ
            // from what the client loaded at sign-in.
            auto copy = *devServer->players().player(Server::getIDCode());
            copy.progress["props"]["1"] = "900";
            copy.token = "";   // another device's upload: a new version
            return copy;
        }(),
        1);
    // Conflicts with the server's "900" for the same item. The token check finds the server ahead,
    // so its copy wins and "500" is never sent.
    Server::change(PropsNum, "1", "500", false);
    devServer->clearRequests();

    EXPECT_EQ(syncNow(), std::vector<bool>{true});
    EXPECT_EQ(endpoints(), (std::vector<std::string>{"tokencheck", "loadinfo"}));
    EXPECT_FALSE(Server::haveUnSyncInfo());
    // Destroying the instance makes the next query read the queue back from the store rather than
    // from memory.
    Sync::destroyInstance();
    EXPECT_FALSE(Server::haveUnSyncInfo());   // dropped in the store too
    EXPECT_EQ(Server::getToken(), serverToken());
    // One reload from the sign-in and one from this synchronisation.
    ASSERT_EQ(reloads.size(), 2u);
    EXPECT_EQ(reloads.back(), (std::vector<std::string>{"1=900", "2=50"}));
}

TEST_F(SyncTest, AQueueOfTwoThousandChangesGoesUpInOneUpload) {
    ASSERT_TRUE(signInAsGuest());
    // Queued straight into the store: one change at a time would store the queue each time.
    Sync* sync = Sync::getInstance();
    // Both fields are enciphered here because the queue holds them that way, and the entries
    // bypass Server::change.
    for (int level = 0; level < 2000; ++level) {
        sync->infos.push_back({LevelPassed, CommonUtils::encrypt(std::to_string(level).c_str()),
                               CommonUtils::encrypt("3,12345,7,1,2")});
    }
    ASSERT_TRUE(sync->saveInfos());
    devServer->clearRequests();

    EXPECT_EQ(syncNow(), std::vector<bool>{true});
    EXPECT_EQ(endpoints(), (std::vector<std::string>{"tokencheck", "syncinfo"}));
    // The endpoint list above shows that the upload was the last request, so back() is its body;
    // the size shows that the long queue went out in one piece.
    EXPECT_GT(devServer->requests().back().body.size(), 40000u);
    EXPECT_FALSE(Server::haveUnSyncInfo());
    EXPECT_EQ(Server::getToken(), serverToken());
    const auto copy = devServer->players().player(Server::getIDCode());
    EXPECT_EQ(copy->progress.at("passed").size(), 2000u);
    // Levels run from 0 to 1999, so the highest one arriving intact shows that the end of the
    // queue was not cut off.
    EXPECT_EQ(copy->value("passed", "1999"), "3,12345,7,1,2");
}

// One way for a reply to go wrong. `timedOut` marks the cases that need the read timeout cut to 1
// second, since their delay would pass unnoticed under the usual 60.
struct FaultCase {
    const char* name;
    const char* endpoint;
    devserver::ReplyFault fault;
    bool timedOut = false;
};

TEST_F(SyncTest, RefusedGarbledOrLateSyncRepliesChangeNothingAndTheNextHandshakeRetries) {
    // Longer than the 1 second read timeout used for these cases, yet shorter than the 5 seconds
    // that waitForReplies() allows by default.
    const devserver::ReplyFault late = {.delayMilliseconds = 2500};
    // 1699999939, which is 61 seconds behind the fixed device clock; a reply carrying it is
    // refused.
    const std::string farTime = std::to_string(kDeviceNow - 61);
    const std::vector<FaultCase> cases = {
        {"tokencheck refused", "tokencheck", {.status = "fail"}},
        {"tokencheck garbled", "tokencheck", {.rawBody = "bm90IGEgcmVwbHk="}},
        {"tokencheck timed out", "tokencheck", late, true},
        {"tokencheck for another player", "tokencheck", {.members = {{"uid", "999"}}}},
        {"tokencheck lt 61 s away", "tokencheck", {.members = {{"lt", farTime}}}},
        {"tokencheck empty token", "tokencheck", {.members = {{"token", ""}}}},
        {"syncinfo refused", "syncinfo", {.status = "fail"}},
        {"syncinfo garbled", "syncinfo", {.plainText = "{\"status\":\"ok\",\"token\":\"t\"} x"}},
        {"syncinfo timed out", "syncinfo", late, true},
        {"syncinfo empty token", "syncinfo", {.members = {{"token", ""}}}},
        {"syncinfo token a number", "syncinfo", {.rawMembers = {{"token", "7"}}}},
        {"loadinfo refused", "loadinfo", {.status = "fail"}},
        {"loadinfo not enciphered", "loadinfo", {.rawBody = "{\"status\":\"ok\"}"}},
        {"loadinfo http error", "loadinfo", {.httpStatus = 500}},
        {"loadinfo timed out", "loadinfo", late, true},
        {"loadinfo for another player", "loadinfo", {.members = {{"uid", "999"}}}},
        {"loadinfo without passed", "loadinfo", {.removedMembers = {"passed"}}},
        {"loadinfo player not an array", "loadinfo", {.rawMembers = {{"player", "{}"}}}},
        // A copy that cannot be applied whole is refused whole.
        {"loadinfo without updateTime", "loadinfo", {.rawMembers = {{"player", R"([{"coins":"5"}])"}}}},
        {"loadinfo updateTime empty", "loadinfo", {.rawMembers = {{"player", R"([{"updateTime":""}])"}}}},
        {"loadinfo every array empty", "loadinfo",
         {.rawMembers = {{"achievement", "[]"}, {"fishing", "[]"}, {"newbietask", "[]"}, {"present", "[]"},
                         {"props", "[]"}, {"role", "[]"}, {"training", "[]"}, {"invitation", "[]"},
                         {"player", "[]"}, {"passed", "[]"}}, .removedMembers = {"starrewarded"}}},
        {"loadinfo a gap in passed", "loadinfo",
         {.rawMembers = {{"passed", R"([{"lv":"0","stars":"3","score":"900"}, {"lv":"2","stars":"1","score":"5"}])"}}}},
        {"loadinfo achievement rewarded 8", "loadinfo",
         {.rawMembers = {{"achievement", R"([{"type":"3","realized":"7","rewarded":"8"}])"}}}},
    };
    ASSERT_TRUE(signInAsGuest());
    int round = 0;
    for (const FaultCase& failing : cases) {
        SCOPED_TRACE(failing.name);
        // A reload needs the server's copy to have moved on; an upload needs a queued change.
        if (std::string(failing.endpoint) == "loadinfo") {
            // With a new token on the server the check leads to loadinfo. Without this the tokens
            // would agree and the queued change would lead to syncinfo instead, so the fault would
            // never be met.
            devServer->players().replaceToken(Server::getIDCode(), 1);
        }
        // The round number gives every case a different value, so a change left over from an
        // earlier case could not pass for this one.
        Server::change(PropsNum, "1", std::to_string(++round), false);
        // The snapshots are taken after the change is queued and before the fault is set, so they
        // describe exactly the state that the failed exchange must leave behind.
        const std::vector<PlainChange> queued = queuedChanges();
        const std::string token = Server::getToken();
        const size_t reloadCount = reloads.size();
        devServer->clearRequests();

        devServer->setFault(failing.endpoint, failing.fault);
        if (failing.timedOut) Server::setReadTimeout(1);
        EXPECT_EQ(syncNow(), std::vector<bool>{false});
        // Exactly one request: a failure is reported to the caller and not repeated within the
        // same synchronisation.
        EXPECT_EQ(devServer->requestCount(failing.endpoint), 1u);
        EXPECT_EQ(queuedChanges(), queued);
        EXPECT_EQ(Server::getToken(), token);
        EXPECT_EQ(reloads.size(), reloadCount);

        devServer->clearFaults();
        // The timeout goes back to 60 before the retry, so that the handshake and what follows it
        // run under normal conditions.
        Server::setReadTimeout(60);
        // The change was queued without arming anything, so it is the accepted handshake that
        // starts this second attempt.
        handshakeAndFrame();
        EXPECT_FALSE(Server::haveUnSyncInfo());   // uploaded, or dropped by the reload
        EXPECT_EQ(Server::getToken(), serverToken());
    }
}

TEST_F(SyncTest, RefusedLoginIsRetriedByTheNextAcceptedHandshake) {
    const std::vector<FaultCase> cases = {
        {"login refused", "login", {.status = "fail"}},
        {"login garbled", "login", {.rawBody = "%%%"}},
        {"login timed out", "login", {.delayMilliseconds = 2500}, true},
    };
    for (const FaultCase& failing : cases) {
        SCOPED_TRACE(failing.name);
        // Logs out, so that each case starts with neither player id nor token left from the one
        // before.
        Server::changePassport(Guest, "", "", "", nullptr);
        devServer->setFault("login", failing.fault);
        if (failing.timedOut) Server::setReadTimeout(1);
        // The handshake inside is still accepted; only the login meets the fault, and with no
        // player id there is nothing to synchronise.
        EXPECT_FALSE(signInAsGuest());
        EXPECT_EQ(Server::getIDCode(), "");
        EXPECT_EQ(Server::getToken(), "");

        devServer->clearFaults();
        Server::setReadTimeout(60);
        devServer->clearRequests();
        handshakeAndFrame();
        // No sign-in is asked for here: the handshake alone sends the login again, and the token
        // check and the load follow from it.
        EXPECT_EQ(endpoints(), (std::vector<std::string>{"handshake", "login", "tokencheck", "loadinfo"}));
        EXPECT_NE(Server::getIDCode(), "");
        EXPECT_EQ(Server::getToken(), serverToken());
    }
}

TEST_F(SyncTest, NeverMoreThanOneSynchronisationRequestInFlight) {
    ASSERT_TRUE(signInAsGuest());
    devServer->clearRequests();
    // Long enough that the frames below run while the upload is surely still out.
    devServer->setFault("syncinfo", {.delayMilliseconds = 1000});
    Server::change(PropsNum, "1", "500", false);

    Results first, during;
    Server::syncInfo(first.callback());
    Server::syncInfo(during.callback());   // while the token check is out
    // Checked without running a frame: the refused call reports false at once instead of waiting
    // behind the first.
    EXPECT_EQ(during.received, std::vector<bool>{false});
    ASSERT_TRUE(waitUntil([&] { return devServer->requestCount("syncinfo") == 1; }));
    Server::syncInfo(during.callback());   // while the upload is out
    Server::change(PropsNum, "2", "3", true);
    frames(2);                              // the armed one finds the upload still out
    // The attempt armed by the change has no callback, so the list still holds just the two
    // refusals; that it sent nothing shows in the endpoint list below.
    EXPECT_EQ(during.received, (std::vector<bool>{false, false}));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(first.received, std::vector<bool>{true});
    EXPECT_EQ(endpoints(), (std::vector<std::string>{"tokencheck", "syncinfo"}));
    // The change made meanwhile waits for the next trigger.
    EXPECT_EQ(queuedChanges(), (std::vector<PlainChange>{{PropsNum, "2", "3"}}));

    Server::setServerTime(0);
    EXPECT_EQ(syncNow(), std::vector<bool>{false});   // no server clock: nothing goes out
    // The one counted is from the first synchronisation of this test.
    EXPECT_EQ(devServer->requestCount("tokencheck"), 1u);
}

TEST_F(SyncTest, RepliesForAnAccountThatIsGoneAreNotApplied) {
    ASSERT_TRUE(signInAsGuest());
    // The server's copy moves on, so that the synchronisation below goes as far as a load.
    devServer->players().replaceToken(Server::getIDCode(), 1);
    devServer->clearRequests();
    devServer->setFault("loadinfo", {.delayMilliseconds = 300});
    Results load;
    Server::syncInfo(load.callback());
    ASSERT_TRUE(waitUntil([&] { return devServer->requestCount("loadinfo") == 1; }));
    Results logOut;
    Server::changePassport(Guest, "", "", "", logOut.callback());
    // Logging out needs no reply, so its result is there before another frame runs, while the load
    // is still held back.
    EXPECT_EQ(logOut.received, std::vector<bool>{true});
    ASSERT_TRUE(waitForReplies());
    // The late reply still ends its synchronisation: the caller hears false, while the token and
    // the reload count stay as the log-out left them.
    EXPECT_EQ(load.received, std::vector<bool>{false});
    EXPECT_EQ(reloads.size(), 1u);
    EXPECT_EQ(Server::getToken(), "");
    EXPECT_EQ(Server::getIDCode(), "");
    EXPECT_FALSE(Server::isPassportChose());

    // A login answered after the player logged out again stores no player id.
    devServer->clearRequests();
    devServer->setFault("login", {.delayMilliseconds = 300});
    Results login;
    Server::changeToGuestPassport(login.callback());
    // Logs out while the login is still unanswered, so its reply arrives for a sign-in that no
    // longer holds.
    Server::changePassport(Guest, "", "", "", nullptr);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(login.received, std::vector<bool>{false});
    EXPECT_EQ(Server::getIDCode(), "");
    EXPECT_EQ(devServer->requestCount("tokencheck"), 0u);
}

// The guest gets the same player id after logging back in, so comparing ids alone would let an old
// reply through. Each round holds one reply back across a log-out and a new sign-in, then checks
// that it is ignored.
TEST_F(SyncTest, RepliesSentBeforeTheSameAccountSignedInAgainAreNotApplied) {
    ASSERT_TRUE(signInAsGuest());
    const std::string uid = Server::getIDCode();
    // (the endpoint held, the coins queued meanwhile)
    const std::pair<const char*, const char*> rounds[] = {{"tokencheck", "11"}, {"syncinfo", "12"}};
    for (const auto& [endpoint, coins] : rounds) {
        SCOPED_TRACE(endpoint);
        Server::change(PropsNum, "1", coins, false);
        const size_t reloadCount = reloads.size();
        devServer->clearRequests();
        // A held reply stays back until releaseHeld(), so the order of events does not depend on
        // timing as it would with a delay.
        devServer->setFault(endpoint, {.hold = true});
        Results stale;
        Server::syncInfo(stale.callback());
        ASSERT_TRUE(waitUntil([&] { return devServer->requestCount(endpoint) == 1; }));

        // Log out and straight back in: the same player id, but another sign-in.
        Server::changePassport(Guest, "", "", "", nullptr);
        Results again;
        Server::changeToGuestPassport(again.callback());
        // Waits for this one result and not for all replies, because the held reply would keep
        // waitForReplies() going until it ran out of time.
        ASSERT_TRUE(waitUntil([&] { return !again.received.empty(); }));
        EXPECT_EQ(Server::getIDCode(), uid);
        EXPECT_EQ(again.received, std::vector<bool>{false});   // its sync found the old one still out

        // The fault is cleared before the release, so that requests made afterwards are not held
        // as well.
        devServer->clearFaults();
        devServer->releaseHeld();
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(stale.received, std::vector<bool>{false});
        // The log-out emptied the token. If the stale reply were applied, a token or a load would
        // show up here.
        EXPECT_EQ(Server::getToken(), "");
        EXPECT_EQ(reloads.size(), reloadCount);
        EXPECT_EQ(devServer->requestCount("loadinfo"), 0u);

        handshakeAndFrame();
        EXPECT_EQ(Server::getToken(), serverToken());
        // The empty token no longer matches the server's, so the new handshake loads the copy.
        // That also drops the queued coins, and the next round starts with an empty queue.
        EXPECT_EQ(reloads.size(), reloadCount + 1);
    }
}

TEST_F(SyncTest, TwoDevicesOfOneGuestAccountSeeEachOthersUploads) {
    const std::string firstDevice = writablePath();
    const std::string secondDevice = writablePath() + "second/";
    engine::FileUtils::getInstance()->createDirectory(secondDevice);
    // Each device has its own writable folder; the server link's state follows the running one.
    auto runOn = [&](const std::string& folder) {
        // Replies still out belong to the device being left, so they must finish before the stores
        // move to the other folder.
        ASSERT_TRUE(waitForReplies());
        Server::serverDisconnect();
        Sync::destroyInstance();
        InfoUtils::destroyInstance();
        engine::UserDefault::reset();
        // The singletons and the user defaults are dropped before the path changes, so their next
        // use reads the new folder and not values cached from the old one.
        engine::FileUtils::getInstance()->setWritablePath(folder);
    };

    ASSERT_TRUE(signInAsGuest());
    const std::string uid = Server::getIDCode();
    Server::change(PropsNum, "4", "1", false);   // never uploaded from here

    runOn(secondDevice);
    ASSERT_TRUE(signInAsGuest());
    // Both folders report the same device id, which is why the server hands out the same guest
    // account.
    EXPECT_EQ(Server::getIDCode(), uid);
    Server::change(PropsNum, "1", "900", true);
    frames(1);
    ASSERT_TRUE(waitForReplies());
    EXPECT_FALSE(Server::haveUnSyncInfo());
    const std::string uploaded = Server::getToken();

    runOn(firstDevice);
    // No sign-in is needed: the id is read back from the first device's own folder, so the
    // handshake below sends no login either.
    EXPECT_EQ(Server::getIDCode(), uid);
    devServer->clearRequests();
    handshakeAndFrame();
    EXPECT_EQ(endpoints(), (std::vector<std::string>{"handshake", "tokencheck", "loadinfo"}));
    // One for the sign-in on each device and one now; the upload from the second device caused
    // none.
    ASSERT_EQ(reloads.size(), 3u);
    // Item 4, queued on the first device before the switch, is missing: the reload replaces the
    // local queue instead of merging it.
    EXPECT_EQ(reloads.back(), (std::vector<std::string>{"1=900", "2=50"}));
    EXPECT_FALSE(Server::haveUnSyncInfo());
    EXPECT_EQ(Server::getToken(), uploaded);
}

}  // namespace
