// The role page headless: what it shows for locked, unlocked and finished roles, putting a role in
// play, the cost row, unlocking and upgrading, and a payment the stores refuse.
#include <gtest/gtest.h>

#include <string>

#include "common/LocalLanguage.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "model/Props.h"
#include "model/Role.h"
#include "screens/RoleChooserLayer.h"
#include "screens/RoleLayer.h"
#include "screens/RoleUpgradeLimitLayer.h"
#include "tests/screens_role/RoleScreenFixture.h"

using namespace engine;

namespace {

// Pages are built straight onto the running scene. A test that opens several must remove each one,
// since page() expects to find exactly one.
class RoleLayerTest : public RoleScreenFixture {
protected:
    // The page on the running scene, opened on `role` (the role in play when none is given).
    RoleLayer* open(RoleType role = RoleType(0)) {
        auto* page = createAutoreleased<RoleLayer>();
        EXPECT_NE(page, nullptr);
        // Must be set before addChild, because the carousel centres its start index on entering.
        // The index is the role's number less one.
        if (role != RoleType(0)) page->chooser->startIndex = int(role) - 1;
        page->closeCallback = [this] { ++closes; };
        scene()->addChild(page);
        frames(1);
        return page;
    }

    // The page now on the scene (the rebuild replaces it).
    RoleLayer* page() const {
        RoleLayer* found = nullptr;
        int count = 0;
        for (Node* child : scene()->getChildren())
            if (auto* layer = dynamic_cast<RoleLayer*>(child)) {
                found = layer;
                ++count;
            }
        EXPECT_EQ(count, 1);
        return found;
    }

    // The popup is a child of the page itself. Null means that none is open.
    RoleUpgradeLimitLayer* shortfall() const {
        for (Node* child : page()->getChildren())
            if (auto* popup = dynamic_cast<RoleUpgradeLimitLayer*>(child)) return popup;
        return nullptr;
    }

    static bool has(Node* root, const std::string& path) { return findNodeByPath(root, path) != nullptr; }

    int closes = 0;
};

// Every attribute row, in either language: each name ends before its value, the values of the
// level now end before the arrow, and those of the next level inside the panel.
TEST_F(RoleLayerTest, AttributeNamesStayClearOfTheirValuesAndTheValuesInsideThePanel) {
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        // The strings are loaded by the LocalLanguage singleton, so it is destroyed after the
        // switch and comes back in the new language on its next use.
        Device::setLanguageCode(language);
        LocalLanguage::destroyInstance();
        for (RoleType role : {DefaultRole, TargetRole, MoveRole, TimeRole}) {
            SCOPED_TRACE(int(role));
            RoleLayer* layer = open(role);
            Node* panel = layer->getChildByName("Attributes");
            ASSERT_NE(panel, nullptr);
            const float middle = panel->getContentSize().width / 2;
            for (int i = 0; i < RoleLayer::kAttributeCount; ++i) {
                // Both the boxes and the panel's width are in the panel's coordinates, so they can
                // be compared without conversion.
                const auto box = [panel, i](const char* name) {
                    Node* node = panel->getChildByName(name + std::to_string(i));
                    return node ? node->getBoundingBox() : Rect();
                };
                EXPECT_LT(box("Name").getMaxX(), box("Value").getMinX()) << i;
                // The strip of 20 on either side of the middle is kept free for the arrow between
                // the two columns.
                EXPECT_LT(box("Value").getMaxX(), middle - 20) << i;
                EXPECT_GT(box("NextName").getMinX(), middle + 20) << i;
                EXPECT_LT(box("NextName").getMaxX(), box("NextValue").getMinX()) << i;
                EXPECT_LT(box("NextValue").getMaxX(), panel->getContentSize().width) << i;
            }
            layer->removeFromParent();
        }
    }
}

TEST_F(RoleLayerTest, ALockedRoleShowsItsUnlockCostAndTheValuesOfLevelsZeroAndOne) {
    RoleLayer* shown = open(MoveRole);
    // MoveRole is number 5, hence index 4.
    EXPECT_EQ(shown->chooser->currentIndex, 4);
    EXPECT_EQ(frameAt(shown->chooser, "Stage"), "window-role-stage1.png");
    EXPECT_FALSE(has(shown->frontDecorLayer, "RoleLevel"));
    // The arrow belongs to an owned role that is not in play. It is missing here because the role
    // is locked, and missing after a role is put in play for the other reason.
    EXPECT_FALSE(has(shown->frontDecorLayer, "role-arrow.csb"));
    EXPECT_EQ(shown->introLabel->getString(), Role::getRoleIntro(MoveRole));
    EXPECT_EQ(textAt(shown->conditionNode, "ConditionLabel"), "Unlock needs");
    EXPECT_EQ(textAt(shown->conditionNode, "Upgrade/Title"), "Unlock");
    EXPECT_EQ(textAt(shown->conditionNode, "Cost0/Count/Text"), "400");
    // Unlocking costs fragments alone, so they take the first place in the row, which coins hold
    // for an upgrade that needs both.
    EXPECT_FALSE(has(shown->conditionNode, "Cost1"));
    EXPECT_EQ(frameAt(shown->conditionNode, "Cost0"), "common-rewards-fragment4.png");
    // A player of level 1: the multipliers at 100%, moves 1 / 5 = 0 plus the role's 0 + 3.
    EXPECT_EQ(shown->valueLabels[0]->getString(), "100%");
    EXPECT_EQ(shown->valueLabels[3]->getString(), "+3 moves");
    EXPECT_EQ(shown->nextValueLabels[3]->getString(), "+4 moves");
    // This attribute is the same at levels 0 and 1, and the two columns must then agree.
    EXPECT_EQ(shown->valueLabels[4]->getString(), shown->nextValueLabels[4]->getString());
}

TEST_F(RoleLayerTest, AnUnlockedRoleShowsItsLevelStageAndUpgradeCost) {
    setRoleLevel(ScoreRole, 12);
    RoleLayer* shown = open(ScoreRole);
    // An owned role stands on the second stage picture, a locked one on the first.
    EXPECT_EQ(frameAt(shown->chooser, "Stage"), "window-role-stage2.png");
    EXPECT_EQ(textAt(shown->frontDecorLayer, "RoleLevel"), "12");
    EXPECT_TRUE(has(shown->frontDecorLayer, "role-arrow.csb"));
    EXPECT_EQ(textAt(shown->conditionNode, "ConditionLabel"), "Upgrade needs");
    EXPECT_EQ(textAt(shown->conditionNode, "Upgrade/Title"), "Upgrade");
    // Coins before fragments.
    EXPECT_EQ(frameAt(shown->conditionNode, "Cost0"), "common-rewards-coin.png");
    EXPECT_EQ(textAt(shown->conditionNode, "Cost0/Count/Text"), "5000");
    EXPECT_EQ(textAt(shown->conditionNode, "Cost1/Count/Text"), "150");
    // 1 + 0.3 + 0.02 × 2 at level 12, 1 + 0.3 + 0.02 × 3 at 13.
    EXPECT_EQ(shown->valueLabels[1]->getString(), "134%");
    EXPECT_EQ(shown->nextValueLabels[1]->getString(), "136%");
    // The button carries the role's number as its tag, so the tag has to change along with the
    // role shown.
    EXPECT_EQ(shown->conditionNode->getChildByName("Upgrade")->getTag(), int(ScoreRole));
}

TEST_F(RoleLayerTest, TheDefaultRoleAndAFinishedRoleOfferNoCondition) {
    // 31 is the last level for this role, while TimeRole ends at 13. The default role offers
    // neither unlocking nor upgrading and shows the same "Max".
    setRoleLevel(TargetRole, 31);
    setRoleLevel(TimeRole, 13);
    for (RoleType role : {DefaultRole, TargetRole, TimeRole}) {
        SCOPED_TRACE(role);
        RoleLayer* shown = open(role);
        EXPECT_TRUE(has(shown->conditionNode, "Max"));
        EXPECT_FALSE(has(shown->conditionNode, "Upgrade"));
        shown->removeFromParent();
    }
}

TEST_F(RoleLayerTest, ThePlayerBarShowsLevelOneWithNoExperience) {
    RoleLayer* shown = open();
    EXPECT_EQ(textAt(shown, "PlayerBar/ExperienceText"), "0/500");
    EXPECT_EQ(textAt(shown, "PlayerBar/PlayerLevel"), "Lv.1");
    auto* bar = dynamic_cast<ProgressTimer*>(findNodeByPath(shown, "//Experience"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    // The role in play is centred and lit.
    EXPECT_EQ(shown->chooser->currentIndex, 0);
    // The lights are split over two layers, one behind the figure and one in front, so both are
    // checked.
    EXPECT_TRUE(has(shown->backDecorLayer, "role-light1.csb"));
    EXPECT_TRUE(has(shown->frontDecorLayer, "role-light3.csb"));
}

TEST_F(RoleLayerTest, TappingTheCentredRolePutsAnOwnedOneInPlayAndKeepsItCentred) {
    setRoleLevel(BossRole, 1);
    open(BossRole);
    // A point inside the centre figure, given from its corner. The carousel has its own place on
    // the page, so the point is converted to the world before the tap.
    tap(page()->chooser->convertToWorldSpace(page()->chooser->centreRect.origin + Vec2(140, 158)));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(Role::getInstance()->getNowRoleType(), BossRole);
    // The rebuild is not finished within the tap; frames have to pass before page() finds the
    // replacement.
    frames(2);
    RoleLayer* rebuilt = page();
    ASSERT_NE(rebuilt, nullptr);
    // BossRole is number 4, so index 3 shows that the new page opened on the same role rather than
    // on the first.
    EXPECT_EQ(rebuilt->chooser->currentIndex, 3);
    EXPECT_TRUE(has(rebuilt->backDecorLayer, "role-light1.csb"));
    EXPECT_FALSE(has(rebuilt->frontDecorLayer, "role-arrow.csb"));
    // The rebuilt page closes as the old one would have.
    rebuilt->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Closing the rebuilt page reaches the callback that was set on the first one, so the rebuild
    // has to hand it over.
    EXPECT_EQ(closes, 1);
}

TEST_F(RoleLayerTest, TappingALockedOrPlayingRoleDoesNothing) {
    setRoleLevel(BossRole, 1);
    // BossRole stands for the role already in play, and MoveRole, still at level 0, for the locked
    // one.
    Role::getInstance()->changeNowRoleType(BossRole);
    for (RoleType role : {BossRole, MoveRole}) {
        SCOPED_TRACE(role);
        RoleLayer* shown = open(role);
        tap(shown->chooser->convertToWorldSpace(shown->chooser->centreRect.origin + Vec2(140, 158)));
        frames(2);
        // The very same page object proves that no rebuild took place, not merely that the new
        // page looks alike.
        EXPECT_EQ(page(), shown);
        EXPECT_EQ(Role::getInstance()->getNowRoleType(), BossRole);
        shown->removeFromParent();
    }
    EXPECT_EQ(clicks(), 0);
}

TEST_F(RoleLayerTest, TheButtonGlowsOnlyWithEnoughOfEveryItem) {
    setRoleLevel(ScoreRole, 11);   // 5000 coins and 150 fragments; 5000 coins at the start
    setFragments(ScoreRole, 150);
    // Exactly the needed amounts are enough: 5000 of 5000 coins and 150 of 150 fragments. One
    // fragment less puts the glow out.
    EXPECT_TRUE(has(open(ScoreRole)->conditionNode, "Upgrade/Glow"));
    page()->removeFromParent();
    setFragments(ScoreRole, 149);
    EXPECT_FALSE(has(open(ScoreRole)->conditionNode, "Upgrade/Glow"));
}

TEST_F(RoleLayerTest, AShortCostOpensTheShortfallForTheFirstShortItem) {
    struct Case {
        int coins, fragments;
        PropsType shortType;
        int missing;
    };
    setRoleLevel(ScoreRole, 11);
    // At level 11 the upgrade costs 5000 coins and 150 fragments. The first case lacks both, and
    // the coins are named first with 5000 - 4000 = 1000 missing. In the second the coins suffice,
    // so the fragments are named with 150 - 100 = 50 missing.
    for (const Case& c : {Case{4000, 100, Coin, 1000}, Case{5000, 100, Fragment, 50}}) {
        SCOPED_TRACE(c.shortType);
        Props::setNum(Coin, unsigned(c.coins));
        setFragments(ScoreRole, c.fragments);
        RoleLayer* shown = open(ScoreRole);
        press(shown->conditionNode, "Upgrade");
        frames(2);
        ASSERT_NE(shortfall(), nullptr);
        EXPECT_EQ(shortfall()->propsType, c.shortType);
        EXPECT_EQ(shortfall()->roleType, ScoreRole);
        EXPECT_EQ(shortfall()->lackCount, c.missing);
        // A short cost must be noticed before anything is taken, so coins, fragments and level all
        // stay as they were set.
        EXPECT_EQ(Props::numOfProps(Coin), c.coins);
        EXPECT_EQ(Role::getInstance()->getRoleFragment(ScoreRole), c.fragments);
        EXPECT_EQ(Role::getInstance()->getRoleLevel(ScoreRole), 11u);
        shown->removeFromParent();
    }
}

TEST_F(RoleLayerTest, UnlockingAndUpgradingPayAndRebuild) {
    struct Case {
        RoleType role;
        int level, fragments;
        bool maximum;   // the rebuilt page shows the role finished
    };
    // An unlock from level 0, then the last step of two roles with different final levels: 30 to
    // 31 and 12 to 13. The fragments match each cost exactly, which is why none may be left.
    for (const Case& c : {Case{TargetRole, 0, 200, false}, Case{ScoreRole, 30, 200, true}, Case{TimeRole, 12, 400, true}}) {
        SCOPED_TRACE(c.role);
        setRoleLevel(c.role, c.level);
        setFragments(c.role, c.fragments);
        // Covers the dearest case, which takes 100 diamonds. The stock is set afresh for each
        // case, as the one before may have spent some.
        Props::setNum(Diamond, 100);
        const int diamondsBefore = Props::numOfProps(Diamond);
        // For these cases that gives 0 for TargetRole at level 0, 50 for ScoreRole at 30 and 100
        // for TimeRole at 12.
        const int diamondCost = c.level >= 8 ? (c.role == TimeRole ? 100 : 50) : 0;
        open(c.role);
        press(page()->conditionNode, "Upgrade");
        frames(2);
        EXPECT_EQ(Role::getInstance()->getRoleLevel(c.role), unsigned(c.level + 1));
        EXPECT_EQ(Role::getInstance()->getRoleFragment(c.role), 0);
        EXPECT_EQ(Props::numOfProps(Diamond), diamondsBefore - diamondCost);
        RoleLayer* rebuilt = page();
        EXPECT_EQ(rebuilt->chooser->currentIndex, int(c.role) - 1);
        EXPECT_EQ(has(rebuilt->conditionNode, "Max"), c.maximum);
        EXPECT_EQ(frameAt(rebuilt->chooser, "Stage"), "window-role-stage2.png");
        rebuilt->removeFromParent();
    }
}

TEST_F(RoleLayerTest, ARefusedPaymentGivesBackWhatWasTakenAndUpgradesNothing) {
    // Every point at which one store write can fail during an upgrade that costs coins and
    // fragments: the role is upgraded only when both were taken, and otherwise nothing is lost.
    bool refusedAfterCoins = false;
    // The refused write moves on by one each turn, starting with the very first, so the failure
    // falls on a different step of the payment each time.
    for (int writes = 0; writes < 12; ++writes) {
        SCOPED_TRACE(writes);
        // Level and stocks are set again on every turn, because an earlier one may have gone
        // through and paid.
        setRoleLevel(ScoreRole, 11);
        setFragments(ScoreRole, 150);
        Props::setNum(Coin, 6000);
        RoleLayer* shown = open(ScoreRole);
        // Armed after the page is open, so that the writes of the preparation and of the opening
        // are not counted.
        refuseOneStoreWriteAfter(writes);
        press(shown->conditionNode, "Upgrade");
        // Moves the refusal far out of reach, so that it can't hit the frames below or the
        // preparation of the next turn.
        refuseOneStoreWriteAfter(1000);
        frames(2);
        const unsigned level = Role::getInstance()->getRoleLevel(ScoreRole);
        const int coins = Props::numOfProps(Coin), fragments = Role::getInstance()->getRoleFragment(ScoreRole);
        // Both outcomes are allowed, but nothing in between: either the level rose and 6000 - 5000
        // = 1000 coins remain, or level, coins and fragments are all unchanged.
        if (level == 12) {
            EXPECT_EQ(coins, 1000);
            EXPECT_EQ(fragments, 0);
        } else {
            EXPECT_EQ(level, 11u);
            EXPECT_EQ(coins, 6000);
            EXPECT_EQ(fragments, 150);
        }
        // Notes a turn in which at least one write was let through and the upgrade still failed,
        // where something taken had to be given back.
        refusedAfterCoins |= level == 11 && writes > 0;
        page()->removeFromParent();
    }
    // Without such a turn the loop could pass without having tried the giving back at all.
    EXPECT_TRUE(refusedAfterCoins);
}

}  // namespace
