/*
 * Builds a popup with a header and three grade bars from the stars and taken flags that Passed
 * holds for one section. create sets the section before init, which reads that state and lays
 * everything out. A tap on a bar's button leads to collect, which checks the state again, has
 * Passed store the grade as taken and only then pays it. The "StarRewardedChange" event schedules
 * rebuild, which puts a new popup in this one's place.
 */
#include "map/SectionRewardLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "level/scene/HudLabels.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "map/MapTimelines.h"
#include "model/GetProps.h"
#include "model/Passed.h"
#include "model/Props.h"
#include "model/Reward.h"
#include "ui/ListButton.h"
#include "ui/RewardCell.h"
#include "ui/SpriteButtonTouch.h"

using namespace engine;

namespace {

constexpr float kBoxWidth = 686;
constexpr float kHeaderHeight = 200;
constexpr float kBarWidth = 666;
constexpr float kBarHeight = 180;
constexpr float kInset = (kBoxWidth - kBarWidth) / 2;                        // 10
constexpr float kOuter = (PopupLayer::kContentWidth - kBoxWidth) / 2;        // 14
// The top 53 of a bar belong to the text line; what the cell leaves of the other 127 is split
// evenly above and below it.
constexpr float kCellMargin = (kBarHeight - 53 - kRewardCellSide) / 2;       // 25.5
// Measured down from the top: 84, the outer gap of 14 and half the header make 198, so the
// header's centre is at 913 - 198 = 715.
constexpr float kHeaderY = SectionRewardLayer::kHeight - (84 + kOuter + kHeaderHeight / 2);
// Three bars, the two gaps between them and an inset at each end: 4 * 10 + 3 * 180 = 580.
constexpr float kBodyHeight = 4 * kInset + 3 * kBarHeight;
const Rect kHeaderCapInsets(30, 100, 2, 1);
const Rect kBodyCapInsets(19, 19, 2, 2);
const Rect kBarCapInsets(14, 60, 2, 1);
constexpr float kTextFromEdge = 20;
constexpr float kIntroWidth = 400;
constexpr float kTitleFontSize = 30;
constexpr float kIntroFontSize = 24;
constexpr float kBarFontSize = 30;
constexpr float kStateFontSize = 32;
const Color4B kTitleColour(255, 242, 98, 255);
const Color4B kGotColour(79, 202, 50, 255);
const Color4B kUnrealizedColour(204, 204, 204, 255);
constexpr float kGotSpace = 10;
constexpr float kLightFromRight = 150;
// The two ten-level sections at the end of the map start 9 levels before their last.
constexpr int kLastFullSection = 780;

LocalLanguage* texts() { return LocalLanguage::getInstance(); }


void place(Node* node, const Vec2& anchor, const Vec2& position, Node* parent) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    parent->addChild(node);
}

}  // namespace

SectionRewardLayer* SectionRewardLayer::create(int sectionLastLevel) {
    auto* popup = new SectionRewardLayer();
    // Must be set before init, which reads the stars, the taken flags and the level range through
    // it.
    popup->sectionLastLevel = sectionLastLevel;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    // The caller has to add the popup to a parent before the autorelease pool is emptied, or it is
    // freed.
    popup->autorelease();
    return popup;
}

bool SectionRewardLayer::init() {
    if (!PopupLayer::init(texts()->localizedString("SectionReward"), kHeight, true)) return false;
    const auto last = static_cast<unsigned>(sectionLastLevel);
    const unsigned stars = Passed::getInstance()->getStars(last);

    auto* header = Scale9Sprite::createWithSpriteFrameName("window-box-pic.png", kHeaderCapInsets);
    header->setPreferredSize(Size(kBoxWidth, kHeaderHeight));
    header->setPosition(kContentWidth / 2, kHeaderY);
    header->setName("Header");
    contentNode->addChild(header);
    addHeader(header, stars);

    auto* body = Scale9Sprite::createWithSpriteFrameName("window-box-bg.png", kBodyCapInsets);
    body->setPreferredSize(Size(kBoxWidth, kBodyHeight));
    // The centre is at 715 - (14 + 100 + 290) = 311, which leaves the outer gap of 14 between
    // header and body.
    body->setPosition(kContentWidth / 2, kHeaderY - (kOuter + kHeaderHeight / 2 + kBodyHeight / 2));
    body->setName("Body");
    contentNode->addChild(body);
    Layer* bars = Layer::create();
    bars->setContentSize(Size(kBarWidth, kBodyHeight - 2 * kInset));
    bars->setPosition(kInset, kInset);
    bars->setName("Bars");
    body->addChild(bars);

    // The grades index this array, so their values have to stay within 0 to 2.
    bool taken[3] = {};
    Passed::getInstance()->getStarRewardedInfo(last, &taken[LowGrade], &taken[MiddleGrade], &taken[HighGrade]);
    for (StarSectionGrade grade : {LowGrade, MiddleGrade, HighGrade}) addGradeBar(bars, grade, stars, taken[grade]);

    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("StarRewardedChange", [this](EventCustom*) {
            // The rebuild is left to the scheduler because it removes this popup, which may still
            // be running collect or the event's dispatch.
            scheduleOnce([this](float) { rebuild(); }, 0, kRefreshKey);
        }),
        this);
    return true;
}

void SectionRewardLayer::addHeader(Node* header, unsigned stars) {
    // The index counts from zero and the shown numbers from one: 14 gives levels 1 to 15, 779
    // gives 766 to 780, and the shorter 789 gives 781 to 790.
    const int first = sectionLastLevel <= kLastFullSection ? sectionLastLevel - 13 : sectionLastLevel - 8;
    Label* intro = hud_labels::text(texts()->localizedString("SectionRewardIntro"), FontRegular, kIntroFontSize);
    // The width is set before the height is read below, since wrapping makes the label taller.
    if (intro->getContentSize().width > kIntroWidth || intro->getString().empty()) intro->setWidth(kIntroWidth);
    const std::string titleText = texts()->localizedFormat(
        "SectionRewardTitle", {int64_t{first}, int64_t{sectionLastLevel + 1}, int64_t{stars}});
    Label* title = hud_labels::text(titleText, FontRegular, kTitleFontSize, kTitleColour);
    title->setName("Title");
    // Title and intro, 6 apart, are centred as one block. With a title 36 high and an intro 60
    // high, the title's centre is at 133 and the intro's top at 109, so the block runs from 151
    // down to 49 around the middle, 100.
    place(title, Vec2::ANCHOR_MIDDLE_LEFT,
          Vec2(kTextFromEdge, kHeaderHeight / 2 + intro->getContentSize().height / 2 + 3), header);
    intro->setName("Intro");
    place(intro, Vec2::ANCHOR_TOP_LEFT,
          Vec2(kTextFromEdge, title->getPositionY() - title->getContentSize().height / 2 - 6), header);
    // Without the timeline the header is still complete, just without the light.
    if (TimelineNode* light = map_timelines::looped("box-light.csb")) {
        light->setPosition(kBoxWidth - kLightFromRight, kHeaderHeight / 2);
        header->addChild(light);
    }
}

void SectionRewardLayer::addGradeBar(Node* bars, StarSectionGrade grade, unsigned stars, bool taken) {
    // collect asks the same function for the threshold, so the button and the payment agree on
    // what is earned.
    const int need = Passed::getSectionGradeStars(static_cast<unsigned>(sectionLastLevel), grade);
    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-activity-bar.png", kBarCapInsets);
    bar->setPreferredSize(Size(kBarWidth, kBarHeight));
    // The high grade is lowest, at y = 90, and each grade below it in value sits 190 higher.
    bar->setPosition(kBarWidth / 2, kBarHeight / 2 + (kBarHeight + kInset) * float(HighGrade - grade));
    bar->setName("Grade" + std::to_string(int(grade)));
    bars->addChild(bar);

    // The middle of the bar's top 53, at y = 153.5.
    const float lineY = kBarHeight - 26.5f;
    Label* needs = hud_labels::text(texts()->localizedFormat("SectionCollectStar", {int64_t{need}}), FontRegular, kBarFontSize);
    place(needs, Vec2::ANCHOR_MIDDLE_LEFT, Vec2(kTextFromEdge, lineY), bar);
    Label* progress = hud_labels::text(format("%u/%u", stars, unsigned(need)), FontRegular, kBarFontSize);
    progress->setName("Progress");
    place(progress, Vec2::ANCHOR_MIDDLE_RIGHT, Vec2(kBarWidth - kTextFromEdge, lineY), bar);

    int e = 0;
    for (const auto& [item, count] : Reward::levelSection(grade)) {
        Node* cell = makeRewardCell(item, int(count));
        // A cell is placed by its centre: half a cell after the margin, then one cell and one
        // margin further for each reward, so x runs 63.5, 165, 266.5.
        cell->setPosition(kCellMargin + kRewardCellSide / 2 + (kCellMargin + kRewardCellSide) * float(e++),
                          kCellMargin + kRewardCellSide / 2);
        cell->setName("Reward" + std::to_string(int(item)));
        bar->addChild(cell);
    }

    const Vec2 stateRight(kBarWidth - kCellMargin, kCellMargin + kRewardCellSide / 2);
    // Taken is tested first, so a collected grade keeps its mark even if the stars are below the
    // need.
    if (taken) {
        auto* mark = Sprite::createWithSpriteFrameName("window-newbie-complete.png");
        mark->setName("GotMark");
        place(mark, Vec2::ANCHOR_MIDDLE_RIGHT, stateRight, bar);
        Label* got = hud_labels::text(texts()->localizedString("Got"), FontRegular, kStateFontSize, kGotColour);
        got->setName("Got");
        // The text ends 10 left of the mark: a mark 40 wide puts its right edge at 640.5 - 50 =
        // 590.5.
        place(got, Vec2::ANCHOR_MIDDLE_RIGHT, stateRight - Vec2(mark->getContentSize().width + kGotSpace, 0), bar);
    } else if (stars < unsigned(need)) {
        Label* unreached =
            hud_labels::text(texts()->localizedString("UNRealized"), FontRegular, kStateFontSize, kUnrealizedColour);
        unreached->setName("UNRealized");
        place(unreached, Vec2::ANCHOR_MIDDLE_RIGHT, stateRight, bar);
    } else {
        Scale9Sprite* button = makeListButton("btn-g-l.png", texts()->localizedString("GetReward"));
        button->setName("Collect");
        button->setPosition(stateRight - Vec2(kListButtonWidth / 2, 0));
        bar->addChild(button);
        listenAsSpriteButton(button, [this, grade, button] {
            const Size size = button->getContentSize();
            // The reward pops start at the middle of the button's top edge, converted to world
            // space at the tap.
            collect(grade, button->convertToWorldSpace(Vec2(size.width / 2, size.height)));
        });
    }
}

// The state is read afresh instead of relying on the button, which stays on screen until the
// scheduled rebuild and can be tapped again before it.
void SectionRewardLayer::collect(StarSectionGrade grade, const Vec2& from) {
    Passed* passed = Passed::getInstance();
    const auto last = static_cast<unsigned>(sectionLastLevel);
    bool taken[3] = {};
    passed->getStarRewardedInfo(last, &taken[LowGrade], &taken[MiddleGrade], &taken[HighGrade]);
    // The range is tested before the grade is used as an index; a grade already taken ends here
    // too, so a second tap pays nothing.
    if (grade < LowGrade || grade > HighGrade || taken[grade]) return;
    if (passed->getStars(last) < unsigned(Passed::getSectionGradeStars(last, grade))) return;
    // Only a grade that was stored as taken is paid.
    if (!passed->starReward(last, grade)) return;
    const RewardMap reward = Reward::levelSection(grade);
    Props::changeNumOfProps(reward);
    GetProps::popShow(reward, from, nullptr);
}

// Does nothing without a parent, as there is no place to put the new popup. If the new one cannot
// be built, the old one stays.
void SectionRewardLayer::rebuild() {
    Node* parent = getParent();
    if (!parent) return;
    SectionRewardLayer* fresh = create(sectionLastLevel);
    if (!fresh) return;
    // Whoever opened the popup still gets its close callback from the replacement.
    fresh->closeCallback = closeCallback;
    parent->addChild(fresh);
    // Has to come last: leaving the parent can free this popup, and its members must not be used
    // after that.
    removeFromParent();
}
