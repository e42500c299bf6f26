// The win popup's ranking strip, with the player's own row.
#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"
#include "level/popups/SuccessfulLayer.h"
#include "level/scene/GameScene.h"
#include "screens/RankListLayer.h"
#include "screens/Ranking.h"

using namespace engine;

// Hangs the strip with this popup as its data source, then asks for the level's ranking; the rows
// are read from Ranking whenever the table asks, so the popup keeps no copy.
void SuccessfulLayer::buildRankingStrip() {
    rankStrip = hangRankStrip(contentNode, this);
    rankStrip.more->addTargetWithActionForControlEvents(this, &SuccessfulLayer::moreBtnTouchUpInside,
                                                        Control::EventType::TOUCH_UP_INSIDE);
    rankStrip.message->setVisible(false);
    // The callback uses `this`, so the alive token goes along with it: the popup may be gone by
    // the time the ranking arrives.
    Ranking::getInstance()->loadRank(gameScene->levelIndex, [this](bool ok) { rankingLoaded(ok); }, true, aliveToken());
}

void SuccessfulLayer::rankingLoaded(bool ok) {
    // The player's own row stands in the list even when the server did not rank the player.
    Ranking* ranking = Ranking::getInstance();
    // A rank below 1 counts as not ranked. The score is added before the strip is shown, so the
    // row count already includes it.
    if (ok && ranking->getLocalUserRank(gameScene->levelIndex) < 1) ranking->addLocalScore(gameScene->currentScore);
    showRankStripLoad(rankStrip, gameScene->levelIndex, ok);
}

Size SuccessfulLayer::cellSizeForTable(TableView* table) { return rankStripCellSize(table); }

ssize_t SuccessfulLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(Ranking::getInstance()->getRankList(gameScene->levelIndex).size());
}

TableViewCell* SuccessfulLayer::tableCellAtIndex(TableView* table, ssize_t idx) {
    return rankStripCell(table, idx, gameScene->levelIndex);
}

void SuccessfulLayer::showRankList() {
    Node* scene = getParent();
    // Without a parent there is no scene to put the page on.
    if (!scene) return;
    if (RankListLayer* page = RankListLayer::create(gameScene->levelIndex)) scene->addChild(page);
}
