// The win popup's ranking strip: hung below the panel, a header with "RankMore", and a
// horizontal table of the level's ranking with the player's own row, or a message in its place.
#include <algorithm>

#include "common/AdUtils.h"
#include "common/LocalLanguage.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "level/GameScene.h"
#include "level/HudLabels.h"
#include "level/SuccessfulLayer.h"
#include "model/Role.h"
#include "screens/Ranking.h"
#include "server/Server.h"

using namespace engine;

namespace {

constexpr float kWidth = PopupLayer::kContentWidth;
constexpr float kStripHeight = 205;
constexpr float kStripGap = 10;
constexpr float kHeaderHeight = 45;
constexpr float kCellHeight = SuccessfulLayer::kRankCellHeight;
// What the header and one cell leave of the strip's height, split evenly above and below the cell.
// The same value also insets the header picture and the table from the sides, pads the "RankMore"
// title, and sets the gap between boxes through cellSizeForTable.
constexpr float kMargin = (kStripHeight - kHeaderHeight - kCellHeight) / 2;
// Only the patch 2 wide and 1 high inside the picture stretches both ways, so the corners keep
// their size when the strip is enlarged.
const Rect kStripCapInsets(9, 50, 2, 1);
const Rect kBoxCapInsets(9, 9, 2, 2);
constexpr float kHeaderFontSize = 24;
constexpr float kMessageFontSize = 30;
constexpr float kRankFontSize = 24;
constexpr float kRowFontSize = 20;
// Taken off the box width in total; as the name is centred, 15 stay free on each side.
constexpr float kNameInset = 30;
// Each text of a cell stands this much closer to the one above than touching.
constexpr float kTextOverlap = 3;

std::string localizedString(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }

// A server's role number outside the six roles draws the default figure.
RoleType figureRole(int roleType) { return roleType >= DefaultRole && roleType <= TimeRole ? static_cast<RoleType>(roleType) : DefaultRole; }

// The box of one row: its rank, the player's figure, name and score, from the top down.
Node* rankBox(const RankInfo& row, ssize_t idx) {
    auto* box = Scale9Sprite::createWithSpriteFrameName("window-start-rank-box.png", kBoxCapInsets);
    const Size size(SuccessfulLayer::kRankBoxWidth, kCellHeight);
    box->setPreferredSize(size);
    // The box lies at the cell's origin, so it has to grow from its lower left corner to cover the
    // cell.
    box->setAnchorPoint(Vec2::ZERO);

    // Rows are indexed from 0 and ranks shown from 1: index 0 is labelled "1".
    Label* rank = hud_labels::text(std::to_string(idx + 1), FontRegular, kRankFontSize);
    rank->setPosition(size.width * 0.18f, size.height * 0.8f);
    rank->setName("Rank");
    box->addChild(rank);

    // A negative level is raised to 0 before the cast; as unsigned, -1 would become a huge level.
    Node* figure = Role::getRoleSprite(figureRole(row.roleType), static_cast<unsigned>(std::max(row.roleLevel, 0)), Small);
    figure->setPosition(size.width / 2, size.height - figure->getContentSize().height / 2);
    figure->setName("Figure");
    box->addChild(figure);
    // Holds the lower edge of the last item placed, from which the next one is hung.
    float above = figure->getPositionY() - figure->getContentSize().height / 2;

    // Names come from other players: shown as they are, wrapped anywhere to fit.
    Label* name = hud_labels::text(row.name, FontRegular, kRowFontSize);
    name->setLineBreakWithoutSpace(true);
    name->setHorizontalAlignment(TextHAlignment::CENTER);
    // The width must be set before the height is read below, because wrapping decides how many
    // lines the name takes.
    name->setWidth(size.width - kNameInset);
    // With the figure's edge at 60 and a name 24 high, the centre comes to 60 - 12 + 3 = 51 and
    // the lower edge to 39, where the score continues. A name of two lines therefore pushes the
    // score down.
    name->setPosition(size.width / 2, above - name->getContentSize().height / 2 + kTextOverlap);
    name->setName("Name");
    box->addChild(name);
    above = name->getPositionY() - name->getContentSize().height / 2;

    Label* score = hud_labels::text(std::to_string(row.score), FontRegular, kRowFontSize);
    score->setPosition(size.width / 2, above - score->getContentSize().height / 2 + kTextOverlap);
    score->setName("Score");
    box->addChild(score);
    return box;
}

}  // namespace

void SuccessfulLayer::buildRankingStrip() {
    auto* strip = Scale9Sprite::createWithSpriteFrameName("window-start-rank-bg.png", kStripCapInsets);
    strip->setPreferredSize(Size(kWidth, kStripHeight));
    strip->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    // The strip hangs by its top edge 10 below the content's origin and so reaches down to -215.
    strip->setPosition(kWidth / 2, -kStripGap);
    strip->setName("RankStrip");
    contentNode->addChild(strip);
    // The popup has grown downwards by strip and gap, so half of that, plus half the banner's
    // height, lifts it back to the middle of the space left. A banner of 50 gives (50 + 205 + 10)
    // / 2 = 132.5. The shift adds to the present position, so a second call would lift the content
    // again.
    contentNode->setPositionY(contentNode->getPositionY() + (AdUtils::bannerHeight() + kStripHeight + kStripGap) / 2);

    const float headerY = kStripHeight - kHeaderHeight / 2;
    auto* picture = Sprite::createWithSpriteFrameName("window-start-rank-pic.png");
    picture->setPosition(kMargin + picture->getContentSize().width / 2, headerY);
    strip->addChild(picture);
    Label* title = hud_labels::text(localizedString("Ranking"), FontRegular, kHeaderFontSize);
    title->setAnchorPoint(Vec2(0, 0.5f));
    title->setPosition(picture->getPositionX() + picture->getContentSize().width / 2, headerY);
    strip->addChild(title);

    Label* moreTitle = hud_labels::text(localizedString("RankMore"), FontRegular, kHeaderFontSize);
    // The button takes its width from the translated title. Its right edge stays on the strip's
    // edge, so a longer text widens it to the left.
    const Size moreSize(moreTitle->getContentSize().width + 2 * kMargin, kHeaderHeight);
    auto* more = ControlButton::create();
    more->setPreferredSize(moreSize);
    moreTitle->setPosition(moreSize.width / 2, moreSize.height / 2);
    more->addChild(moreTitle);
    more->setPosition(kWidth - moreSize.width / 2, headerY);
    more->addTargetWithActionForControlEvents(this, &SuccessfulLayer::moreBtnTouchUpInside, Control::EventType::TOUCH_UP_INSIDE);
    more->setName("RankMore");
    strip->addChild(more);

    // Both exist before the load: a cached level or a missing server clock answers at once.
    const Size tableSize(kWidth - 2 * kMargin, kCellHeight);
    rankTable = TableView::create(this, tableSize);
    rankTable->setDirection(ScrollView::Direction::HORIZONTAL);
    rankTable->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    rankTable->setPosition(kMargin, kMargin);
    rankTable->setName("RankTable");
    strip->addChild(rankTable);
    // Covers the same area as the table and stays hidden until rankingLoaded has something to say
    // in the table's place.
    rankMessage = Label::createWithSystemFont("", CommonUtils::getSystemFont(false, FontRegular), kMessageFontSize, tableSize,
                                              TextHAlignment::CENTER, TextVAlignment::CENTER);
    rankMessage->setTextColor(Color4B::WHITE);
    rankMessage->setPosition(kMargin + tableSize.width / 2, kMargin + tableSize.height / 2);
    rankMessage->setVisible(false);
    rankMessage->setName("RankMessage");
    strip->addChild(rankMessage);

    Ranking::getInstance()->loadRank(gameScene->levelIndex, [this](bool ok) { rankingLoaded(ok); }, true, aliveToken());
}

// Ends in one of three ways: a message about the failed load, a message that the level has no
// ranking, or the filled table.
void SuccessfulLayer::rankingLoaded(bool ok) {
    Ranking* ranking = Ranking::getInstance();
    const int levelIndex = gameScene->levelIndex;
    if (!ok) {
        // A server time below 1 means that no server clock is known, which gets its own text;
        // other failures share the general one.
        rankMessage->setString(localizedString(Server::getServerTime() < 1 ? "NeedServer" : "LoadRankFailed"));
        rankMessage->setVisible(true);
        return;
    }
    // A rank below 1 means the player is not in the list yet. The score is added before the test
    // for an empty list, so a row it brings in is already counted there.
    if (ranking->getLocalUserRank(levelIndex) < 1) ranking->addLocalScore(gameScene->currentScore);
    if (ranking->getRankList(levelIndex).empty()) {
        rankMessage->setString(localizedString("LevelNoRank"));
        rankMessage->setVisible(true);
        return;
    }
    rankMessage->setVisible(false);
    rankTable->reloadData();
}

Size SuccessfulLayer::cellSizeForTable(TableView* table) {
    // The table's own x, which is kMargin, is added as the gap after each box. Moving the table
    // sideways would change the spacing too.
    return Size((table ? table->getPositionX() : 0) + kRankBoxWidth, kCellHeight);
}

ssize_t SuccessfulLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(Ranking::getInstance()->getRankList(gameScene->levelIndex).size());
}

TableViewCell* SuccessfulLayer::tableCellAtIndex(TableView* table, ssize_t idx) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A reused cell still carries the box of its former row, which would otherwise show beneath
    // the new one.
    cell->removeAllChildren();
    const std::vector<RankInfo> rows = Ranking::getInstance()->getRankList(gameScene->levelIndex);
    // The list is fetched anew for each cell, so an index from an earlier, longer list is
    // possible; it gets an empty cell. The sign is tested before the cast, which would turn -1
    // into a huge index.
    if (idx < 0 || static_cast<size_t>(idx) >= rows.size()) return cell;
    Node* box = rankBox(rows[static_cast<size_t>(idx)], idx);
    box->setName("Box");
    cell->addChild(box);
    return cell;
}
