// The role carousel headless on the virtual clock: slots, wrapping, slides, swipes and taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "screens/RoleChooserLayer.h"
#include "tests/screens_role/RoleScreenFixture.h"

using namespace engine;

namespace {

// A role's index here is its number less one, so index 5 shows the figure named "Role6".
const std::vector<RoleType> kRoles = {DefaultRole, TargetRole, ScoreRole, BossRole, MoveRole, TimeRole};
// Where the carousel stands on screen.
const Vec2 kOrigin(0, 400);

class RoleChooserTest : public RoleScreenFixture {
protected:
    // Each call builds a new carousel and leaves the earlier one on the scene, so loops remove
    // theirs first. The counters are not reset either: entering already adds one change, which a
    // test must clear if it counts later ones.
    RoleChooserLayer* open(int startIndex) {
        // The 30 is the gap between figures and the 60 is how far the centre one is raised. Slot
        // centres 310 apart with this gap mean figures 280 wide.
        chooser = RoleChooserLayer::create(
            Size(kDesignWidth, 380), 30, 60, kRoles, startIndex, [this] { ++willChanges; },
            [this](int index) { changes.push_back(index); }, [this](int index) { selects.push_back(index); });
        EXPECT_NE(chooser, nullptr);
        chooser->setPosition(kOrigin);
        scene()->addChild(chooser);
        frames(1);
        return chooser;
    }

    // The roles the five slots show, as their names.
    std::vector<std::string> slots() const {
        std::vector<std::string> names;
        for (Node* figure : chooser->roleSprites) names.push_back(figure->getName());
        return names;
    }

    // The chooser's rectangles are in its own coordinates, while touches are given on screen,
    // hence the added origin.
    Vec2 onScreen(const Rect& box) const { return kOrigin + Vec2(box.getMidX(), box.getMidY()); }
    Vec2 centre() const { return onScreen(chooser->centreRect); }

    // Runs slightly past the slide's length, so that rounding in the clock's steps can't leave it
    // unfinished.
    void finishSlide() { advance(RoleChooserLayer::kSlideSeconds + 0.05); }

    RoleChooserLayer* chooser = nullptr;
    int willChanges = 0;
    std::vector<int> changes;
    std::vector<int> selects;
};

TEST_F(RoleChooserTest, EnteringCentresTheStartIndexWithoutSlideOrSound) {
    open(5);
    // Slot 2 is the centre and shows index 5. The two slots after it wrap round to indexes 0 and
    // 1.
    EXPECT_EQ(slots(), (std::vector<std::string>{"Role4", "Role5", "Role6", "Role1", "Role2"}));
    EXPECT_EQ(chooser->currentIndex, 5);
    EXPECT_EQ(chooser->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(willChanges, 1);
    EXPECT_EQ(changes, std::vector<int>{5});
    // The centre figure stands raised in the middle, its neighbours one figure and a gap away.
    EXPECT_FLOAT_EQ(chooser->slotPositions[2].x, 384);
    EXPECT_FLOAT_EQ(chooser->slotPositions[2].y, 218);
    EXPECT_FLOAT_EQ(chooser->slotPositions[1].x, 74);
    EXPECT_FLOAT_EQ(chooser->slotPositions[1].y, 158);
}

TEST_F(RoleChooserTest, AStartIndexOutsideTheListWraps) {
    // With six roles, 13 wraps to 1, and both -1 and -7 wrap to 5.
    for (int start : {13, -1, -7}) {
        SCOPED_TRACE(start);
        open(start);
        const int count = int(kRoles.size());
        // The remainder keeps the sign of a negative start: -7 % 6 is -1, and adding 6 before the
        // second remainder gives 5.
        EXPECT_EQ(chooser->currentIndex, ((start % count) + count) % count);
        chooser->removeFromParent();
    }
}

TEST_F(RoleChooserTest, StepsWrapAroundTheListAndSlideTowardsTheNewCentre) {
    struct Case {
        int start, step, after;
        float direction;   // sign of the centre figure's move
        std::vector<std::string> slots;
    };
    const std::vector<Case> cases = {
        {5, +1, 0, -1, {"Role5", "Role6", "Role1", "Role2", "Role3"}},
        {0, -1, 5, +1, {"Role4", "Role5", "Role6", "Role1", "Role2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        open(c.start);
        // Entering has reported the start index already, so it is dropped to leave just the step's
        // report.
        changes.clear();
        // Taken before the step, because afterwards slot 2 belongs to another figure, and it is
        // this one's movement that shows the direction.
        Node* centred = chooser->roleSprites[2];
        chooser->choose(chooser->currentIndex + c.step, true);
        // Five frames are too few to end the slide: the figure is off its place, but the new index
        // has not been reported yet.
        frames(5);
        EXPECT_GT((centred->getPositionX() - chooser->slotPositions[2].x) * c.direction, 0);
        EXPECT_TRUE(changes.empty());
        finishSlide();
        EXPECT_EQ(chooser->currentIndex, c.after);
        EXPECT_EQ(slots(), c.slots);
        EXPECT_EQ(changes, std::vector<int>{c.after});
        chooser->removeFromParent();
    }
    // One click for each step, and none for entering.
    EXPECT_EQ(clicks(), 2);
}

TEST_F(RoleChooserTest, TapsOnTheCentreSelectAndTapsOnANeighbourStep) {
    open(2);
    tap(centre());
    EXPECT_EQ(selects, std::vector<int>{2});
    EXPECT_EQ(chooser->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(clicks(), 0);   // the owner decides on the sound

    tap(onScreen(chooser->rightRect));
    finishSlide();
    EXPECT_EQ(chooser->currentIndex, 3);
    tap(onScreen(chooser->leftRect));
    finishSlide();
    EXPECT_EQ(chooser->currentIndex, 2);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(RoleChooserTest, ATapThatMovedDoesNothing) {
    open(2);
    touchDown(centre());
    // A single unit of movement is enough to stop the touch from being a tap, yet far too little
    // for a swipe.
    touchMove(centre() + Vec2(1, 0));
    touchUp(centre() + Vec2(1, 0));
    EXPECT_TRUE(selects.empty());
    EXPECT_EQ(chooser->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(chooser->currentIndex, 2);
}

TEST_F(RoleChooserTest, OnlyAWideEnoughSidewaysSwipeSteps) {
    struct Case {
        Vec2 move;
        int after;
    };
    // A swipe needs more than 10 sideways and more sideways than up or down: 10 fails and 11
    // passes, (30, 40) fails and (40, 39) passes. Dragging right goes to the previous role,
    // dragging left to the next.
    for (const Case& c : {Case{{0, 80}, 2}, Case{{30, 40}, 2}, Case{{10, 0}, 2}, Case{{-10, 0}, 2},
                          Case{{11, 0}, 1}, Case{{-11, 0}, 3}, Case{{40, 39}, 1}}) {
        SCOPED_TRACE(std::to_string(c.move.x) + "," + std::to_string(c.move.y));
        open(2);
        touchDown(centre());
        touchMove(centre() + c.move);
        touchUp(centre() + c.move);
        finishSlide();
        EXPECT_EQ(chooser->currentIndex, c.after);
        EXPECT_TRUE(selects.empty());
        chooser->removeFromParent();
    }
}

TEST_F(RoleChooserTest, InputDuringASlideIsIgnored) {
    open(2);
    touchDown(centre());
    touchMove(centre() + Vec2(-20, 0));   // steps forward
    touchMove(centre() + Vec2(-60, 0));   // still sliding: only follows the finger
    touchUp(centre() + Vec2(-60, 0));
    tap(centre());                      // refused while sliding
    chooser->choose(0, true);           // ignored while sliding
    finishSlide();
    // Of all the input above, the first move alone counted, taking index 2 to 3 with one click.
    EXPECT_EQ(chooser->currentIndex, 3);
    EXPECT_TRUE(selects.empty());
    EXPECT_EQ(clicks(), 1);

    // A swipe that goes on steps again once the slide is over and the finger moved 10 more.
    touchDown(centre());
    // Steps from 3 to 4 and makes -20 the point from which the next swipe is measured.
    touchMove(centre() + Vec2(-20, 0));
    finishSlide();
    // This is 8 from the last step, within the limit of 10, so nothing starts. The move to -35
    // below is 15 away and steps on to index 5.
    touchMove(centre() + Vec2(-28, 0));
    EXPECT_EQ(chooser->getNumberOfRunningActions(), 0u);
    touchMove(centre() + Vec2(-35, 0));
    finishSlide();
    touchUp(centre() + Vec2(-35, 0));
    EXPECT_EQ(chooser->currentIndex, 5);
    EXPECT_EQ(clicks(), 3);
}

}  // namespace
