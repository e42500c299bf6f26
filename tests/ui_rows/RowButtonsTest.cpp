// The list helpers: the sprite button's own touch rule inside and outside a scrolling list, and the
// badge sizes of the reward cell and the count badge.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"
#include "tests/support/RecordingAudio.h"
#include "ui/CountBadge.h"
#include "ui/ListButton.h"
#include "ui/RewardCell.h"
#include "ui/SpriteButtonTouch.h"

using namespace engine;

namespace {

class RowButtonsTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
        SpriteCatalog::getInstance()->loadFromText(R"({ "sizes": {
            "btn-g-l.png": [60, 80], "common-rewards-bg.png": [76, 76], "common-rewards-amount.png": [30, 25],
            "window-bag-amount.png": [50, 45], "common-coin-s.png": [50, 50] } })");
        audio->clearCalls();
    }
    void TearDown() override {
        HarnessTest::TearDown();
        SpriteCatalog::getInstance()->reload();
    }
    size_t clicks() const {
        size_t n = 0;
        for (const std::string& file : audio.effectsPlayed())
            if (file.find("click") != std::string::npos) ++n;
        return n;
    }
    // A list 400 × 300 at (100, 100) showing the top of its 400 × 900 content, with a button centred
    // at (200, 620) of the content: its lowest 20 points lie below the view.
    Scale9Sprite* buttonInList() {
        list = ScrollView::create(Size(400, 300));
        list->setDirection(ScrollView::Direction::VERTICAL);
        list->setPosition(100, 100);
        list->getContainer()->setContentSize(Size(400, 900));
        Scale9Sprite* button = makeListButton("btn-g-l.png", "GetReward");
        button->setPosition(200, 620);
        list->addChild(button);
        scene()->addChild(list);
        list->setContentOffset(list->minContainerOffset());
        listenAsSpriteButton(button, [this] { ++acted; }, list);
        frames(1);
        return button;
    }

    testing_support::RecordingAudio audio;
    ScrollView* list = nullptr;
    int acted = 0;
};

TEST_F(RowButtonsTest, ATapInsideActsWithTheClickAndAPressScalesTheButton) {
    Scale9Sprite* button = buttonInList();
    EXPECT_EQ(button->getContentSize(), Size(kListButtonWidth, kListButtonHeight));
    EXPECT_EQ(button->getChildByName("Title")->getPosition(), Vec2(100, 42));
    const Vec2 centre = button->convertToWorldSpace(Vec2(100, 40));
    touchDown(centre);
    advance(0.1);
    EXPECT_FLOAT_EQ(button->getScale(), kSpriteButtonPressedScale);
    touchUp(centre);
    advance(0.1);
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(RowButtonsTest, DraggedListsSlidesOffAndTouchesOutsideTheViewDoNothing) {
    Scale9Sprite* button = buttonInList();
    const Vec2 centre = button->convertToWorldSpace(Vec2(100, 40));
    // The list is dragged while the finger stays over the button at its end.
    touchDown(centre);
    touchMove(centre + Vec2(0, -30));
    touchMove(centre);
    touchUp(centre);
    // A press that slides off the button scales it back and does nothing.
    touchDown(centre);
    touchMove(centre + Vec2(150, 0));
    advance(0.1);
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    touchUp(centre + Vec2(150, 0));
    // The part of the button below the list's view is not claimed.
    list->setContentOffset(list->minContainerOffset());
    const Vec2 hidden = button->convertToWorldSpace(Vec2(100, 2));
    ASSERT_FALSE(list->getViewRect().containsPoint(hidden));
    tap(hidden);
    advance(0.1);
    EXPECT_EQ(acted, 0);
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(RowButtonsTest, AButtonOutsideAnyListActsOnARelease) {
    Scale9Sprite* button = makeListButton("btn-g-l.png", "GetReward");
    button->setPosition(384, 600);
    scene()->addChild(button);
    listenAsSpriteButton(button, [this, button] {
        ++acted;
        button->removeFromParent();   // the action may take its own screen away
    });
    tap(Vec2(384, 600));
    touchCancel(Vec2(384, 600));
    EXPECT_EQ(acted, 1);
}

TEST_F(RowButtonsTest, BadgesGrowWithTheirTextFromAFloor) {
    Scale9Sprite* cell = makeRewardCell(Coin, 5);
    EXPECT_EQ(cell->getContentSize(), Size(kRewardCellSide, kRewardCellSide));
    ASSERT_NE(cell->getChildByName("Picture"), nullptr);
    EXPECT_EQ(cell->getChildByName("Picture")->getPosition(), Vec2(38, 38));
    Node* amount = cell->getChildByName("Amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getContentSize(), Size(30, 25));   // a one-digit amount stays at the floor
    EXPECT_EQ(amount->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_RIGHT);
    EXPECT_NEAR(amount->getPositionX(), 76 * 1.05f, 1e-3);
    EXPECT_NEAR(amount->getPositionY(), 76 * -0.03f, 1e-3);

    Scale9Sprite* wide = makeRewardCell(Coin, 2000000);
    const float text = wide->getChildByName("Amount")->getChildByName("Count")->getContentSize().width;
    EXPECT_EQ(wide->getChildByName("Amount")->getContentSize().width, text + 18);

    Node* picture = Node::create();
    picture->setContentSize(Size(120, 100));
    Scale9Sprite* badge = attachCountBadge(picture, 0);
    EXPECT_EQ(badge->getContentSize(), Size(50, 45));
    setCountBadge(badge, 123456789);
    auto* count = dynamic_cast<Label*>(badge->getChildByName("Count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "123456789");
    EXPECT_EQ(badge->getContentSize(), Size(count->getContentSize().width + 30, 45));
    EXPECT_EQ(count->getPosition(), Vec2(badge->getContentSize().width / 2, 22.5f));
}

}  // namespace
