// The win popup's ranking strip against the in-process development server: the rows, the
// player's own row, and the messages in place of the table.
#include <gtest/gtest.h>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/ui/TableView.h"
#include "screens/RankListLayer.h"
#include "screens/Ranking.h"
#include "server/Server.h"
#include "tests/level_win/WinPopupFixture.h"
#include "tests/support/LocalDevServer.h"

using namespace engine;

namespace {

// Each test starts with two other players stored for level index 4, with 900 and 100 points, and
// none for the player, whose ID is 100002. A win of 250 therefore falls between them.
class WinRankingStripTest : public WinPopupTest {
protected:
    void SetUp() override {
        WinPopupTest::SetUp();
        local = std::make_unique<testing_support::LocalDevServer>();
        ASSERT_TRUE(local->started());
        // The strip sends its request only with a server time set; one test below puts it back to
        // 0 to see the other path.
        Server::setServerTime(1800000000);
        Server::setIDCode("100002");
        // Names are stored in Base64. The second number of the result is the score shown in the
        // table, here 900.
        local->putResult("100001", CommonUtils::base64Encrypt("Ann"), 4, "3,900,12,3,2");
        // An empty name makes the row read "Guest" and the ID.
        local->putResult("100003", "", 4, "1,100,3,1,1");
    }
    void TearDown() override {
        local.reset();
        WinPopupTest::TearDown();
    }

    // The popup of a win of level index 4 once its ranking has come back.
    SuccessfulLayer* winAndLoad(int score) {
        SuccessfulLayer* popup = win(4, score);
        // The table is filled by the reply, so reading the rows before this wait would find none.
        EXPECT_TRUE(local->waitForReplies());
        return popup;
    }
    // Each row in the table as "rank name score".
    std::vector<std::string> tableRows(SuccessfulLayer* popup) const {
        std::vector<std::string> rows;
        auto* table = dynamic_cast<TableView*>(findNodeByPath(popup, "//RankTable"));
        // A missing table gives no rows, the same result as an empty one.
        if (!table) return rows;
        for (ssize_t i = 0; i < table->numberOfCells(); ++i) {
            TableViewCell* cell = table->cellAtIndex(i);
            // An index without a cell at the moment is skipped, so the list holds only the rows
            // the table has built.
            if (!cell) continue;
            rows.push_back(labelText(cell, "Box/Rank") + " " + labelText(cell, "Box/Name") + " " +
                           labelText(cell, "Box/Score"));
        }
        return rows;
    }
    std::string message(SuccessfulLayer* popup) const {
        Node* label = findNodeByPath(popup, "//RankMessage");
        // A hidden label counts as no message, even if it still carries a text.
        return label && label->isVisible() ? labelText(popup, "//RankMessage") : "";
    }

    std::unique_ptr<testing_support::LocalDevServer> local;
};

TEST_F(WinRankingStripTest, RowsComeBestFirstWithThePlayersOwnRowReadingYou) {
    // The server already holds 500 for the player, and the win below brings only 250: the row
    // keeps 500, and "You" takes the place of the stored name.
    local->putResult("100002", CommonUtils::base64Encrypt("Bo"), 4, "2,500,8,5,1");
    SuccessfulLayer* popup = winAndLoad(250);
    ASSERT_TRUE(popup);
    EXPECT_EQ(tableRows(popup), (std::vector<std::string>{"1 Ann 900", "2 You 500", "3 Guest 100003 100"}));
    EXPECT_EQ(message(popup), "");
}

TEST_F(WinRankingStripTest, AnUnrankedPlayerIsInsertedAtTheirPlaceByScore) {
    SuccessfulLayer* popup = winAndLoad(250);
    ASSERT_TRUE(popup);
    // 250 lies between 900 and 100, so the player takes rank 2 and the guest moves from 2 to 3.
    EXPECT_EQ(tableRows(popup), (std::vector<std::string>{"1 Ann 900", "2 You 250", "3 Guest 100003 100"}));
    EXPECT_EQ(Ranking::getInstance()->getLocalUserRank(4), 2);
}

TEST_F(WinRankingStripTest, ARoleOutsideTheSixDrawsTheDefaultFigure) {
    // The last two numbers, 9 and −4, are the ones out of range, one on either side.
    local->putResult("100003", "", 4, "1,100,3,9,-4");
    SuccessfulLayer* popup = winAndLoad(250);
    ASSERT_TRUE(popup);
    auto* table = dynamic_cast<TableView*>(findNodeByPath(popup, "//RankTable"));
    // The guest is the third row, after the 900 and the player's inserted 250, hence index 2.
    ASSERT_TRUE(table && table->cellAtIndex(2));
    Node* figure = findNodeByPath(table->cellAtIndex(2), "Box/Figure");
    ASSERT_TRUE(figure);
    // The figure is recognised by its size, which is that of the default one.
    EXPECT_EQ(figure->getContentSize(), Size(73, 90));
}

TEST_F(WinRankingStripTest, AnEmptyRankingThatCountsThePlayerShowsLevelNoRank) {
    // The reply counts the player but lists nobody, so there is no row to draw and the message
    // takes the table's place.
    local->server().setFault("loadRank", {.rawMembers = {{"me", "1"}, {"list", "[]"}}});
    SuccessfulLayer* popup = winAndLoad(250);
    ASSERT_TRUE(popup);
    EXPECT_EQ(message(popup), "No one has a score on this level yet");
    EXPECT_TRUE(tableRows(popup).empty());
}

TEST_F(WinRankingStripTest, WithoutAServerClockNeedServerShowsInsideInit) {
    Server::setServerTime(0);
    // The popup is built with win() directly: no request goes out, so there is no reply to wait
    // for and the message must already be there.
    SuccessfulLayer* popup = win(4, 250);
    ASSERT_TRUE(popup);
    EXPECT_EQ(message(popup), LocalLanguage::getInstance()->localizedString("NeedServer"));
    EXPECT_EQ(local->server().requestCount("loadRank"), 0u);
}

TEST_F(WinRankingStripTest, ARefusedReplyShowsLoadRankFailed) {
    // The server answers, but with a refusal; this is a different message from the one for an
    // empty list.
    local->server().setFault("loadRank", {.status = "fail"});
    SuccessfulLayer* popup = winAndLoad(250);
    ASSERT_TRUE(popup);
    EXPECT_EQ(message(popup), "The ranking could not be loaded");
}

TEST_F(WinRankingStripTest, ACachedLevelFillsTheTableInsideInitWithoutARequest) {
    // Level index 4 now holds 150 points. The 120 played below does not beat them, so the win does
    // not clear the cached ranking.
    storePassed(5);
    Ranking::getInstance()->loadRank(4, nullptr, false);
    ASSERT_TRUE(local->waitForReplies());
    // The request that filled the cache is forgotten, so the count at the end covers the popup
    // alone.
    local->server().clearRequests();
    // No better score: the cache stays.
    SuccessfulLayer* popup = win(4, 120);
    ASSERT_TRUE(popup);
    // The player's row carries the 120 of this play, not the stored 150.
    EXPECT_EQ(tableRows(popup), (std::vector<std::string>{"1 Ann 900", "2 You 120", "3 Guest 100003 100"}));
    EXPECT_EQ(local->server().requestCount("loadRank"), 0u);
}

TEST_F(WinRankingStripTest, RankMoreOpensTheWholeRankingOverTheLevel) {
    SuccessfulLayer* popup = winAndLoad(250);
    ASSERT_TRUE(popup);
    press(popup, "//RankMore");
    RankListLayer* page = child<RankListLayer>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->levelIndex, 4);
    EXPECT_EQ(labelText(page, "RankBadge/Text"), "Your rank: 2");
    // The whole ranking is laid over the popup and does not replace it.
    EXPECT_TRUE(child<SuccessfulLayer>());
}

}  // namespace
