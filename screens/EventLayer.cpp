/*
 * Builds the events page and hands out its rewards. init lays out the tab strip, then the guide
 * and the empty panel below it, and selects the first tab. From then on itemSelected draws the
 * pages: it restyles the tabs, changes the shared labels, empties contentPanel and lets
 * buildStepList or buildSinglePage fill it. A claim changes the Present record before it adds
 * props, and a PresentChange event redraws the page through itemSelected. A present's type minus 1
 * serves as tab tag, index into the presents and suffix of the text keys.
 */
#include "screens/EventLayer.h"

#include <algorithm>
#include <cmath>

#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "model/GetProps.h"
#include "model/Present.h"
#include "model/PresentSteps.h"
#include "model/Props.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/Reward.h"
#include "screens/AchievementLayer.h"
#include "screens/EventSteps.h"
#include "screens/ReminderDate.h"
#include "screens/TaskLayer.h"
#include "server/Server.h"
#include "ui/CountBadge.h"
#include "ui/ListButton.h"
#include "ui/RewardCell.h"
#include "ui/SpriteButtonTouch.h"

using namespace engine;

namespace {

constexpr float kStripHeight = 180;
constexpr float kRowHeight = 180;
// The panel's height until the first page is drawn; itemSelected then sets the height that the
// page's builder returns.
constexpr float kPanelHeight = 604;
constexpr float kSinglePageHeight = 435;
constexpr float kBoxSide = 180;
// (450 − 180) / 3 = 90: the boxes stand 90 above the panel's lower edge, and the heading's centre
// is 90 above the boxes, at 360 of the page's 435.
constexpr float kBoxGap = (450 - kBoxSide) / 3;
constexpr float kRowInset = 25.5f;                 // (180 − 53 − 76) / 2
constexpr float kRowLine = kRowInset + 38;         // the line of the rewards and the state
constexpr float kTitleSize = 36;
constexpr float kIntroSize = 30;
constexpr float kTitleGap = 8;   // from the bubble above the title and from the picture beside it
constexpr float kIntroGap = 8;   // from the picture above the intro and from the panel below it
const Color4B kDialogText(51, 51, 51, 255);
const Color4B kTitleText(255, 242, 98, 255);
const Color4B kGreyText(204, 204, 204, 255);
const Color4B kGotText(79, 202, 50, 255);
const Vec2 kParticleSpot(0.5f, 0.547f);
const char* const kParticleName = "LightParticle";
const char* const kTabFrame = "window-activity-lable1.png";
const char* const kSelectedTabFrame = "window-activity-lable2.png";
// Indexed by type − 1, so the order has to follow the PresentType values; a new type needs its
// picture at the matching place.
const char* const kTabPictures[] = {"window-activity-sign.png", "window-activity-task.png",
                                    "window-activity-achievement.png", "window-activity-recharge.png",
                                    "window-activity-cost.png"};

LocalLanguage* language() { return LocalLanguage::getInstance(); }
std::string localized(const std::string& key) { return language()->localizedString(key); }

Label* makeLabel(const std::string& text, float size, const Color4B& colour) {
    Label* label = Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, FontRegular), size);
    label->setTextColor(colour);
    return label;
}

// Short texts stay on one line; longer ones wrap at `width`.
void wrapLabel(Label* label, float width) {
    // Clears the width set for the previous text, so that the measurement gives the unwrapped
    // width. At a limit of 390 a text 300 wide keeps its one line and one 500 wide wraps; a
    // measured width of 0 gets the limit too.
    label->setDimensions(0, 0);
    const float natural = label->getContentSize().width;
    if (natural > width || natural == 0) label->setDimensions(width, 0);
}

// One line at `size`, or smaller where the text is wider than `width`.
void fitOnOneLine(Label* label, float size, float width) {
    // Both the wrapping and the font size are reset first, because the same label is refitted for
    // every tab and would otherwise keep the smaller size of a longer text.
    label->setDimensions(0, 0);
    label->setSystemFontSize(size);
    const float natural = label->getContentSize().width;
    if (natural <= width || natural == 0) return;
    // A text 400 wide at size 36 with room for 300 starts from floor(36 * 300 / 400) = 27; the
    // loop then goes down a point at a time while it is still too wide, stopping at size 1.
    label->setSystemFontSize(std::floor(size * width / natural));
    // Glyph widths do not shrink quite in proportion.
    while (label->getContentSize().width > width && label->getSystemFontSize() > 1)
        label->setSystemFontSize(label->getSystemFontSize() - 1);
}

// The index is a present's type − 1, which works as long as the presents are stored in type order.
// An index outside the list gives null. Callers look the record up again for each action instead
// of keeping the pointer.
PresentInfo* presentAt(int index) {
    auto& presents = Present::getInstance()->getPresents();
    if (index < 0 || index >= static_cast<int>(presents.size())) return nullptr;
    return &presents[static_cast<size_t>(index)];
}

Vec2 worldTopCentre(const Node* node) {
    return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height));
}

std::string indexedKey(const char* prefix, int index) { return prefix + std::to_string(index); }

}  // namespace

bool EventLayer::init() {
    if (!FullScreenLayer::init(localized("EventReward"))) return false;
    const float stripY = getContentSize().height - kTitleBarHeight - titleBarTopMargin() - kStripHeight / 2;
    // The order matters: buildGuide needs the gap found by buildTabs, and itemSelected writes to
    // the labels and the panel that buildGuide creates.
    const float gap = buildTabs(stripY);
    buildGuide(stripY - kStripHeight / 2, gap);
    if (!tabs.empty()) itemSelected(tabs.front()->getTag(), kNoOffset);
    dismissReminderForToday(Server::getServerTime(), Server::getActivityRemindDate(), Server::setActivityRemindDate);
    stepListOffset = kNoOffset;
    auto* refresh = EventListenerCustom::create("PresentChange", [this](EventCustom*) {
        // The redraw waits for the scheduler because itemSelected removes the panel's children,
        // and the event may come while one of their buttons is still handling its tap.
        // stepListOffset is read when the timer runs, after claimStep has stored it, and is passed
        // by value, so that itemSelected can reset the member.
        scheduleOnce([this](float) {
            // With no tab there is no page to draw again.
            if (!tabs.empty()) itemSelected(selectedIndex, stepListOffset);
        }, 0, "PresentAutoRefresh");
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(refresh, this);
    return true;
}

// Adds a tab for every present that is still open and returns the gap around the tabs, which
// buildGuide uses for its own side margins. Without an open present the strip stays empty and the
// gap is 0.
float EventLayer::buildTabs(float stripY) {
    const float width = getContentSize().width;
    auto* strip = Scale9Sprite::createWithSpriteFrameName("window-white-bg.png", Rect(2, 2, 1, 1));
    strip->setPreferredSize(Size(width, kStripHeight));
    strip->setPosition(width / 2, stripY);
    addChild(strip);

    Layer* container = Layer::create();
    container->setContentSize(Size::ZERO);
    float gap = 0;
    for (const PresentInfo& present : Present::getInstance()->getPresents()) {
        // This check also keeps types outside the range from SignPresent to CostPresent away from
        // the picture lookup below.
        if (!event_steps::presentOpen(present.type, present.rewardedValue())) continue;
        Sprite* tab = Sprite::createWithSpriteFrameName(kTabFrame);
        tab->setTag(present.type - 1);
        const Size tabSize = tab->getContentSize();
        // The first tab sets the gap for the whole strip, equal to the space left above and below
        // a square of the tab's width: a tab 130 wide gives (180 − 130) / 2 = 25, so the next
        // centres are at 65, 220 and 375.
        if (tabs.empty()) gap = std::ceil((kStripHeight - tabSize.width) / 2);
        const float x = tabSize.width / 2 + (gap + tabSize.width) * static_cast<float>(tabs.size());
        // Where a tab is taller than wide, it is moved down by half the difference, so that its
        // top is as far from the strip's upper edge as a square tab's would be.
        tab->setPosition(x, kStripHeight / 2 - (tabSize.height - tabSize.width) / 2);
        tab->setName("Tab" + std::to_string(present.type - 1));
        container->addChild(tab);
        // The size is set again with each tab, so the last one decides it. It is at least as wide
        // as the visible strip, even when the tabs do not fill that.
        container->setContentSize(Size(std::max(x + tabSize.width / 2, width - 2 * gap), kStripHeight));
        tabs.push_back(tab);
        Sprite* picture = Sprite::createWithSpriteFrameName(kTabPictures[present.type - 1]);
        picture->setNormalizedPosition(Vec2(0.5f, 0.5f));
        tab->addChild(picture, 1);
    }
    tabScrollView = ScrollView::create(Size(width - 2 * gap, kStripHeight), container);
    tabScrollView->setContentSize(container->getContentSize());
    tabScrollView->setDirection(ScrollView::Direction::HORIZONTAL);
    tabScrollView->setPosition(gap, stripY - kStripHeight / 2);
    tabScrollView->setName("Tabs");
    addChild(tabScrollView);
    // The listeners need the strip they test against.
    for (Sprite* tab : tabs) listenAsTab(tab);
    return gap;
}

void EventLayer::listenAsTab(Sprite* tab) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, tab](Touch* touch, Event*) {
        // The tab's own rectangle is not enough: a tab scrolled out of the strip still has a
        // position on the page, and a touch there must not select it.
        const Vec2 local = tab->convertToNodeSpace(touch->getLocation());
        return Rect(Vec2::ZERO, tab->getContentSize()).containsPoint(local) &&
               tabScrollView->getViewRect().containsPoint(touch->getLocation());
    };
    listener->onTouchEnded = [this, tab](Touch* touch, Event*) {
        const Vec2 local = tab->convertToNodeSpace(touch->getLocation());
        // A drag that scrolled the strip, or a finger lifted outside the tab, selects nothing.
        if (tabScrollView->isTouchMoved() || !Rect(Vec2::ZERO, tab->getContentSize()).containsPoint(local)) return;
        CommonUtils::playClickSound();
        itemSelected(tab->getTag(), kNoOffset);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, tab);
}

void EventLayer::buildGuide(float stripBottom, float gap) {
    const Size size = getContentSize();
    const bool tall = CommonUtils::designiPhoneX();
    const bool chinese = language()->isChinese();

    Sprite* picture = Sprite::create("window-activity-pic.jpg");
    const Size pictureSize = picture->getContentSize();
    // The picture's right edge lies 60 beyond the page's right edge.
    picture->setPosition(size.width - pictureSize.width / 2 + 60,
                         stripBottom - pictureSize.height / 2 - 20 - (tall ? 88 : 0));
    picture->setName("Guide");
    addChild(picture);

    // The bubble takes up all the width a page has beyond the design size: on a page 100 wider
    // than that it is 550 wide instead of 450.
    const Size bubbleSize(450 + (size.width - CommonUtils::designSize().width), chinese ? 150 : 170);
    auto* bubble = Scale9Sprite::createWithSpriteFrameName("window-dialog.png", Rect(30, 60, 1, 1));
    bubble->setPreferredSize(bubbleSize);
    // The bubble's left edge is at gap + 6, the same as the panel's below, and its top is level
    // with the picture's top.
    bubble->setPosition(gap + 6 + bubbleSize.width / 2,
                        picture->getPositionY() + pictureSize.height / 2 - bubbleSize.height / 2);
    bubble->setName("Bubble");
    addChild(bubble);

    dialogTextWidth = bubbleSize.width - 60;
    dialogLabel = makeLabel(localized("EventDialog_0"), 30, kDialogText);
    wrapLabel(dialogLabel, dialogTextWidth);
    dialogLabel->setPosition(bubbleSize.width / 2, bubbleSize.height / 2 + 14);
    dialogLabel->setName("Dialog");
    bubble->addChild(dialogLabel);

    // The title stands under the bubble, left of the picture. The intro is too long for that room:
    // it has a line of its own across the page, between the picture and the panel.
    const float textX = bubble->getPositionX() - bubbleSize.width / 2 + 15;
    titleLabel = makeLabel(localized("EventTitle_0"), kTitleSize, kTitleText);
    titleLabel->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    titleLabel->setPosition(textX, bubble->getPositionY() - bubbleSize.height / 2 - kTitleGap);
    titleLabel->setName("Title");
    addChild(titleLabel);
    // Kept in a member, like the other two text widths, because itemSelected fits new texts into
    // the same room.
    titleTextWidth = picture->getPositionX() - pictureSize.width / 2 - kTitleGap - textX;
    fitOnOneLine(titleLabel, kTitleSize, titleTextWidth);

    introLabel = makeLabel(localized("EventIntro_0"), kIntroSize, Color4B::WHITE);
    // Measured before the text is shrunk to fit, so the band has the height of a line at full size
    // and the panel's top does not depend on how long the intro is.
    const float introBand = introLabel->getContentSize().height + 2 * kIntroGap;
    const float pictureBottom = picture->getPositionY() - pictureSize.height / 2;
    introTextWidth = size.width - 2 * textX;
    fitOnOneLine(introLabel, kIntroSize, introTextWidth);
    introLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    introLabel->setPosition(textX, pictureBottom - introBand / 2);
    introLabel->setName("Intro");
    addChild(introLabel);
    // Outside Chinese the intro alone stands for the title, in the title's colour.
    if (!chinese) {
        titleLabel->setVisible(false);
        introLabel->setTextColor(kTitleText);
    }

    contentPanel = Scale9Sprite::createWithSpriteFrameName("window-activity-bg.png", Rect(19, 19, 2, 2));
    contentPanel->setPreferredSize(Size(size.width - 2 * (gap + 6), kPanelHeight));
    // Anchored at the top, so that a change of height moves the lower edge alone and the intro
    // above keeps its distance.
    contentPanel->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    contentPanel->setPosition(size.width / 2, pictureBottom - introBand);
    contentPanel->setName("Panel");
    addChild(contentPanel);
}

void EventLayer::itemSelected(int index, float offset) {
    selectedIndex = index;
    // The stored offset is good for one redraw; `offset` still holds the value this call has to
    // use.
    stepListOffset = kNoOffset;
    const PresentInfo* present = presentAt(index);
    if (!present) return;

    for (Sprite* tab : tabs) {
        // Matched by tag and not by place in `tabs`: presents without a tab leave holes, so the
        // second tab may well have tag 3.
        const bool selected = tab->getTag() == index;
        tab->setSpriteFrame(selected ? kSelectedTabFrame : kTabFrame);
        Node* particle = tab->getChildByName(kParticleName);
        if (!selected && particle) tab->removeChild(particle, true);
        // One glow per tab, however often the page is drawn again.
        if (selected && !particle) {
            ParticleSystem* glow = ParticleSystem::create("activity-particle-light.plist");
            glow->setName(kParticleName);
            glow->setPositionType(ParticleSystem::PositionType::GROUPED);
            glow->setNormalizedPosition(kParticleSpot);
            tab->addChild(glow);
        }
    }

    dialogLabel->setString(localized(indexedKey("EventDialog_", index)));
    titleLabel->setString(localized(indexedKey("EventTitle_", index)));
    introLabel->setString(localized(indexedKey("EventIntro_", index)));
    wrapLabel(dialogLabel, dialogTextWidth);
    fitOnOneLine(titleLabel, kTitleSize, titleTextWidth);
    fitOnOneLine(introLabel, kIntroSize, introTextWidth);

    // This destroys the old page's buttons and list, so it must not run from inside one of their
    // handlers. The builders then read the panel's width but cannot rely on its height, which is
    // set from their result.
    contentPanel->removeAllChildren();
    const float height = event_steps::isStepList(present->type) ? buildStepList(index, offset) : buildSinglePage(index);
    contentPanel->setPreferredSize(Size(contentPanel->getContentSize().width, height));
}

// Needs a valid index, which itemSelected has checked. The page ends up with one of three forms: a
// go-to button while nothing is realized, a claim button once it is, and no button after the
// reward has been taken.
float EventLayer::buildSinglePage(int index) {
    const PresentInfo& present = *presentAt(index);
    const auto type = static_cast<PresentType>(present.type);
    const float panelWidth = contentPanel->getContentSize().width;
    const RewardMap reward = Reward::present(type, 0);

    // Two boxes 270 apart, three 225 apart, centred.
    const float spacing = reward.size() == 2 ? 270 : 225;
    // The first centre lies half the row's span left of the middle: in a panel 700 wide two
    // rewards are centred at 215 and 485, and a single one at 350.
    float x = panelWidth / 2 - spacing * (static_cast<float>(reward.size()) - 1) / 2;
    for (const auto& [item, count] : reward) {
        auto* box = Scale9Sprite::createWithSpriteFrameName("window-bag-box.png", Rect(14, 14, 2, 2));
        box->setPreferredSize(Size(kBoxSide, kBoxSide));
        box->setPosition(x, kBoxGap + kBoxSide / 2);
        Sprite* picture = Sprite::createWithSpriteFrameName(Props::getSpriteName(item, Big));
        picture->setPosition(kBoxSide / 2, kBoxSide / 2);
        box->addChild(picture);
        attachCountBadge(box, count);
        contentPanel->addChild(box);
        x += spacing;
    }

    Label* heading = makeLabel(localized("Reward"), 36, Color4B::WHITE);
    heading->setPosition(panelWidth / 2, 2 * kBoxGap + kBoxSide);
    contentPanel->addChild(heading);

    const char* title = nullptr;
    float buttonWidth = 280;
    using Handler = void (EventLayer::*)(Ref*, Control::EventType);
    Handler action = nullptr;
    if (present.realizedCount() == 0) {
        title = type == RechargePresent ? "PurchaseDiamond" : type == TaskPresent ? "ViewTask" : "ViewAchievement";
        if (type == RechargePresent) buttonWidth = 220;
        action = &EventLayer::gotoBtnTouchUpInside;
    } else if (present.rewardedValue() == 0) {
        title = "GetReward";
        action = &EventLayer::getRewardBtnTouchUpInside;
    }
    if (!title) return kSinglePageHeight;

    auto* button = ControlButton::create(Scale9Sprite::createWithSpriteFrameName("btn-g-l.png", Rect(14, 39, 2, 2)));
    button->setPreferredSize(Size(buttonWidth, 80));
    Label* caption = makeLabel(localized(title), 36, Color4B::WHITE);
    caption->setPosition(buttonWidth / 2, 42);
    caption->setName("Title");
    button->addChild(caption);
    // The handlers get no argument but the sender, so the tag carries the index by which they find
    // the present.
    button->setTag(index);
    button->addTargetWithActionForControlEvents(this, action, Control::EventType::TOUCH_UP_INSIDE);
    button->setName(title);
    // Midway between the panel's lower edge and the space kept for the banner.
    const float panelBottom = contentPanel->getPositionY() - kSinglePageHeight;
    const float pageY = (panelBottom + AdUtils::bannerHeight() + CommonUtils::designMarginBottom()) / 2;
    // Positions in the panel count from its lower edge, so the button hangs below it at a negative
    // y. With the panel's bottom at 400 and 100 kept for the banner and the margin, the page
    // position is 250 and y is −150.
    button->setPosition(panelWidth / 2, pageY - panelBottom);
    contentPanel->addChild(button);
    return kSinglePageHeight;
}

// Fills the panel with a scrolling list, one row per step, and returns the panel's height. Like
// buildSinglePage it needs an index that itemSelected has checked.
float EventLayer::buildStepList(int index, float offset) {
    const PresentInfo& present = *presentAt(index);
    const auto type = static_cast<PresentType>(present.type);
    const float panelWidth = contentPanel->getContentSize().width;
    // A third of the space beside the panel: with a gap of 18 the panel is 48 narrower than the
    // page and the margin is 16.
    const float margin = std::ceil((getContentSize().width - panelWidth) / 3);
    const Size rowSize(panelWidth - 2 * margin, kRowHeight);
    const int steps = presentStepCount(type);
    const int reached = event_steps::reachedSteps(type, Server::getServerTime(), Server::getJoinTime(),
                                                  Server::getUsedDiamonds());

    Layer* container = Layer::create();
    container->setContentSize(Size::ZERO);
    // The view holds exactly three rows and the two margins between them: 572 for a margin of 16.
    auto* list = ScrollView::create(Size(rowSize.width, 2 * margin + 3 * kRowHeight), container);
    list->setDirection(ScrollView::Direction::VERTICAL);
    list->setPosition(margin, margin);
    list->setName("Steps");
    contentPanel->addChild(list);

    Node* firstClaimable = nullptr;
    for (int step = 0; step < steps; ++step) {
        auto* row = Scale9Sprite::createWithSpriteFrameName("window-activity-bar.png", Rect(14, 60, 2, 1));
        row->setPreferredSize(rowSize);
        // y grows upwards, so the steps are placed in reverse to have step 0 on top. Seven steps
        // with a margin of 16 put step 0 at 90 + 196 * 6 = 1266 and the last at 90.
        row->setPosition(rowSize.width / 2, kRowHeight / 2 + (margin + kRowHeight) * static_cast<float>(steps - 1 - step));
        row->setName("Step" + std::to_string(step));
        container->addChild(row);
        // Step 0 is the topmost row, so its upper edge is the height of the whole content: 1266 +
        // 90 = 1356 in the same example.
        if (step == 0) container->setContentSize(Size(rowSize.width, row->getPositionY() + kRowHeight / 2));

        const unsigned threshold = costStepThreshold(step);
        Label* title = makeLabel(type == SignPresent ? language()->localizedFormat("DayIdx", {int64_t{step + 1}})
                                                     : language()->localizedFormat("DiamondCost", {int64_t{threshold}}),
                                 30, Color4B::WHITE);
        title->setPosition(title->getContentSize().width / 2 + 20, kRowHeight - 26.5f);
        row->addChild(title);
        if (type == CostPresent) {
            // The amount spent is shown as it is, without a cap, so a passed step may read
            // 750/500.
            Label* progress = makeLabel(format("%u/%u", Server::getUsedDiamonds(), threshold), 30, Color4B::WHITE);
            progress->setPosition(rowSize.width - progress->getContentSize().width / 2 - 20, title->getPositionY());
            progress->setName("Progress");
            row->addChild(progress);
        }
        float x = kRowInset + kRewardCellSide / 2;
        for (const auto& [item, count] : Reward::present(type, static_cast<unsigned>(step))) {
            Node* cell = makeRewardCell(item, static_cast<int>(count));
            cell->setPosition(x, kRowLine);
            row->addChild(cell);
            x += kRowInset + kRewardCellSide;
        }

        // Places a node by its right edge on the line shared with the rewards, so labels and
        // buttons of different widths end at the same place.
        auto placeRight = [&](Node* node, float rightEdge) {
            node->setPosition(rightEdge - node->getContentSize().width / 2, kRowLine);
            row->addChild(node);
        };
        const float right = rowSize.width - kRowInset;
        switch (event_steps::stepState(type, step, reached, present.rewardedValue(), Server::getServerTime())) {
            case event_steps::StepState::Blank: break;
            case event_steps::StepState::Unreached: {
                Label* label = makeLabel(localized("UNRealized"), 32, kGreyText);
                label->setName("UNRealized");
                placeRight(label, right);
                break;
            }
            case event_steps::StepState::NeedLinking: {
                Label* label = makeLabel(localized("NeedLinking"), 32, kGreyText);
                label->setName("NeedLinking");
                placeRight(label, right);
                break;
            }
            case event_steps::StepState::Taken: {
                Sprite* tick = Sprite::createWithSpriteFrameName("window-newbie-complete.png");
                tick->setName("Complete");
                placeRight(tick, right);
                Label* got = makeLabel(localized("Got"), 32, kGotText);
                got->setName("Got");
                // Set off from the tick's actual width, leaving 10 between the two.
                placeRight(got, right - tick->getContentSize().width - 10);
                break;
            }
            case event_steps::StepState::Claimable: {
                Node* button = makeListButton("btn-g-l.png", localized("GetReward"));
                button->setName("GetReward");
                placeRight(button, right);
                // The button and the list are captured as plain pointers. Both belong to the panel
                // and go together when itemSelected empties it.
                listenAsSpriteButton(button, [this, index, step, button, list] { claimStep(index, step, button, list); },
                                     list);
                if (!firstClaimable) firstClaimable = row;
                break;
            }
        }
    }
    // Three rows fill the view exactly, so the extra point is what makes the content of such a
    // list taller than its view.
    list->setContentSize(Size(container->getContentSize().width, container->getContentSize().height + 1));

    const Vec2 lowest = list->minContainerOffset();
    // The lowest offset shows the top of the content, that is step 0; larger offsets move the
    // content up and bring later steps into view.
    if (offset != kNoOffset) {
        list->setContentOffset(Vec2(lowest.x, offset), false);
    } else if (firstClaimable) {
        const Vec2 highest = list->maxContainerOffset();
        // The first claimable row's top comes to the list's top as far as the list allows.
        const float wanted = list->getViewSize().height - (firstClaimable->getPositionY() + kRowHeight / 2);
        list->setContentOffset(highest.y > lowest.y ? Vec2(lowest.x, std::min(wanted, highest.y)) : lowest, false);
    } else {
        list->setContentOffset(lowest, false);
    }
    // The list's two inner margins plus one below and one above it: 4 * 16 + 540 = 604.
    return 4 * margin + 3 * kRowHeight;
}

void EventLayer::claimStep(int index, int step, Node* button, ScrollView* list) {
    // The record as it stands now: an earlier claim may not have been drawn yet.
    const PresentInfo* present = presentAt(index);
    // Bit `step` of the rewarded value marks the step as taken: with a value of 5 (bits 0 and 2),
    // step 2 stops here and step 1 goes on. This keeps a second tap before the redraw from paying
    // twice.
    if (!present || (present->rewardedValue() >> step & 1u)) return;
    const Vec2 position = worldTopCentre(button);
    const auto type = static_cast<PresentType>(present->type);
    const float offset = list->getContentOffset().y;
    // The props are added only after the record has accepted the step, so a refused change gives
    // nothing. withStepTaken keeps the bits of the steps taken earlier.
    if (Present::getInstance()->setRewarded(type, withStepTaken(present->rewardedValue(), step))) {
        const RewardMap reward = Reward::present(type, static_cast<unsigned>(step));
        Props::changeNumOfProps(reward);
        GetProps::popShow(reward, position, nullptr);
    }
    // Stored for the deferred redraw, which then puts the list back where the player left it
    // instead of at the first claimable row.
    stepListOffset = offset;
}

void EventLayer::getRewardBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const PresentInfo* present = presentAt(button->getTag());
    // Repeats the conditions under which the button was drawn, because the record may have changed
    // since; a second tap on a button not yet removed ends here.
    if (!present || present->realizedCount() == 0 || present->rewardedValue() != 0) return;
    const Vec2 position = worldTopCentre(button);
    const auto type = static_cast<PresentType>(present->type);
    // As in claimStep, the record comes first, and a refusal leaves the props unchanged.
    if (!Present::getInstance()->rewarded(type)) return;
    const RewardMap reward = Reward::present(type, 0);
    Props::changeNumOfProps(reward);
    GetProps::popShow(reward, position, nullptr);
}

void EventLayer::gotoBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    auto* button = dynamic_cast<Node*>(sender);
    const PresentInfo* present = button ? presentAt(button->getTag()) : nullptr;
    if (!present) return;
    PopupLayer* popup = nullptr;
    switch (present->type) {
        case TaskPresent: popup = createAutoreleased<TaskLayer>(); break;
        case AchievementPresent: popup = createAutoreleased<AchievementLayer>(); break;
        case RechargePresent: popup = createAutoreleased<PurchaseDiamondLayer>(); break;
        // The two step-list types have no go-to button, so they have no screen here.
        default: return;
    }
    if (!popup) return;
    // Copied now, because a PresentChange while the popup is open can redraw the page and remove
    // the button.
    const int index = button->getTag();
    // What the player did in the popup may have earned the present, so closing it draws the page
    // again and the go-to button can give way to the claim button.
    popup->closeCallback = [this, index] { itemSelected(index, kNoOffset); };
    addChild(popup);
}
