// The development server's invitations: who may accept whose code, the counts "loadInvitee" and
// "getreward" answer, the inviter "loadinfo" names, and the state file keeping them.
#include <gtest/gtest.h>

#include "server/ServerReply.h"
#include "tests/support/Harness.h"
#include "tools/devserver/Endpoints.h"
#include "tools/devserver/StateFile.h"

namespace {

// Drives the development server's endpoints directly through answerRequest, with no network
// between, on a PlayerStore backed by a state file. Three players log in at set-up, and a player's
// uid doubles as the code others enter. ask() reduces a reply to its string members so that whole
// replies can be compared at once, and invitationOf() does the same for the invitation part of
// "loadinfo". Accepting a code raises its owner's count, which "getreward" then pays out.
class DevServerInvitationTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        statePath = writablePath() + "invitations.json";
        store = std::make_unique<devserver::PlayerStore>(statePath);
        coral = loginAs("coral", "Q29yYWw=");   // "Coral"
        // Reef has no nickname, which the cases about naming an inviter depend on.
        reef = loginAs("reef", "");
        kelp = loginAs("kelp", "S2VscA==");
    }

    std::string loginAs(const std::string& account, const std::string& nickname) {
        return store->login("0", account, nickname, "", 1000).uid;
    }

    // Every string member of the reply to one request.
    devserver::Members ask(const std::string& endpoint, const devserver::Members& request) {
        const auto text = devserver::answerRequest(*store, endpoint, request, 1000);
        EXPECT_TRUE(text);
        // A missing reply is reported above and then parsed as empty text, so a failure ends in an
        // empty map instead of a crash.
        const auto reply = ServerReply::parse(text.value_or(""));
        EXPECT_TRUE(reply);
        devserver::Members members;
        if (!reply) return members;
        for (auto it = reply->object().MemberBegin(); it != reply->object().MemberEnd(); ++it) {
            // Members of other types are skipped, so the exact comparisons in the tests speak for
            // string members only.
            if (it->value.IsString()) members[it->name.GetString()] = it->value.GetString();
        }
        return members;
    }

    devserver::Members accept(const std::string& me, const std::string& code) {
        return ask("acceptInvitation", {{"me", me}, {"code", code}, {"lt", "1000"}});
    }

    // The "invitation" element of a player's whole copy.
    devserver::Members invitationOf(const std::string& uid) {
        const auto text = devserver::answerRequest(*store, "loadinfo", {{"uid", uid}, {"lt", "1"}}, 1000);
        const auto reply = ServerReply::parse(text.value_or(""));
        devserver::Members members;
        if (!reply) return members;
        // Expects a known player: the array must be there with at least one element, and its
        // members must all be strings, since no type is tested here.
        const auto& element = reply->object()["invitation"][0];
        for (auto it = element.MemberBegin(); it != element.MemberEnd(); ++it) {
            members[it->name.GetString()] = it->value.GetString();
        }
        return members;
    }

    std::string statePath;
    std::unique_ptr<devserver::PlayerStore> store;
    std::string coral, reef, kelp;
};

using Members = devserver::Members;

TEST_F(DevServerInvitationTest, AcceptingACodeIsRecordedOnceAndCountsForItsOwner) {
    // "num" counts the players who accepted this player's code; "invitee" is "1" once the player
    // has accepted somebody else's.
    EXPECT_EQ(ask("loadInvitee", {{"me", coral}}), (Members{{"status", "ok"}, {"num", "0"}, {"invitee", "0"}}));

    EXPECT_EQ(accept(reef, coral), (Members{{"status", "ok"}, {"me", reef}, {"result", "ok"}, {"inviter", "Q29yYWw="}}));
    // A second code, even another player's, is answered with the first inviter.
    EXPECT_EQ(accept(reef, kelp), (Members{{"status", "ok"}, {"me", reef}, {"result", "did"}, {"inviter", "Q29yYWw="}}));
    // An inviter without a nickname is left out of the reply.
    EXPECT_EQ(accept(kelp, reef), (Members{{"status", "ok"}, {"me", kelp}, {"result", "ok"}}));

    EXPECT_EQ(ask("loadInvitee", {{"me", coral}}), (Members{{"status", "ok"}, {"num", "1"}, {"invitee", "0"}}));
    // Reef stands on both sides: it accepted coral's code, and kelp accepted reef's. Its refused
    // second try added nothing.
    EXPECT_EQ(ask("loadInvitee", {{"me", reef}}), (Members{{"status", "ok"}, {"num", "1"}, {"invitee", "1"}}));
}

TEST_F(DevServerInvitationTest, OwnAndUnknownCodesAreRefusedAndRecordNothing) {
    // A uid with letters is put into the store by hand because numeric ids cannot show that the
    // comparison with one's own code ignores case.
    devserver::PlayerCopy lettered;
    lettered.uid = "Pearl7";
    store->putPlayer(lettered, 1000);
    EXPECT_EQ(accept("Pearl7", "pEARL7")["result"], "self");
    EXPECT_EQ(accept(coral, coral)["result"], "self");
    EXPECT_EQ(accept(coral, "999999")["result"], "no");
    EXPECT_EQ(accept(coral, "")["result"], "no");
    EXPECT_EQ(accept(coral, "999999").count("inviter"), 0u);
    EXPECT_EQ(ask("loadInvitee", {{"me", coral}})["invitee"], "0");
    // Had any refusal above been recorded as an acceptance, this would answer "did".
    EXPECT_EQ(accept(coral, reef)["result"], "ok");   // the refusals left the way open
}

TEST_F(DevServerInvitationTest, GetRewardPaysEachInviteeOnceAndLoadInfoCarriesTheCount) {
    accept(reef, coral);
    accept(kelp, coral);
    // "getreward" pays the difference between accepted and already paid: 2 - 0 = 2, then 2 - 2 =
    // 0, and after shell joins 3 - 2 = 1.
    EXPECT_EQ(ask("getreward", {{"me", coral}, {"lt", "1"}}), (Members{{"status", "ok"}, {"me", coral}, {"num", "2"}}));
    EXPECT_EQ(ask("getreward", {{"me", coral}, {"lt", "1"}})["num"], "0");
    const std::string shell = loginAs("shell", "");
    accept(shell, coral);
    EXPECT_EQ(ask("getreward", {{"me", coral}, {"lt", "1"}})["num"], "1");

    // "loadinfo" gives the total of 3, not the unpaid rest, which is 0 by now.
    EXPECT_EQ(invitationOf(coral), (Members{{"num", "3"}, {"inviter", ""}}));
    EXPECT_EQ(invitationOf(reef), (Members{{"num", "0"}, {"inviter", "Q29yYWw="}}));
    // An inviter without a nickname is named by its id: an invited player's inviter is never empty.
    accept(coral, shell);
    // Coral and shell have now accepted each other's codes; the server allows such a pair.
    EXPECT_EQ(invitationOf(coral)["inviter"], shell);
}

TEST_F(DevServerInvitationTest, AnUnknownPlayerIsRefusedEverywhere) {
    const devserver::Members refused{{"status", "fail"}};
    for (const char* endpoint : {"loadInvitee", "acceptInvitation", "getreward"}) {
        SCOPED_TRACE(endpoint);
        // The whole text is compared, so a refusal must carry the status alone, without echoing
        // "me". One request serves all three endpoints, though only "acceptInvitation" is about a
        // code.
        EXPECT_EQ(devserver::answerRequest(*store, endpoint, {{"me", "424242"}, {"code", coral}}, 1000),
                  devserver::writeJsonObject(refused));
    }
    // The unknown player offered coral's code above, and that must not have counted.
    EXPECT_EQ(ask("loadInvitee", {{"me", coral}})["num"], "0");
}

TEST_F(DevServerInvitationTest, TheStateFileKeepsAcceptedCodesAndPaidCounts) {
    accept(reef, coral);
    ask("getreward", {{"me", coral}, {"lt", "1"}});
    // The first store is still open, so the second can only find what was written at the time of
    // each change, not at shutdown.
    devserver::PlayerStore restarted(statePath);
    std::string error;
    ASSERT_TRUE(restarted.load(&error)) << error;
    EXPECT_EQ(restarted.player(reef)->acceptedCode, coral);
    EXPECT_EQ(restarted.player(coral)->invitationRewarded, 1u);
    // One accepted and one already paid leaves nothing: forgetting the paid count over a restart
    // would pay the reward twice.
    EXPECT_EQ(restarted.collectInvitationRewards(coral), 0u);

    // A state written before invitations existed still reads, with nothing accepted.
    devserver::StateFile older;
    // This text has no "acceptedCode" member, which must read as an empty code and not as an
    // error.
    ASSERT_TRUE(devserver::readStateFile(
        R"({"nextUid": 7, "serial": 1, "players": [{"uid": "5", "passportType": "0", "account": "a",
            "nickname": "", "picture": "", "joinTime": 1, "token": "t", "invitationRewarded": 0,
            "inviter": "", "progress": {}}]})",
        &older, &error)) << error;
    EXPECT_EQ(older.players.at(0).acceptedCode, "");
}

}  // namespace
