/*
 * Builds the popup from a summary of the level and keeps its slots and ranking strip up to date.
 * create sets the index and runs init, which reads the summary first and then adds the parts from
 * it. Slots are found again by their tag, the prop type, when an item count changes or a shop
 * closes. Building the slots may hand out gifts and fill pendingPropIntros, so the tutorial is
 * scheduled at the end. The ranking is requested when the strip hangs, and the table methods read
 * the shared Ranking list.
 */
#include "map/LevelSelectedLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "level/scene/HudLabels.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "model/Course.h"
#include "model/Props.h"
#include "screens/Ranking.h"
#include "ui/CountBadge.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {

constexpr float kCentreX = PopupLayer::kContentWidth / 2;
// 850 - 84 - 45 = 721, the height shared by the line and the badge on it.
constexpr float kLimitLineY = LevelSelectedLayer::kHeight - 84 - 45;
constexpr float kBadgeHeight = 50;
constexpr float kBadgePadding = 60;
const Rect kBadgeCapInsets(29, 24, 2, 2);
constexpr float kLimitFontSize = 30;
constexpr float kSlotY = 276;
// Slot width 220 plus a gap of 13, so the outer slots stand 233 to either side of the centre.
constexpr float kSlotPitch = 13 + 220;
const Rect kSlotCapInsets(14, 10, 2, 1);
constexpr float kSlotZoom = 1.05f;
const Vec2 kSlotPicture(110, 160.5f);
const Vec2 kSlotCaption(110, 38);
const Vec2 kSlotTick(0.16f, 0.88f);
constexpr float kSlotFontSize = 32;
constexpr float kStartY = 77;

LocalLanguage* texts() { return LocalLanguage::getInstance(); }


std::string slotCaption(PropsType type) {
    return texts()->localizedString(Props::numOfProps(type) > 0 ? "Use" : "Purchase");
}

// The prop slot of each column: -1 left, 0 middle, +1 right.
PropsType slotType(const LevelSummary& level, int column) {
    if (column == 0) return Double;
    if (column < 0) return level.limitType == LimitTime ? Time : Step;
    return level.readable ? level.levelProp : LevelSelectedLayer::kEmptySlot;
}

}  // namespace

// The index is set before init, which reads it for the title and the summary. A popup whose init
// fails is not yet in the autorelease pool, so it is deleted directly.
LevelSelectedLayer* LevelSelectedLayer::create(int levelIndex) {
    auto* popup = new LevelSelectedLayer();
    popup->levelIndex = levelIndex;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool LevelSelectedLayer::init() {
    // The title shows the index plus one: index 0 is level 1.
    if (!PopupLayer::init(texts()->localizedFormat("Level", {int64_t{levelIndex + 1}}), kHeight, true)) return false;
    extraPropSelected = doublePropSelected = levelPropSelected = false;
    level = readLevelSummary(levelIndex);
    if (level.readable) addLimitBadge();
    addGoalBox();
    // The slots must exist before scheduleCourse runs, because addPropSlot fills the list of
    // waiting spotlights that it reads.
    for (int column : {0, -1, 1}) addPropSlot(slotType(level, column), column);
    addStartButton();
    addRankStrip();
    // At most one tutorial runs. On levels 0 to 2 without a finger, scheduleCourse finds nothing
    // to do, since gifts and the introduction start at index 3.
    if (!addStartFinger()) scheduleCourse();
    return true;
}

// Called for readable levels alone, as it uses the limit's type and value. The line is added first
// so that the badge covers its middle.
void LevelSelectedLayer::addLimitBadge() {
    auto* line = Sprite::createWithSpriteFrameName("window-power-line.png");
    line->setPosition(kCentreX, kLimitLineY);
    contentNode->addChild(line);

    // A boss goal decides the icon before the limit does, while the text still names the time or
    // step limit.
    const char* iconFrame = level.targetType == TargetBoss ? "window-level-boss.png"
                            : level.limitType == LimitTime ? "window-level-time.png"
                                                           : "window-level-step.png";
    Sprite* icon = Sprite::createWithSpriteFrameName(iconFrame);
    const char* limitKey = level.limitType == LimitTime ? "LevelInTime" : "LevelInStep";
    Label* text = hud_labels::text(texts()->localizedFormat(limitKey, {int64_t{level.limitValue}}), FontRegular, kLimitFontSize);
    const float iconWidth = icon->getContentSize().width;
    const float textWidth = text->getContentSize().width;
    auto* badge = Scale9Sprite::createWithSpriteFrameName("window-power-lable.png", kBadgeCapInsets);
    // The 60 of padding splits into 10 left of the icon, 20 between icon and text, and 30 on the
    // right. An icon 40 wide and a text 200 wide give a badge of 300, with the icon centred at 30
    // and the text at 170.
    badge->setPreferredSize(Size(iconWidth + textWidth + kBadgePadding, kBadgeHeight));
    badge->setPosition(kCentreX, kLimitLineY);
    badge->setName("LimitBadge");
    contentNode->addChild(badge);
    icon->setPosition(iconWidth / 2 + 10, kBadgeHeight / 2);
    icon->setName("Icon");
    badge->addChild(icon);
    text->setPosition(icon->getPositionX() + iconWidth / 2 + 20 + textWidth / 2, kBadgeHeight / 2);
    text->setName("Limit");
    badge->addChild(text);
}

// Builds one slot. The handlers reach its parts later by tag or name, so those must match what
// propsBtnTouchUpInside and refreshSlot look up.
void LevelSelectedLayer::addPropSlot(PropsType type, int column) {
    const Vec2 centre(kCentreX + float(column) * kSlotPitch, kSlotY);
    auto* button = ControlButton::create(Scale9Sprite::createWithSpriteFrameName("window-start-box.png", kSlotCapInsets));
    button->setPreferredSize(propButtonSize);
    button->setZoomOnTouchDown(true);
    button->setScaleRatio(kSlotZoom);
    // The type as tag tells the tap handler which prop was touched, and lets refreshSlot and the
    // shop callback find the button in contentNode.
    button->setTag(type);
    button->setPosition(centre);
    button->setName("Slot" + std::to_string(column + 1));   // Slot0 left, Slot1 middle, Slot2 right
    button->addTargetWithActionForControlEvents(this, &LevelSelectedLayer::propsBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    contentNode->addChild(button);

    // The empty slot gets no tick, picture or count listener, and returns before any gift could be
    // given for its placeholder type.
    if (type == kEmptySlot) {
        auto* empty = Sprite::createWithSpriteFrameName("window-level-null.png");
        empty->setPosition(kSlotPicture);
        button->addChild(empty);
        Label* caption = hud_labels::text("\u00b7\u00b7\u00b7", FontRegular, kSlotFontSize, Color4B(255, 255, 255, 128));
        caption->setPosition(kSlotCaption);
        caption->setTag(kCaptionTag);
        button->addChild(caption);
        button->setEnabled(false);
        return;
    }
    // Must come before the count is read for the badge and caption. Otherwise a player who held
    // none would see "Purchase" although the first item has just been given.
    if (levelIndex >= kFirstPaidLevel) checkPropIntro(type, centre);
    Sprite* picture = Sprite::createWithSpriteFrameName(Props::getSpriteName(type, Big));
    picture->setPosition(kSlotPicture);
    picture->setName("Picture");
    button->addChild(picture);
    attachCountBadge(picture, Props::numOfProps(type));
    Label* caption = hud_labels::text(slotCaption(type), FontRegular, kSlotFontSize);
    caption->setPosition(kSlotCaption);
    caption->setTag(kCaptionTag);
    button->addChild(caption);
    auto* tick = Sprite::createWithSpriteFrameName("window-start-selected.png");
    // The shares are of the button's size: 220 * 0.16 = 35.2 and 260 * 0.88 = 228.8, near the
    // upper left corner.
    tick->setPosition(propButtonSize.width * kSlotTick.x, propButtonSize.height * kSlotTick.y);
    tick->setTag(kTickTag);
    tick->setVisible(false);
    button->addChild(tick);

    // Listens under the prop's own key, so a change of one kind refreshes one slot. The listener
    // is tied to this popup, whose pointer it captures.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create(Props::getTheKey(type), [this, type](EventCustom*) { refreshSlot(type); }), this);
}

// Updates badge and caption from the current count without touching the selection. A missing
// button, picture or badge is skipped.
void LevelSelectedLayer::refreshSlot(PropsType type) {
    Node* button = contentNode->getChildByTag(type);
    if (!button) return;
    Node* picture = button->getChildByName("Picture");
    if (auto* badge = picture ? dynamic_cast<Scale9Sprite*>(picture->getChildByName("CountBadge")) : nullptr)
        setCountBadge(badge, Props::numOfProps(type));
    // A ticked slot keeps "Selected".
    Node* tick = button->getChildByTag(kTickTag);
    if (auto* caption = dynamic_cast<Label*>(button->getChildByTag(kCaptionTag)); caption && !(tick && tick->isVisible()))
        caption->setString(slotCaption(type));
}

// The button is kept in startButton because the tutorial finger takes its position and the repeat
// after the life shop passes it as the sender.
void LevelSelectedLayer::addStartButton() {
    ControlButton* start = makeTitledButton("btn-g-l.png", texts()->localizedString("StartGame"));
    start->setPosition(kCentreX, kStartY);
    start->addTargetWithActionForControlEvents(this, &LevelSelectedLayer::starBtnTouchUpInside,
                                               Control::EventType::TOUCH_UP_INSIDE);
    // A level that cannot be read would take a life and never open.
    start->setEnabled(level.readable);
    start->setName("Start");
    contentNode->addChild(start);
    startButton = start;
}

void LevelSelectedLayer::addRankStrip() {
    // The strip is stored before the ranking is requested, because the callback fills rankStrip
    // whenever the answer comes.
    rankStrip = hangRankStrip(contentNode, this);
    rankStrip.more->addTargetWithActionForControlEvents(this, &LevelSelectedLayer::rankBtnTouchUpInside,
                                                        Control::EventType::TOUCH_UP_INSIDE);
    // The callback captures this popup, which may be closed before the answer arrives, so the
    // alive token goes along with the request.
    Ranking::getInstance()->loadRank(levelIndex, [this](bool ok) { showRankStripLoad(rankStrip, levelIndex, ok); }, true,
                                     aliveToken());
}

Size LevelSelectedLayer::cellSizeForTable(TableView* table) { return rankStripCellSize(table); }

// Read afresh from Ranking on each call, so the number of cells follows the list held for this
// level at that moment.
ssize_t LevelSelectedLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(Ranking::getInstance()->getRankList(levelIndex).size());
}

TableViewCell* LevelSelectedLayer::tableCellAtIndex(TableView* table, ssize_t idx) {
    return rankStripCell(table, idx, levelIndex);
}
