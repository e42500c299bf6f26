// The ranking cache against the in-process development server: what it asks, what it keeps, when
// it calls back, and the local player's own row.
#include <gtest/gtest.h>

#include "common/CommonUtils.h"
#include "engine/scene/Node.h"
#include "model/Role.h"
#include "screens/Ranking.h"
#include "server/Server.h"
#include "tests/support/Harness.h"
#include "tests/support/LocalDevServer.h"
#include "tests/support/ModelTestSupport.h"
#include "tests/support/RankingServerFixture.h"
#include "tools/devserver/Endpoints.h"

namespace {

// The local player is 100002, who stands second of the three prepared results. Tests that need an
// unranked player change the id before loading.
class RankingTest : public RankingServerTest {
protected:
    RankingTest() : RankingServerTest("100002") {}
    void SetUp() override {
        RankingServerTest::SetUp();
        // The second to fifth fields come back as score, player level, role and role level:
        // "3,900,12,3,2" turns into {"Ann", 3, 2, 12, 900}.
        local->putResult("100001", CommonUtils::base64Encrypt("Ann"), 4, "3,900,12,3,2");
        local->putResult("100002", CommonUtils::base64Encrypt("Bo"), 4, "2,500,8,5,1");
        // The empty name makes this row read as a guest followed by its id.
        local->putResult("100003", "", 4, "1,400,3,1,1");
    }

    static Ranking* ranking() { return Ranking::getInstance(); }
    // One loadRank: its callbacks' results once the replies are in.
    std::vector<bool> load(int levelIndex) {
        // Collecting into a vector shows a callback that ran twice or not at all, which a single
        // bool would hide. The lambda holds it by reference, so the replies must be in before this
        // method returns.
        std::vector<bool> results;
        // The false makes it ask the server even for a level already cached; true lets the cache
        // answer.
        ranking()->loadRank(levelIndex, [&](bool ok) { results.push_back(ok); }, false);
        EXPECT_TRUE(local->waitForReplies());
        return results;
    }
    static std::vector<int> scores(const std::vector<RankInfo>& rows) {
        std::vector<int> out;
        for (const RankInfo& row : rows) out.push_back(row.score);
        return out;
    }

};

TEST_F(RankingTest, ALoadAsksForTheLevelAndKeepsTheRowsBestFirst) {
    EXPECT_EQ(load(4), std::vector<bool>{true});
    const auto requests = local->server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].endpoint, "loadRank");
    EXPECT_EQ(requests[0].members.at("level"), "4");
    EXPECT_EQ(requests[0].members.at("uid"), "100002");
    EXPECT_FALSE(requests[0].members.at("lt").empty());

    // The local row was stored under the name "Bo" but reads "You", because its id is the player's
    // own.
    EXPECT_EQ(ranking()->getRankList(4), (std::vector<RankInfo>{{"Ann", 3, 2, 12, 900},
                                                                 {"You", 5, 1, 8, 500},
                                                                 {"Guest 100003", 1, 1, 3, 400}}));
    EXPECT_EQ(ranking()->getLocalUserRank(4), 2);
    // The cache holds level 4, and any other level reads as no rows and rank 0, the same as an
    // unranked player.
    EXPECT_TRUE(ranking()->getRankList(5).empty());
    EXPECT_EQ(ranking()->getLocalUserRank(5), 0);
}

TEST_F(RankingTest, TheCachedLevelCallsBackAtOnceWithoutARequestEvenWhenEmpty) {
    // Nobody has a result on level 9. An empty list must still count as cached, or opening such a
    // level would ask the server each time.
    EXPECT_EQ(load(9), std::vector<bool>{true});
    // Forgets the request of the first load, so that the count below covers the second call alone.
    local->server().clearRequests();
    bool called = false;
    ranking()->loadRank(9, [&](bool ok) { called = ok; }, true);
    // No wait comes before this check: the callback has to run inside loadRank itself.
    EXPECT_TRUE(called);
    EXPECT_EQ(local->server().requestCount("loadRank"), 0u);
    EXPECT_TRUE(ranking()->getRankList(9).empty());
}

TEST_F(RankingTest, WithoutAServerClockItCallsBackFalseAtOnce) {
    // A server time of 0 means the clock is not known yet. The load fails before anything is sent,
    // so there is no reply to wait for.
    Server::setServerTime(0);
    std::vector<bool> results;
    ranking()->loadRank(4, [&](bool ok) { results.push_back(ok); }, false);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(local->server().requestCount("loadRank"), 0u);
}

TEST_F(RankingTest, ARefusedReplyLeavesTheCacheAsItWas) {
    ASSERT_EQ(load(4), std::vector<bool>{true});
    // The fault makes the server refuse the request for level 5, and the rows of level 4 must
    // survive that.
    local->server().setFault("loadRank", {.status = "fail"});
    EXPECT_EQ(load(5), std::vector<bool>{false});
    EXPECT_EQ(scores(ranking()->getRankList(4)), (std::vector<int>{900, 500, 400}));
}

TEST_F(RankingTest, ADamagedRowRejectsTheReplyAndLeavesNoLevelCached) {
    ASSERT_EQ(load(4), std::vector<bool>{true});
    // The row has no score. Here the status is fine and the contents are bad, and in that case the
    // rows of level 4 go too, in contrast to a refused reply.
    local->server().setFault("loadRank", {.rawMembers = {{"list", R"([{"plv":"1","prole":"1","prolelv":"1"}])"}}});
    EXPECT_EQ(load(5), std::vector<bool>{false});
    EXPECT_TRUE(ranking()->getRankList(4).empty());
    EXPECT_TRUE(ranking()->getRankList(5).empty());
}

TEST_F(RankingTest, AReplyForAScreenThatIsGoneFillsTheCacheWithoutItsCallback) {
    engine::Node* screen = engine::Node::create();
    // The node is also held by the autorelease pool, so it is gone only after both the release and
    // the drain. Both come before the wait, so that the reply finds the token's screen dead.
    screen->retain();
    bool called = false;
    ranking()->loadRank(4, [&](bool) { called = true; }, false, screen->aliveToken());
    screen->release();
    engine::AutoreleasePool::getInstance().drain();
    ASSERT_TRUE(local->waitForReplies());
    EXPECT_FALSE(called);
    EXPECT_EQ(scores(ranking()->getRankList(4)), (std::vector<int>{900, 500, 400}));
}

TEST_F(RankingTest, TheLocalScoreGoesAfterEveryRowScoringAtLeastAsMuch) {
    // This id has no result on the server, so the loaded ranking gives rank 0 and the later rank
    // comes from addLocalScore alone.
    Server::setIDCode("100009");
    ASSERT_EQ(load(4), std::vector<bool>{true});
    ASSERT_EQ(ranking()->getLocalUserRank(4), 0);
    // No level is passed: the score joins whichever level is cached, here 4. Among 900, 500 and
    // 400 it goes behind the equal 500, to index 2, which is rank 3.
    ranking()->addLocalScore(500);
    const std::vector<RankInfo> rows = ranking()->getRankList(4);
    EXPECT_EQ(scores(rows), (std::vector<int>{900, 500, 500, 400}));
    EXPECT_EQ(rows[2].name, "You");
    // The server did not supply this row, so its role and level are those of the local Role model.
    EXPECT_EQ(rows[2].roleType, static_cast<int>(DefaultRole));
    EXPECT_EQ(rows[2].level, Role::getInstance()->getLevel());
    EXPECT_EQ(ranking()->getLocalUserRank(4), 3);

    // Loading level 9 replaces level 4 in the cache. In its empty list the local score becomes the
    // first row.
    ASSERT_EQ(load(9), std::vector<bool>{true});
    ranking()->addLocalScore(500);
    EXPECT_EQ(scores(ranking()->getRankList(9)), (std::vector<int>{500}));
    EXPECT_EQ(ranking()->getLocalUserRank(9), 1);
}

TEST_F(RankingTest, ClearForgetsTheLevel) {
    ASSERT_EQ(load(4), std::vector<bool>{true});
    ranking()->clear();
    EXPECT_TRUE(ranking()->getRankList(4).empty());
    EXPECT_EQ(ranking()->getLocalUserRank(4), 0);
    EXPECT_EQ(load(4), std::vector<bool>{true});
    EXPECT_EQ(local->server().requestCount("loadRank"), 2u);
}

// The reply is built straight from a player store, with no server running and no fixture. Ranks
// come from the scores, not from the order in which the players were put.
TEST(DevServerRankTest, TheServerRanksEveryPlayersResultOfTheLevel) {
    devserver::PlayerStore players("");
    const auto put = [&](const std::string& uid, const std::string& passed) {
        devserver::PlayerCopy copy;
        copy.uid = uid;
        copy.nickname = "TmFtZQ==";
        // Each player also has a result on level 5. Its score of 10 must not show up when level 4
        // is asked for.
        copy.progress["passed"] = {{"4", passed}, {"5", "1,10,1,1,1"}};
        players.putPlayer(copy, 1);
    };
    put("100001", "2,300,4,2,3");
    put("100002", "3,800,9,6,1");
    // A result that can't be read keeps the player out of the list, and therefore without a rank
    // of their own.
    put("100003", "broken");
    const std::string reply = devserver::loadRankReply(players, "4", "100001");
    // "me" is a bare integer while the row's numbers are quoted, which are the forms the reply
    // reader accepts. With 800 ahead of 300, player 100001 is second.
    EXPECT_EQ(reply, R"({"status":"ok","me":2,"list":[)"
                     R"({"ucode":"100002","name":"TmFtZQ==","plv":"9","prole":"6","prolelv":"1","score":"800"},)"
                     R"({"ucode":"100001","name":"TmFtZQ==","plv":"4","prole":"2","prolelv":"3","score":"300"}]})");
    // An unranked player gets no "me" member at all rather than a zero; the reader turns the
    // absence into 0.
    EXPECT_EQ(devserver::loadRankReply(players, "4", "100003").find("\"me\""), std::string::npos);
    EXPECT_EQ(devserver::loadRankReply(players, "7", ""), R"({"status":"ok","list":[]})");
}

}  // namespace
