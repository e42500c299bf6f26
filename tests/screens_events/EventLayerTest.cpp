// The events page headless on the virtual clock: which presents get a tab, what each step row
// shows, the claims and the redraw that keeps the list where it was, the go-to popups and the
// reminder date.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/EventDispatcher.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "model/Present.h"
#include "model/Props.h"
#include "model/PurchaseDiamondLayer.h"
#include "screens/AchievementLayer.h"
#include "screens/EventLayer.h"
#include "screens/TaskLayer.h"
#include "server/Server.h"
#include "tests/support/FeatureScreenFixture.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

namespace {

// Opens the events page over present records prepared in memory and reads the result back from the
// node tree. Most tests fill the records before the page is opened, and the row helpers turn each
// step into a word, so that a whole list can be compared at once. Several claims and changes are
// checked around frames(1), because the model changes at the tap while the page is drawn again on
// the next frame. Tabs and pages go by index, which is one less than the present's type.
class EventLayerTest : public FeatureScreenFixture {
protected:
    // Types count from 1 and records from 0. For a present with steps, rewarded is a bit mask, bit
    // n for step n: 0b101 means steps 0 and 2 are taken. Nothing is saved here, so a page already
    // open hears of the change only once savePresents is called.
    static void setPresent(PresentType type, unsigned realized, unsigned rewarded) {
        PresentInfo& record = Present::getInstance()->getPresents()[type - 1];
        record.realized.setValue(realized);
        record.rewarded.setValue(rewarded);
    }
    static unsigned rewardedOf(PresentType type) {
        return Present::getInstance()->getPresents()[type - 1].rewardedValue();
    }
    static std::vector<int> tabTags(const EventLayer* page) {
        std::vector<int> tags;
        for (const Sprite* tab : page->tabs) tags.push_back(tab->getTag());
        return tags;
    }
    // The list of the page on show, null for a single page.
    ScrollView* steps() const { return findNode<ScrollView>("//Panel/Steps"); }
    Node* row(int step) const {
        ScrollView* list = steps();
        return list ? list->getContainer()->getChildByName("Step" + std::to_string(step)) : nullptr;
    }
    // What stands at the right of a row: "GetReward", "Got", "UNRealized", "NeedLinking" or "".
    std::string rowState(int step) const {
        Node* node = row(step);
        if (!node) return "(no row)";
        for (const char* state : {"GetReward", "Got", "UNRealized", "NeedLinking"})
            if (node->getChildByName(state)) return state;
        return "";
    }
    std::vector<std::string> rowStates() const {
        std::vector<std::string> states;
        // Stops at the first missing row, so the result's length is also a check on the number of
        // steps.
        for (int step = 0; row(step); ++step) states.push_back(rowState(step));
        return states;
    }
    void claimStep(int step) {
        Node* node = row(step);
        Node* button = node ? node->getChildByName("GetReward") : nullptr;
        // A failed assert returns from this helper only; the calling test goes on.
        ASSERT_NE(button, nullptr) << "step " << step;
        // No frame is run here, so a caller can look at the page between the claim and its redraw.
        tapNode(button);
    }
    static float topOf(const Node* node) {
        return node->convertToWorldSpace(Vec2(0, node->getContentSize().height)).y;
    }

    // All seven sign-in days reached.
    void sevenDaysIn() {
        // The join falls 100 seconds into day 0 and the clock stands one hour into day 6, the
        // seventh day.
        Server::setServerTime(kDayStart + 6 * kDay + 3600);
        Server::setJoinTime(kDayStart + 100);
    }
};

TEST_F(EventLayerTest, APresentGetsATabUntilAllItsStepsAreTaken) {
    struct Case {
        unsigned sign, cost;
        std::vector<int> tabs;
    };
    // Seven sign-in steps fill 127 and six spending steps fill 63. A sign-in mask of 63 leaves the
    // seventh day open, and a spending mask of 31 leaves the last step, so tabs 0 and 4 come back.
    for (const Case& c : {Case{127, 63, {1, 2, 3}}, Case{63, 63, {0, 1, 2, 3}}, Case{127, 31, {1, 2, 3, 4}},
                          Case{0, 0, {0, 1, 2, 3, 4}}}) {
        SCOPED_TRACE(testing::Message() << c.sign << " " << c.cost);
        setPresent(SignPresent, 0, c.sign);
        setPresent(CostPresent, 0, c.cost);
        setPresent(TaskPresent, 1, 0);
        auto* page = open<EventLayer>();
        EXPECT_EQ(tabTags(page), c.tabs);
        EXPECT_EQ(page->selectedIndex, c.tabs.front());
        EXPECT_EQ(frameName(page->tabScrollView->getContainer(), "Tab" + std::to_string(c.tabs.front())),
                  "window-activity-lable2.png");
        EXPECT_NE(page->tabs.front()->getChildByName("LightParticle"), nullptr);
        page->removeFromParent();
    }
}

TEST_F(EventLayerTest, SpentDiamondsReachTheSpendingSteps) {
    Server::setUsedDiamonds(1200);
    auto* page = open<EventLayer>();
    press("//Tab4");
    EXPECT_EQ(page->selectedIndex, 4);
    EXPECT_EQ(frameName(page->tabScrollView->getContainer(), "Tab4"), "window-activity-lable2.png");
    EXPECT_EQ(frameName(page->tabScrollView->getContainer(), "Tab0"), "window-activity-lable1.png");
    EXPECT_EQ(page->tabs.front()->getChildByName("LightParticle"), nullptr);
    // 1200 spent covers 100, 500 and 1000 but not 3000, so three steps can be claimed.
    EXPECT_EQ(rowStates(), (std::vector<std::string>{"GetReward", "GetReward", "GetReward", "UNRealized",
                                                     "UNRealized", "UNRealized"}));
    EXPECT_EQ(labelText(row(3), "Progress"), "1200/3000");
    EXPECT_EQ(labelText(page, "Intro"), "Gifts at 100, 500, 1000, 3000, 5000 and 8000 diamonds spent.");
}

TEST_F(EventLayerTest, SignInDaysAreReachedFromTheJoinDay) {
    Server::setJoinTime(kDayStart + 100);
    Server::setServerTime(kDayStart + 5000);
    open<EventLayer>();
    EXPECT_EQ(rowStates(), (std::vector<std::string>{"GetReward", "", "", "", "", "", ""}));
    scene()->removeAllChildren();
    // 100 seconds short of six full days after joining, yet the seventh step is reached: days are
    // counted by date and not by elapsed time.
    Server::setServerTime(kDayStart + 6 * kDay);
    open<EventLayer>();
    EXPECT_EQ(rowStates(), std::vector<std::string>(7, "GetReward"));
}

TEST_F(EventLayerTest, WithoutTheServerClockTheSignInDaysNeedLinking) {
    Server::setJoinTime(kDayStart + 100);
    // Steps 0 and 2 are taken. The mask alone settles them, while the others cannot be judged
    // without the server clock.
    setPresent(SignPresent, 0, 0b101);
    open<EventLayer>();
    EXPECT_EQ(rowStates(), (std::vector<std::string>{"Got", "NeedLinking", "Got", "NeedLinking", "NeedLinking",
                                                     "NeedLinking", "NeedLinking"}));
}

TEST_F(EventLayerTest, TheFirstClaimableStepComesToTheTopAndAClaimKeepsTheListWhereItWas) {
    sevenDaysIn();
    setPresent(SignPresent, 0, 0b11);
    auto* page = open<EventLayer>();
    EXPECT_FLOAT_EQ(topOf(row(2)), steps()->getViewRect().getMaxY());

    // Moved 60 points from the place the page chose, so a redraw that went back to the first
    // claimable row would show.
    const Vec2 scrolled = steps()->getContentOffset() + Vec2(0, 60);
    steps()->setContentOffset(scrolled);
    const int before = Props::numOfProps(Power3);
    claimStep(2);
    // The claim notes the offset for the coming redraw, which uses it once and sets it back to
    // kNoOffset, as the last check shows.
    EXPECT_EQ(page->stepListOffset, scrolled.y);
    frames(1);
    EXPECT_EQ(rewardedOf(SignPresent), 0b111u);
    EXPECT_EQ(Props::numOfProps(Power3), before + 2);
    EXPECT_EQ(rowState(2), "Got");
    EXPECT_EQ(steps()->getContentOffset(), scrolled);
    EXPECT_EQ(page->stepListOffset, EventLayer::kNoOffset);
}

TEST_F(EventLayerTest, TwoClaimsBeforeTheRedrawKeepBothSteps) {
    Server::setUsedDiamonds(1200);
    auto* page = open<EventLayer>();
    page->itemSelected(CostPresent - 1, EventLayer::kNoOffset);
    // Two fingers: the second lifts after the first claim, before the page is drawn again.
    const Vec2 first = worldCentre(row(0)->getChildByName("GetReward"));
    const Vec2 second = worldCentre(row(1)->getChildByName("GetReward"));
    touchDown(first, 0);
    touchDown(second, 1);
    touchUp(first, 0);
    touchUp(second, 1);
    frames(1);
    // The second claim must add bit 1 to the first one's bit 0; starting from the mask as drawn
    // would lose a step.
    EXPECT_EQ(rewardedOf(CostPresent), 0b11u);
    EXPECT_EQ(rowStates(), (std::vector<std::string>{"Got", "Got", "GetReward", "UNRealized", "UNRealized",
                                                     "UNRealized"}));
}

TEST_F(EventLayerTest, AClaimTheModelRefusesGrantsNothing) {
    sevenDaysIn();
    setPresent(TaskPresent, 1, 0);
    auto* page = open<EventLayer>();
    const int fragments = Props::numOfProps(Fragment);
    const int coins = Props::numOfProps(Coin);
    // With the store refusing writes, neither a step claim nor a single claim may hand out its
    // goods.
    model_test::failStoreWrites();
    claimStep(1);
    page->itemSelected(TaskPresent - 1, EventLayer::kNoOffset);
    press("//Panel/GetReward");
    model_test::allowStoreWrites();
    frames(1);
    EXPECT_EQ(Props::numOfProps(Fragment), fragments);
    EXPECT_EQ(Props::numOfProps(Coin), coins);
}

TEST_F(EventLayerTest, ASingleClaimRemovesItsButtonAndKeepsItsTab) {
    setPresent(SignPresent, 0, 127);
    setPresent(TaskPresent, 1, 0);
    auto* page = open<EventLayer>();
    const int coins = Props::numOfProps(Coin);
    press("//Panel/GetReward");
    frames(1);
    EXPECT_EQ(rewardedOf(TaskPresent), 1u);
    EXPECT_EQ(Props::numOfProps(Coin), coins + 2000);
    EXPECT_EQ(findNode("//Panel/GetReward"), nullptr);
    // The present is fully taken, but the tabs of the open page are left as they were. A page
    // opened afresh in this state has no such tab.
    EXPECT_EQ(tabTags(page).front(), 1);
    // A claim that finds the present taken grants nothing.
    auto* button = ControlButton::create();
    // The handler finds the present by the sender's tag, and 1 is the task present's index.
    button->setTag(1);
    page->getRewardBtnTouchUpInside(button, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(Props::numOfProps(Coin), coins + 2000);
}

TEST_F(EventLayerTest, AChangeBeforeAnyTabTapDrawsTheFirstTabsPageAgain) {
    setPresent(SignPresent, 0, 127);
    auto* page = open<EventLayer>();
    // A task present not yet reached shows the way to the tasks in place of a claim button.
    EXPECT_NE(findNode("//Panel/ViewTask"), nullptr);
    setPresent(TaskPresent, 1, 0);
    ASSERT_TRUE(Present::getInstance()->savePresents());
    EXPECT_NE(findNode("//Panel/ViewTask"), nullptr);   // drawn on the next frame, not inside the event
    frames(1);
    EXPECT_EQ(page->selectedIndex, 1);
    EXPECT_EQ(findNode("//Panel/ViewTask"), nullptr);
    EXPECT_NE(findNode("//Panel/GetReward"), nullptr);
}

TEST_F(EventLayerTest, EachGoToPopupBringsBackTheSamePage) {
    setPresent(SignPresent, 0, 127);
    auto* page = open<EventLayer>();
    struct Case {
        int tab;
        const char* button;
        // Each popup is its own class, so every case brings a type test; the cast to PopupLayer
        // below runs only after it passes.
        std::function<bool(Node*)> isPopup;
    };
    for (const Case& c : {Case{1, "ViewTask", [](Node* n) { return dynamic_cast<TaskLayer*>(n) != nullptr; }},
                          Case{2, "ViewAchievement", [](Node* n) { return dynamic_cast<AchievementLayer*>(n) != nullptr; }},
                          Case{3, "PurchaseDiamond", [](Node* n) { return dynamic_cast<PurchaseDiamondLayer*>(n) != nullptr; }}}) {
        SCOPED_TRACE(c.button);
        page->itemSelected(c.tab, EventLayer::kNoOffset);
        press(std::string("//Panel/") + c.button);
        PopupLayer* popup = nullptr;
        for (Node* child : page->getChildren())
            if (c.isPopup(child)) popup = static_cast<PopupLayer*>(child);
        ASSERT_NE(popup, nullptr);
        page->itemSelected(4, EventLayer::kNoOffset);   // another page meanwhile
        popup->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        frames(1);
        // Closing leads back to the page the popup was opened from: opened on tab 1, it returns to
        // 1 although 4 was on show.
        EXPECT_EQ(page->selectedIndex, c.tab);
        EXPECT_NE(findNode(std::string("//Panel/") + c.button), nullptr);
    }
}

TEST_F(EventLayerTest, WithNoOpenPresentThePageIsEmpty) {
    setPresent(SignPresent, 0, 127);
    // The presents without steps count as taken with rewarded at 1.
    for (PresentType type : {TaskPresent, AchievementPresent, RechargePresent}) setPresent(type, 1, 1);
    setPresent(CostPresent, 0, 63);
    auto* page = open<EventLayer>();
    EXPECT_TRUE(page->tabs.empty());
    EXPECT_TRUE(page->contentPanel->getChildren().empty());
    // With no tab left to select, the intro still shows the sign-in text.
    EXPECT_EQ(labelText(page, "Intro"), "A new gift opens on each of your first seven days.");
    ASSERT_TRUE(Present::getInstance()->savePresents());
    frames(1);
    EXPECT_TRUE(page->contentPanel->getChildren().empty());
}

// On every page, in either language: the heading and the intro stand clear of the guide picture,
// its bubble, the panel and each other, and the page keeps above the banner's space.
TEST_F(EventLayerTest, TheTextsStandClearOfThePictureTheBubbleAndThePanel) {
    Server::setUsedDiamonds(1200);
    setPresent(TaskPresent, 1, 0);
    for (const char* code : {"en", "zh"}) {
        SCOPED_TRACE(code);
        Device::setLanguageCode(code);
        // The language object is dropped after the code is set, so the next lookup builds it anew
        // for that language.
        LocalLanguage::destroyInstance();
        auto* page = open<EventLayer>();
        for (int tab = 0; tab < 5; ++tab) {
            SCOPED_TRACE(tab);
            page->itemSelected(tab, EventLayer::kNoOffset);
            std::vector<std::pair<const char*, Rect>> texts;
            for (const char* name : {"Title", "Intro"}) {
                const Node* label = page->getChildByName(name);
                ASSERT_NE(label, nullptr);
                if (label->isVisible()) texts.emplace_back(name, worldBox(label));
            }
            const std::pair<const char*, Rect> others[] = {{"Guide", worldBox(page->getChildByName("Guide"))},
                                                           {"Bubble", worldBox(page->getChildByName("Bubble"))},
                                                           {"Panel", worldBox(page->contentPanel)}};
            for (size_t i = 0; i < texts.size(); ++i) {
                for (const auto& [name, box] : others)
                    EXPECT_FALSE(texts[i].second.intersectsRect(box)) << texts[i].first << " over " << name;
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(texts[i].second.intersectsRect(texts[j].second)) << texts[i].first << " over " << texts[j].first;
            }
            // The page's lowest piece: the panel, or a button below it.
            float lowest = worldBox(page->contentPanel).getMinY();
            // Children may hang below the panel's own box, which is why the panel's edge alone is
            // not enough.
            for (const Node* piece : page->contentPanel->getChildren())
                lowest = std::min(lowest, worldBox(piece).getMinY());
            EXPECT_GE(lowest, AdUtils::bannerHeight());
        }
        page->removeFromParent();
    }
}

TEST_F(EventLayerTest, TheReminderIsClearedOncePerDayAndOnlyWithTheServerClock) {
    open<EventLayer>();
    EXPECT_EQ(Server::getActivityRemindDate(), 0);
    scene()->removeAllChildren();
    Server::setServerTime(kDayStart + 3600);
    open<EventLayer>();
    // The clock reads an hour into the day, but the start of the day is what gets stored.
    EXPECT_EQ(Server::getActivityRemindDate(), kDayStart);
    scene()->removeAllChildren();
    // Within the day after the stored date nothing is written again.
    ASSERT_TRUE(Server::setActivityRemindDate(kDayStart - 100));
    open<EventLayer>();
    // The stored date lies 3700 seconds before the clock, less than a day, so it is kept even
    // though a new day began in between.
    EXPECT_EQ(Server::getActivityRemindDate(), kDayStart - 100);
}

}  // namespace
