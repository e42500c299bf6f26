/*
 * Lays out a level's ranking page and feeds its table from the Ranking singleton. init builds the
 * badge, the table and a loading message, then asks Ranking for the level; rankingLoaded replaces
 * the message with rows or with the reason why there are none. The table asks for its row count
 * and cells through the data source methods, which read the list anew from Ranking, so the page
 * keeps no copy of the rows.
 */
#include "screens/RankListLayer.h"

#include <algorithm>
#include <vector>

#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "level/scene/HudLabels.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "model/Role.h"
#include "screens/RankStrip.h"
#include "screens/Ranking.h"
#include "server/Server.h"

using namespace engine;

namespace {

constexpr float kLineBelowBar = 45;
constexpr float kBadgeHeight = 50;
constexpr float kBadgePadding = 60;
const Rect kBadgeCapInsets(29, 24, 2, 2);
const Rect kRowCapInsets(19, 19, 2, 2);
constexpr float kBadgeFontSize = 30;
constexpr float kMessageFontSize = 36;
constexpr float kRowInset = 40;
constexpr float kRowBackgroundHeight = 100;
const Vec2 kRankAt(55, 50);
constexpr float kFigureFromRank = 115;
constexpr int kMedals = 3;
constexpr float kRankFontSize = 24;
constexpr float kNameFontSize = 20;
constexpr float kNameWidth = 240;
// The room kept above and below the name block, and between the name and the levels.
constexpr float kBlockMargin = 6, kNameGap = 5;
constexpr float kLevelFontSize = 16;
constexpr float kScoreFontSize = 36;
constexpr float kScoreFromRight = 30;

LocalLanguage* texts() { return LocalLanguage::getInstance(); }


// A label placed by its upper left corner, so that texts can be stacked downwards from a known top
// edge.
Label* topLeftText(const std::string& text, float size, float x, float top) {
    Label* label = hud_labels::text(text, FontRegular, size);
    label->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    label->setPosition(x, top);
    return label;
}

}  // namespace

// The index goes in before init, because init already requests that level's ranking. A page whose
// init fails is deleted directly, as it has not been handed to the autorelease pool yet.
RankListLayer* RankListLayer::create(int levelIndex) {
    auto* page = new RankListLayer();
    page->levelIndex = levelIndex;
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool RankListLayer::init() {
    if (!FullScreenLayer::init(texts()->localizedString("Ranking"))) return false;
    const Size size = getContentSize();
    const float lineY = size.height - kTitleBarHeight - titleBarTopMargin() - kLineBelowBar;
    auto* line = Sprite::createWithSpriteFrameName("window-rank-line.png");
    line->setPosition(size.width / 2, lineY);
    addChild(line);

    badge = Scale9Sprite::createWithSpriteFrameName("window-rank-lable.png", kBadgeCapInsets);
    badge->setPosition(size.width / 2, lineY);
    badge->setName("RankBadge");
    addChild(badge);
    badgeText = hud_labels::text("", FontRegular, kBadgeFontSize);
    badgeText->setName("Text");
    badge->addChild(badgeText);
    // Stands until rankingLoaded finds a rank of 1 or more. The call also gives the badge its
    // first size and centres the label in it.
    setBadgeText(texts()->localizedString("NotInRanking"));

    const float bottom = static_cast<float>(AdUtils::bannerHeight()) + CommonUtils::designMarginBottom();
    // Banner and bottom margin cancel out at the upper edge: bottom plus this height is lineY - 45
    // + 5, so the table starts 40 below the line on every device.
    const Size tableSize(size.width, lineY - kLineBelowBar - bottom + 5);
    table = TableView::create(this, tableSize);
    // Puts index 0, the first rank, at the top.
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->setPosition(0, bottom);
    table->setName("RankTable");
    addChild(table);

    message = Label::createWithSystemFont(texts()->localizedString("Loading"), CommonUtils::getSystemFont(false, FontRegular),
                                          kMessageFontSize, Size(tableSize.width, 0), TextHAlignment::CENTER);
    message->setTextColor(Color4B::WHITE);
    message->setPosition(tableSize.width / 2, bottom + tableSize.height / 2);
    message->setName("RankMessage");
    addChild(message);

    // Comes last because rankingLoaded uses the message, the table and the badge, which must exist
    // even if the callback runs before loadRank returns. The lambda captures a bare this, which
    // keeps nothing alive; aliveToken is passed along with it.
    Ranking::getInstance()->loadRank(levelIndex, [this](bool ok) { rankingLoaded(ok); }, true, aliveToken());
    return true;
}

// A failed load changes only the message: the badge keeps its text and the table is not reloaded.
void RankListLayer::rankingLoaded(bool ok) {
    Ranking* ranking = Ranking::getInstance();
    if (!ok) {
        message->setString(texts()->localizedString(Server::getServerTime() < 1 ? "NeedServer" : "LoadRankFailed"));
        message->setVisible(true);
        return;
    }
    if (ranking->getRankList(levelIndex).empty()) {
        message->setString(texts()->localizedString("LevelNoRank"));
        message->setVisible(true);
    } else {
        message->setVisible(false);
        table->reloadData();
    }
    // Reached with an empty list too, since the player's own rank is asked for separately from the
    // rows. A rank below 1 leaves the badge as it was.
    const int rank = ranking->getLocalUserRank(levelIndex);
    if (rank >= 1) setBadgeText(texts()->localizedFormat("YourRank", {int64_t{rank}}));
}

// The text is set first and measured afterwards, as the badge's size follows from it: a text 200
// wide gives a badge of 260 by 50 with the label's centre at (130, 25).
void RankListLayer::setBadgeText(const std::string& text) {
    badgeText->setString(text);
    const Size size(badgeText->getContentSize().width + kBadgePadding, kBadgeHeight);
    badge->setPreferredSize(size);
    badgeText->setPosition(size.width / 2, size.height / 2);
}

// The height of 110 exceeds the row background's 100, which leaves 5 above and 5 below it and so
// 10 between neighbouring rows.
Size RankListLayer::cellSizeForTable(TableView*) { return Size(getContentSize().width - kRowInset, kRowHeight); }

ssize_t RankListLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(Ranking::getInstance()->getRankList(levelIndex).size());
}

TableViewCell* RankListLayer::tableCellAtIndex(TableView* view, ssize_t idx) {
    TableViewCell* cell = view->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A reused cell still carries the row it showed before. Emptying it here also means that an
    // index outside the list yields a blank cell.
    cell->removeAllChildren();
    // A local copy; the reference `row` points into it and is valid until the method returns.
    const std::vector<RankInfo> rows = Ranking::getInstance()->getRankList(levelIndex);
    if (idx < 0 || static_cast<size_t>(idx) >= rows.size()) return cell;
    const RankInfo& row = rows[static_cast<size_t>(idx)];

    const Size rowSize = cellSizeForTable(view);
    auto* background = Scale9Sprite::createWithSpriteFrameName("window-activity-bg.png", kRowCapInsets);
    background->setPreferredSize(Size(rowSize.width, kRowBackgroundHeight));
    // Centred on the view, not on the cell: the row is 40 narrower than the view, so 20 stays free
    // at each side.
    background->setPosition(view->getViewSize().width / 2, kRowHeight / 2);
    background->setName("Row");
    cell->addChild(background);

    // Indexes 0 to 2 take the pictures numbered 1 to 3. The rank number is added afterwards at the
    // same point, so it is drawn over the medal.
    if (idx < kMedals) {
        Sprite* medal = Sprite::createWithSpriteFrameName("window-rank-" + std::to_string(idx + 1) + ".png");
        medal->setPosition(kRankAt);
        medal->setName("Medal");
        background->addChild(medal);
    }
    Label* rank = hud_labels::text(std::to_string(idx + 1), FontRegular, kRankFontSize);
    rank->setPosition(kRankAt);
    rank->setName("Rank");
    background->addChild(rank);

    // Raised to 0 before the cast, because a negative level would turn into a huge unsigned
    // number.
    Node* figure = Role::getRoleSprite(rankFigureRole(row.roleType), static_cast<unsigned>(std::max(row.roleLevel, 0)), Small);
    // The name is placed from the figure's position and size, so an empty node stands in when
    // there is no figure: with size zero the name starts at x = 55 + 115 + 10 = 180.
    if (!figure) figure = Node::create();
    figure->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    figure->setPosition(kRankAt.x + kFigureFromRank, kRankAt.y);
    figure->setName("Figure");
    background->addChild(figure);
    const Size figureSize = figure->getContentSize();

    // Names come from other players: shown as they are (never as a format), wrapped anywhere.
    Label* name = topLeftText(row.name, kNameFontSize, figure->getPositionX() + figureSize.width / 2 + 10,
                              figure->getPositionY() + figureSize.height / 2 - 5);
    name->setLineBreakWithoutSpace(true);
    name->setWidth(kNameWidth);
    name->setName("Name");
    background->addChild(name);
    // Both level texts get a top of 0 for now; their real place depends on the heights of all
    // three labels.
    Label* level = topLeftText(texts()->localizedFormat("PlayerLevel", {int64_t{row.level}}), kLevelFontSize,
                               name->getPositionX(), 0);
    level->setName("PlayerLevel");
    background->addChild(level);
    Label* roleLevel = topLeftText(texts()->localizedFormat("RoleLevel", {int64_t{row.roleLevel}}), kLevelFontSize,
                                   level->getPositionX(), 0);
    roleLevel->setName("RoleLevel");
    background->addChild(roleLevel);
    // The name and the two levels stand as one block inside the row; a name of two lines is drawn
    // smaller when the block would reach the row's edges.
    const float levelsHeight = level->getContentSize().height + roleLevel->getContentSize().height + kNameGap;
    // With two level texts 20 high, levelsHeight is 45 and the name gets 100 - 12 - 45 = 43. A
    // name 50 high is scaled by 0.86, the block becomes 88 high, and its top lies at 50 + 44 = 94,
    // which leaves the margin of 6 above and below.
    const float nameRoom = kRowBackgroundHeight - 2 * kBlockMargin - levelsHeight;
    const float nameHeight = name->getContentSize().height;
    if (nameHeight > nameRoom) name->setScale(nameRoom / nameHeight);
    // getContentSize leaves out the label's own scale, so the name's height is multiplied by it
    // here and again for the level's position.
    const float blockTop = kRowBackgroundHeight / 2 + (nameHeight * name->getScale() + levelsHeight) / 2;
    name->setPositionY(blockTop);
    level->setPositionY(blockTop - nameHeight * name->getScale() - kNameGap);
    roleLevel->setPositionY(level->getPositionY() - level->getContentSize().height);

    Label* score = hud_labels::text(std::to_string(row.score), FontRegular, kScoreFontSize);
    // Anchored at its right edge, so longer scores grow to the left and the last digits line up
    // from row to row.
    score->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    score->setPosition(rowSize.width - kScoreFromRight, kRankAt.y);
    score->setName("Score");
    background->addChild(score);
    return cell;
}
