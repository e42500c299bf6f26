/*
 * Builds a strip of ranking boxes below a popup's content and fills it from the Ranking singleton.
 * hangRankStrip creates the parts and returns them; showRankStripLoad puts the outcome of a load
 * on them, and rankStripCellSize and rankStripCell provide what the table's data source has to
 * answer. Nothing is stored here between calls, so the caller keeps the returned parts and the
 * level index.
 */
#include "screens/RankStrip.h"

#include <algorithm>
#include <vector>

#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "level/scene/HudLabels.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "model/Role.h"
#include "screens/Ranking.h"
#include "server/Server.h"

using namespace engine;

namespace {

constexpr float kWidth = 728;
constexpr float kHeaderHeight = 45;
// What header and cells leave of the strip's height, halved: one half lies below the cells, the
// other between cells and header. The same value serves as the side margin.
constexpr float kMargin = (kRankStripHeight - kHeaderHeight - kRankStripCellHeight) / 2;
const Rect kStripCapInsets(9, 50, 2, 1);
const Rect kBoxCapInsets(9, 9, 2, 2);
constexpr float kHeaderFontSize = 24;
constexpr float kMessageFontSize = 30;
constexpr float kRankFontSize = 24;
constexpr float kRowFontSize = 20;
constexpr float kNameInset = 30;
// Each text of a box stands this much closer to the one above than touching.
constexpr float kTextOverlap = 3;

std::string localizedString(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }


// The box of one row: its rank, the player's figure, name and score, from the top down.
Node* rankBox(const RankInfo& row, ssize_t idx) {
    auto* box = Scale9Sprite::createWithSpriteFrameName("window-start-rank-box.png", kBoxCapInsets);
    const Size size(kRankStripBoxWidth, kRankStripCellHeight);
    box->setPreferredSize(size);
    // No position is set on the box, so this anchor puts its lower left corner at the cell's
    // origin.
    box->setAnchorPoint(Vec2::ZERO);

    Label* rank = hud_labels::text(std::to_string(idx + 1), FontRegular, kRankFontSize);
    rank->setPosition(size.width * 0.18f, size.height * 0.8f);
    rank->setName("Rank");
    box->addChild(rank);

    Node* figure = Role::getRoleSprite(rankFigureRole(row.roleType), static_cast<unsigned>(std::max(row.roleLevel, 0)), Small);
    if (!figure) figure = Node::create();
    figure->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The figure's upper edge meets the top of the box whatever its height.
    figure->setPosition(size.width / 2, size.height - figure->getContentSize().height / 2);
    figure->setName("Figure");
    box->addChild(figure);
    // Holds the lower edge of the part placed last. Name and score hang from it in turn, so a
    // taller figure or a wrapped name pushes the rest down.
    float above = figure->getPositionY() - figure->getContentSize().height / 2;

    // Names come from other players: shown as they are, wrapped anywhere to fit.
    Label* name = hud_labels::text(row.name, FontRegular, kRowFontSize);
    name->setLineBreakWithoutSpace(true);
    name->setHorizontalAlignment(TextHAlignment::CENTER);
    name->setWidth(size.width - kNameInset);
    // The width must be set before the height is read, as wrapping decides the height. With
    // `above` at 80 and a name 24 high, the centre lies at 80 - 12 + 3 = 71 and the next `above`
    // is 59.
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

// readRankReply accepts any int as a role, so the range is checked before the cast. A role
// numbered above TimeRole shows as DefaultRole until the upper bound here is moved.
RoleType rankFigureRole(int roleType) {
    return roleType >= DefaultRole && roleType <= TimeRole ? static_cast<RoleType>(roleType) : DefaultRole;
}

// Call it once per content node: each call adds another strip and moves the node up again.
RankStrip hangRankStrip(Node* contentNode, TableViewDataSource* source) {
    RankStrip parts;
    auto* strip = Scale9Sprite::createWithSpriteFrameName("window-start-rank-bg.png", kStripCapInsets);
    strip->setPreferredSize(Size(kWidth, kRankStripHeight));
    strip->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    // The negative y hangs the strip below the content node's lower edge, with the gap between
    // them. The x centres it under content that is 728 wide.
    strip->setPosition(kWidth / 2, -kRankStripGap);
    strip->setName("RankStrip");
    contentNode->addChild(strip);
    // Half of banner, strip and gap: if the node was centred on the screen before, node and strip
    // together are now centred in the room above the banner.
    contentNode->setPositionY(contentNode->getPositionY() + (AdUtils::bannerHeight() + kRankStripHeight + kRankStripGap) / 2);
    parts.strip = strip;

    const float headerY = kRankStripHeight - kHeaderHeight / 2;
    auto* picture = Sprite::createWithSpriteFrameName("window-start-rank-pic.png");
    picture->setPosition(kMargin + picture->getContentSize().width / 2, headerY);
    strip->addChild(picture);
    Label* title = hud_labels::text(localizedString("Ranking"), FontRegular, kHeaderFontSize);
    title->setAnchorPoint(Vec2(0, 0.5f));
    title->setPosition(picture->getPositionX() + picture->getContentSize().width / 2 + kMargin / 2, headerY);
    strip->addChild(title);

    Label* moreTitle = hud_labels::text(localizedString("RankMore"), FontRegular, kHeaderFontSize);
    // The button is as wide as its text plus a margin on either side. With its right edge on the
    // strip's, the text ends one margin before it.
    const Size moreSize(moreTitle->getContentSize().width + 2 * kMargin, kHeaderHeight);
    auto* more = ControlButton::create();
    more->setPreferredSize(moreSize);
    moreTitle->setPosition(moreSize.width / 2, moreSize.height / 2);
    more->addChild(moreTitle);
    more->setPosition(kWidth - moreSize.width / 2, headerY);
    more->setName("RankMore");
    strip->addChild(more);
    // No tap handler is attached here; the button is handed out so that the caller can add one.
    parts.more = more;

    const Size tableSize(kWidth - 2 * kMargin, kRankStripCellHeight);
    TableView* table = TableView::create(source, tableSize);
    table->setDirection(ScrollView::Direction::HORIZONTAL);
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->setPosition(kMargin, kMargin);
    table->setName("RankTable");
    strip->addChild(table);
    parts.table = table;

    // Takes the table's size and centre, so the text stands in the middle of the place where the
    // boxes will appear.
    Label* message = Label::createWithSystemFont(localizedString("Loading"), CommonUtils::getSystemFont(false, FontRegular),
                                                 kMessageFontSize, tableSize, TextHAlignment::CENTER, TextVAlignment::CENTER);
    message->setTextColor(Color4B::WHITE);
    message->setPosition(kMargin + tableSize.width / 2, kMargin + tableSize.height / 2);
    message->setName("RankMessage");
    strip->addChild(message);
    parts.message = message;
    return parts;
}

// Needs parts filled by hangRankStrip and still in place, and the index of the level that was
// loaded, since the rows are looked up by it. When there are no rows to show, the table is not
// reloaded.
void showRankStripLoad(const RankStrip& strip, int levelIndex, bool ok) {
    if (!ok) {
        strip.message->setString(localizedString(Server::getServerTime() < 1 ? "NeedServer" : "LoadRankFailed"));
        strip.message->setVisible(true);
        return;
    }
    if (Ranking::getInstance()->getRankList(levelIndex).empty()) {
        strip.message->setString(localizedString("LevelNoRank"));
        strip.message->setVisible(true);
        return;
    }
    strip.message->setVisible(false);
    strip.table->reloadData();
}

// hangRankStrip puts the table at x = kMargin, and that x is reused as the gap between boxes: the
// box fills the left of its cell and the gap follows on its right. A null table gives the bare box
// width.
Size rankStripCellSize(const TableView* table) {
    return Size((table ? table->getPositionX() : 0) + kRankStripBoxWidth, kRankStripCellHeight);
}

TableViewCell* rankStripCell(TableView* table, ssize_t idx, int levelIndex) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // Done before the index check, so that a reused cell never shows an earlier player's box for
    // an index outside the list.
    cell->removeAllChildren();
    const std::vector<RankInfo> rows = Ranking::getInstance()->getRankList(levelIndex);
    if (idx < 0 || static_cast<size_t>(idx) >= rows.size()) return cell;
    Node* box = rankBox(rows[static_cast<size_t>(idx)], idx);
    box->setName("Box");
    cell->addChild(box);
    return cell;
}
