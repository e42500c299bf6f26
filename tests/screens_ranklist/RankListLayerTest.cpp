// The ranking page against the in-process development server with prepared player copies: rows
// with the medals of the first three, the own-rank badge, and the messages in the table's place.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "model/Role.h"
#include "screens/RankListLayer.h"
#include "screens/Ranking.h"
#include "server/Server.h"
#include "tests/support/LocalDevServer.h"
#include "tests/support/RankingServerFixture.h"

using namespace engine;

namespace {

constexpr int kLevel = 4;

// The local player 100009 lies beyond the ids that these tests hand to putPlayers, so the badge
// starts out unranked unless a test adds a score or a fault supplies a rank.
class RankListLayerTest : public RankingServerTest {
protected:
    RankListLayerTest() : RankingServerTest("100009") {}

    // Players 100001 … with falling scores on kLevel; role 9 is no role of the game.
    void putPlayers(int count) {
        // Scores fall by 100 from 1000, so the order of the ids is also the order of the ranks: P1
        // has 1000, P2 has 900, P3 has 800. P2 carries the unknown role.
        for (int i = 0; i < count; ++i) {
            const std::string name = "P" + std::to_string(i + 1);
            local->putResult(std::to_string(100001 + i), CommonUtils::base64Encrypt(name.c_str()), kLevel,
                             "3," + std::to_string(1000 - 100 * i) + ",12," + (i == 1 ? "9" : "3") + ",2");
        }
    }
    // The page asks for its rows by itself. The wait lets the reply arrive and the frame after it
    // lets the page settle, so that callers can check the finished page at once. A cached level
    // leaves nothing to wait for.
    RankListLayer* openPage() {
        RankListLayer* page = RankListLayer::create(kLevel);
        if (!page) return nullptr;
        scene()->addChild(page);
        EXPECT_TRUE(testing_support::LocalDevServer::waitForReplies());
        frames(1);
        return page;
    }
    static std::string text(Node* root, const std::string& path) {
        auto* label = dynamic_cast<Label*>(findNodeByPath(root, path));
        return label ? label->getString() : "<none>";
    }
    static std::string localized(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }
    static TableView* table(RankListLayer* page) { return dynamic_cast<TableView*>(findNodeByPath(page, "RankTable")); }
    static Label* message(RankListLayer* page) { return dynamic_cast<Label*>(findNodeByPath(page, "RankMessage")); }

};

TEST_F(RankListLayerTest, RowsCarryMedalsOnTheFirstThreeOnly) {
    putPlayers(5);
    RankListLayer* page = openPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(message(page)->isVisible());
    ASSERT_EQ(table(page)->numberOfCells(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        TableViewCell* cell = table(page)->cellAtIndex(i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(text(cell, "Row/Rank"), std::to_string(i + 1));
        // Comparing the two conditions checks both sides: a medal missing from rows 0 to 2 fails,
        // and so does one on row 3 or 4.
        EXPECT_EQ(findNodeByPath(cell, "Row/Medal") != nullptr, i < 3);
        EXPECT_EQ(text(cell, "Row/Name"), "P" + std::to_string(i + 1));
        EXPECT_EQ(text(cell, "Row/Score"), std::to_string(1000 - 100 * i));
        EXPECT_EQ(text(cell, "Row/PlayerLevel"), "Lv. 12");
    }
    // A row whose role is no role of the game still draws a figure.
    EXPECT_NE(findNodeByPath(table(page)->cellAtIndex(1), "Row/Figure"), nullptr);
    EXPECT_EQ(text(page, "RankBadge/Text"), localized("NotInRanking"));
}

// The figure is centred on its place beside the rank, and a name long enough for two lines keeps
// the name and the levels under it inside the row.
TEST_F(RankListLayerTest, TheFigureIsCentredAndATwoLineNameStaysInsideItsRow) {
    const std::string longName = "A very long player name that wraps";
    local->putResult("100001", CommonUtils::base64Encrypt(longName.c_str()), kLevel, "3,900,12,3,2");
    RankListLayer* page = openPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(table(page)->numberOfCells(), 1);
    Node* row = findNodeByPath(table(page)->cellAtIndex(0), "Row");
    ASSERT_TRUE(row);
    Node* figure = row->getChildByName("Figure");
    // A figure without a size would have its middle on its position whatever its anchor, and the
    // two checks below would prove nothing.
    ASSERT_GT(figure->getContentSize().width, 0);
    EXPECT_FLOAT_EQ(figure->getBoundingBox().getMidX(), figure->getPositionX());
    EXPECT_FLOAT_EQ(figure->getBoundingBox().getMidY(), figure->getPositionY());
    auto* name = dynamic_cast<Label*>(row->getChildByName("Name"));
    ASSERT_TRUE(name);
    // Guards the case itself: if the name fitted on one line, the limits below would hold without
    // testing the wrapped layout.
    ASSERT_GT(name->getContentSize().height, 40) << "two lines";
    // Boxes are in the row's own coordinates with y growing upwards. The name's top is therefore
    // held against the row's height, and the bottom of the role level, under the name, against 0.
    const float top = name->getBoundingBox().getMaxY();
    const float bottom = row->getChildByName("RoleLevel")->getBoundingBox().getMinY();
    EXPECT_LT(top, row->getContentSize().height);
    EXPECT_GT(bottom, 0);
    EXPECT_LT(row->getChildByName("PlayerLevel")->getBoundingBox().getMaxY(), name->getBoundingBox().getMinY());
}

TEST_F(RankListLayerTest, TheLocalRowAddedAfterAWinRanksTheBadge) {
    putPlayers(3);
    bool loaded = false;
    // Fills the cache before the page exists, as addLocalScore needs a loaded level to add to.
    Ranking::getInstance()->loadRank(kLevel, [&loaded](bool ok) { loaded = ok; }, false);
    ASSERT_TRUE(testing_support::LocalDevServer::waitForReplies());
    ASSERT_TRUE(loaded);
    // Between 1000 and 900, so the local row lands at index 1 and the badge reads rank 2.
    Ranking::getInstance()->addLocalScore(950);
    // Drops the request made by the load above; what is counted afterwards is the page's own.
    local->server().clearRequests();

    RankListLayer* page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(local->server().requestCount("loadRank"), 0u);   // the cached level shows at once
    EXPECT_EQ(text(page, "RankBadge/Text"), "Your rank: 2");
    Node* badge = findNodeByPath(page, "RankBadge");
    // The badge is sized from its text plus 60, so it has to be measured again whenever the text
    // changes.
    EXPECT_FLOAT_EQ(badge->getContentSize().width, findNodeByPath(page, "RankBadge/Text")->getContentSize().width + 60);
    EXPECT_EQ(text(table(page)->cellAtIndex(1), "Row/Name"), "You");
}

TEST_F(RankListLayerTest, MessagesTakeTheTablesPlace) {
    // No rows, but the server ranks the player: "LevelNoRank", and the badge still reads the rank.
    local->server().setFault("loadRank", devserver::ReplyFault{.rawMembers = {{"me", "7"}}});
    RankListLayer* page = openPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(message(page)->isVisible());
    EXPECT_EQ(message(page)->getString(), localized("LevelNoRank"));
    EXPECT_EQ(text(page, "RankBadge/Text"), "Your rank: 7");
    page->removeFromParent();

    // The reply before left this level cached as empty. Without the clear, the next page would
    // show that cache and not send the request that is meant to fail.
    Ranking::getInstance()->clear();
    local->server().setFault("loadRank", devserver::ReplyFault{.status = "error"});
    page = openPage();
    EXPECT_EQ(message(page)->getString(), localized("LoadRankFailed"));
    EXPECT_EQ(text(page, "RankBadge/Text"), localized("NotInRanking"));
    page->removeFromParent();

    // The refused reply cached nothing, so no clear is needed here. Without a clock the load fails
    // before sending, and the page tells this apart from a refusal by its own message.
    Server::setServerTime(0);
    page = openPage();
    EXPECT_EQ(message(page)->getString(), localized("NeedServer"));
}

TEST_F(RankListLayerTest, AReplyAfterThePageClosedIsDropped) {
    putPlayers(2);
    // The server takes and counts the request but keeps the reply back until releaseHeld, which
    // leaves time to close the page in between.
    local->server().setFault("loadRank", devserver::ReplyFault{.hold = true});
    RankListLayer* page = RankListLayer::create(kLevel);
    ASSERT_TRUE(page);
    scene()->addChild(page);
    // Polls for up to 200 × 10 ms, or 2 seconds, until the request has reached the server.
    // openPage is no use here, since it waits for the reply, which is being held.
    for (int i = 0; i < 200 && local->server().requestCount("loadRank") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(local->server().requestCount("loadRank"), 1u);
    // The close and the frame after it must come before releaseHeld, so that the reply arrives
    // when the page is gone.
    page->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    frames(1);
    local->server().releaseHeld();
    EXPECT_TRUE(testing_support::LocalDevServer::waitForReplies());
    frames(1);
    // The cache still took the reply.
    EXPECT_EQ(Ranking::getInstance()->getRankList(kLevel).size(), 2u);
}

}  // namespace
