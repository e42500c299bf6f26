#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/Harness.h"

using namespace engine;
using ET = Control::EventType;
using State = Control::State;

namespace {

class ControlButtonTest : public HarnessTest {
protected:
    // A 200 × 100 button centred at (300, 400): it covers (200…400, 350…450).
    ControlButton* makeButton() {
        ControlButton* button = ControlButton::create(Scale9Sprite::create("btn-test.png"));
        button->setPreferredSize(Size(200, 100));
        button->setPosition(Vec2(300, 400));
        button->addCallbackForControlEvents([this](Ref*, ET event) { events.push_back(event); },
                                            ET::TOUCH_DOWN | ET::DRAG_ENTER | ET::DRAG_EXIT | ET::TOUCH_UP_INSIDE |
                                                ET::TOUCH_UP_OUTSIDE | ET::TOUCH_CANCEL);
        scene()->addChild(button);
        return button;
    }
    std::vector<ET> events;
};

TEST_F(ControlButtonTest, SizeComesFromPreferredSizeTitleOrBackground) {
    Scale9Sprite* probe = Scale9Sprite::create("btn-test.png");
    const Size pictureSize = probe->getContentSize();
    Label* probeLabel = Label::createWithSystemFont("Copy", "", 36);
    const Size textSize = probeLabel->getContentSize();
    ASSERT_GT(textSize.width, 0);

    struct Case {
        const char* what;
        ControlButton* button;
        Size expected;
    };
    ControlButton* preferred = ControlButton::create(Scale9Sprite::create("btn-test.png"));
    preferred->setPreferredSize(Size(220, 80));
    ControlButton* titled = ControlButton::create(Label::createWithSystemFont("Copy", "", 36),
                                                  Scale9Sprite::create("btn-test.png"));
    titled->setPreferredSize(Size(280, 80));
    ControlButton* empty = ControlButton::create();
    empty->setPreferredSize(Size(84, 84));
    const Case cases[] = {
        {"background only", ControlButton::create(Scale9Sprite::create("btn-test.png")), pictureSize},
        {"preferred size", preferred, Size(220, 80)},
        {"text only", ControlButton::create("Copy", "", 36), textSize},
        {"title on a background", titled, Size(280, 80)},
        {"child content", empty, Size(84, 84)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Size size = c.button->getContentSize();
        EXPECT_TRUE(size.equals(c.expected)) << size.width << " x " << size.height;
        const Vec2 centre(size.width / 2, size.height / 2);
        if (Scale9Sprite* bg = c.button->getBackgroundSprite()) {
            EXPECT_TRUE(bg->getContentSize().equals(size));
            EXPECT_TRUE(bg->getPosition().equals(centre));
        }
        if (Label* title = c.button->getTitleLabel()) {
            EXPECT_TRUE(title->getPosition().equals(centre));
        }
    }
}

TEST_F(ControlButtonTest, PressAndReleaseSendTheirEvents) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;   // down, moves…, up
        std::vector<ET> expected;
    };
    const Case cases[] = {
        {"tap", {{300, 400}, {300, 400}}, {ET::TOUCH_DOWN, ET::TOUCH_UP_INSIDE}},
        {"drag out and release", {{300, 400}, {500, 400}, {500, 400}},
         {ET::TOUCH_DOWN, ET::DRAG_EXIT, ET::TOUCH_UP_OUTSIDE}},
        {"out and back in", {{300, 400}, {500, 400}, {310, 410}, {310, 410}},
         {ET::TOUCH_DOWN, ET::DRAG_EXIT, ET::DRAG_ENTER, ET::TOUCH_UP_INSIDE}},
        {"press beside it", {{100, 400}, {300, 400}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlButton* button = makeButton();
        events.clear();
        touchDown(c.path.front());
        for (size_t i = 1; i + 1 < c.path.size(); ++i) touchMove(c.path[i]);
        touchUp(c.path.back());
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(button->isHighlighted());
        button->removeFromParent();
    }
    makeButton();
    events.clear();
    touchDown(Vec2(300, 400));
    touchCancel(Vec2(300, 400));
    EXPECT_EQ(events, (std::vector<ET>{ET::TOUCH_DOWN, ET::TOUCH_CANCEL}));
}

TEST_F(ControlButtonTest, DisablingDuringAPressSendsNoRelease) {
    ControlButton* button = makeButton();
    touchDown(Vec2(300, 400));
    button->setEnabled(false);
    touchUp(Vec2(300, 400));
    EXPECT_EQ(events, std::vector<ET>{ET::TOUCH_DOWN});
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ControlButtonTest, PressZoomsByTheScaleRatioOverTheButtonsOwnScale) {
    ControlButton* button = makeButton();
    button->setScale(0.5f);
    button->setScaleRatio(1.05f);
    touchDown(Vec2(300, 400));
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.525f);
    touchMove(Vec2(500, 400));   // leaving it ends the zoom
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);
    touchUp(Vec2(500, 400));
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);

    button->setZoomOnTouchDown(false);
    touchDown(Vec2(300, 400));
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);
    touchUp(Vec2(300, 400));
}

TEST_F(ControlButtonTest, EachStateShowsItsBackgroundOrTheNormalOne) {
    ControlButton* button = makeButton();
    Scale9Sprite* normal = button->getBackgroundSpriteForState(State::NORMAL);
    Scale9Sprite* disabled = Scale9Sprite::create("btn-forbid.png");
    button->setBackgroundSpriteForState(disabled, State::DISABLED);
    EXPECT_TRUE(disabled->getContentSize().equals(Size(200, 100)));   // stretched to the button

    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(disabled->isVisible());
    touchDown(Vec2(300, 400));   // no highlighted background: the normal one stays
    EXPECT_EQ(button->getBackgroundSprite(), normal);
    EXPECT_TRUE(normal->isVisible());
    touchUp(Vec2(300, 400));
    button->setEnabled(false);
    EXPECT_EQ(button->getBackgroundSprite(), disabled);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(disabled->isVisible());

    Scale9Sprite* replacement = Scale9Sprite::create("btn-other.png");
    button->setBackgroundSpriteForState(replacement, State::NORMAL);
    EXPECT_EQ(normal->getParent(), nullptr);
    EXPECT_EQ(replacement->getParent(), button);
}

TEST_F(ControlButtonTest, TitleAndColourFollowTheState) {
    ControlButton* button = ControlButton::create("Start", "", 36);
    button->setTitleColorForState(Color3B(204, 204, 204), State::DISABLED);
    button->setTitleForState("Wait", State::DISABLED);
    Label* title = button->getTitleLabel();
    EXPECT_EQ(title->getString(), "Start");
    EXPECT_EQ(title->getTextColor(), Color4B::WHITE);
    button->setEnabled(false);
    EXPECT_EQ(title->getString(), "Wait");
    EXPECT_EQ(title->getTextColor(), Color4B(204, 204, 204, 255));
    button->setEnabled(true);
    EXPECT_EQ(title->getString(), "Start");
}

TEST_F(ControlButtonTest, AHandlerMayRemoveTheButton) {
    ControlButton* button = makeButton();
    button->addCallbackForControlEvents([](Ref* sender, ET) { static_cast<Node*>(sender)->removeFromParent(); },
                                        ET::TOUCH_UP_INSIDE);
    AutoreleasePool::getInstance().drain();   // the scene holds the only reference now
    tap(Vec2(300, 400));
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(events, (std::vector<ET>{ET::TOUCH_DOWN, ET::TOUCH_UP_INSIDE}));
}

}  // namespace
