// Reading a "loadRank" reply into rows: the names, "me" in both forms, and the damaged replies.
#include <gtest/gtest.h>

#include "common/CommonUtils.h"
#include "screens/RankReply.h"
#include "server/ServerReply.h"

namespace {

// The row with ucode "123" is the local player's own and reads "You" whatever name it carries. The
// closing false keeps a space between the guest name and the id, as in "Guest 77"; true joins
// them.
const RankNaming kEnglish{"123", "You", "Guest", false};

// A text that is no valid reply fails the running test here. Without that check the nullopt it
// returns would look like a reply that readRankReply rejected.
std::optional<RankReply> read(const std::string& json, const RankNaming& naming = kEnglish) {
    const std::optional<ServerReply> reply = ServerReply::parse(json);
    EXPECT_TRUE(reply) << json;
    return reply ? readRankReply(reply->object(), naming) : std::nullopt;
}

// The numbers are quoted because a row takes them as decimal text. They come out in another order:
// plv 7, prole 3, prolelv 2 and score 900 become {name, 3, 2, 7, 900}.
std::string row(const std::string& ucode, const std::string& name, const std::string& score) {
    return R"({"ucode":")" + ucode + R"(","name":")" + name + R"(","plv":"7","prole":"3","prolelv":"2","score":")" +
           score + R"("})";
}

TEST(RankReplyTest, RowsKeepTheReplyOrderAndNameTheirPlayers) {
    const std::string ann = CommonUtils::base64Encrypt("Ann");
    // The bare string in the list is passed over without rejecting the reply. The last row has
    // neither ucode nor name and gets an empty name, not the guest name.
    const auto reply = read(R"({"status":"ok","me":2,"list":[)" + row("55", ann, "900") + "," + row("123", ann, "500") +
                            "," + row("77", "", "400") + R"(,"skipped",{"plv":"1","prole":"1","prolelv":"1","score":"3"}]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->me, 2);
    EXPECT_EQ(reply->rows, (std::vector<RankInfo>{{"Ann", 3, 2, 7, 900},
                                                  {"You", 3, 2, 7, 500},
                                                  {"Guest 77", 3, 2, 7, 400},
                                                  {"", 1, 1, 1, 3}}));
}

TEST(RankReplyTest, AGuestWithoutANameReadsTheGuestNameAndItsId) {
    // With an empty own id, "123" no longer matches the local player, so the row falls through to
    // the guest name.
    EXPECT_EQ(read(R"({"list":[)" + row("123", "", "1") + "]}", {"", "You", "Guest", false})->rows.at(0).name,
              "Guest 123");
    EXPECT_EQ(read(R"({"list":[)" + row("123", "", "1") + "]}", {"", "You", "Guest", true})->rows.at(0).name,
              "Guest123");
    EXPECT_EQ(read(R"({"list":[)" + row("", "", "1") + "]}")->rows.at(0).name, "Guest");
}

TEST(RankReplyTest, MeCountsAsAnIntegerOrADecimalTextAndAnythingElseAsAbsent) {
    for (const auto& [me, rank] : std::vector<std::pair<std::string, int>>{
             {"4", 4}, {"\"4\"", 4}, {"\"x\"", 0}, {"true", 0}, {"4.5", 0}, {"null", 0}}) {
        EXPECT_EQ(read(R"({"me":)" + me + R"(,"list":[]})")->me, rank) << me;
    }
    EXPECT_EQ(read(R"({"list":[]})")->me, 0);
}

TEST(RankReplyTest, ARowWithoutADecimalNumberRejectsTheWholeReply) {
    // A good row precedes each damaged one, so a reader that kept the rows before the damage would
    // fail. The damage is in turn a missing score, a trailing letter, a bare number, an empty text
    // and a value above the int limit of 2147483647.
    for (const char* damaged :
         {R"({"plv":"7","prole":"3","prolelv":"2"})", R"({"plv":"7","prole":"3","prolelv":"2","score":"5x"})",
          R"({"plv":7,"prole":"3","prolelv":"2","score":"5"})", R"({"plv":"7","prole":"","prolelv":"2","score":"5"})",
          R"({"plv":"7","prole":"3","prolelv":"99999999999","score":"5"})"}) {
        EXPECT_FALSE(read(R"({"list":[)" + row("1", "", "9") + "," + std::string(damaged) + "]}")) << damaged;
    }
}

// Unlike a damaged row, this still gives a reply, so the caller sees a ranking without rows and
// not a failure.
TEST(RankReplyTest, AMissingOrOddListIsAnEmptyRanking) {
    EXPECT_TRUE(read(R"({"status":"ok"})")->rows.empty());
    EXPECT_TRUE(read(R"({"list":{"a":1}})")->rows.empty());
}

}  // namespace
