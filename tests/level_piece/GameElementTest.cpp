// The board piece as it plays: rebuilds, transitions, marks and the gating of its animations.
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "tests/level_piece/PieceFixture.h"

using namespace engine;

namespace {

using GameElementTest = PieceTest;

// The table gives stills an empty size, so ice takes its 83 × 83 from the picture itself. A type
// or status without a visual leaves the piece at zero size.
TEST_F(GameElementTest, ContentSizeFollowsTheVisual) {
    const std::vector<std::pair<GameElement*, Size>> cases = {
        {makePiece(FishRed, Normal), Size(83, 83)},     {makePiece(Dolphin, 0), Size(167, 167)},
        {makePiece(FireStack, 0), Size(167, 167)},      {makePiece(Piranha, 0), Size(133, 135)},
        {makePiece(Line, 1), Size(84, 84)},             {makePiece(Channel, 0), Size(83, 83)},
        {makePiece(IceBlock, 2), Size(83, 83)},         {makePiece(ConveyorEnd, 0), Size(83, 83)},
        {makePiece(FishRed, 11), Size::ZERO},           {makePiece(Random, 0), Size::ZERO},
    };
    for (const auto& [piece, size] : cases) {
        SCOPED_TRACE(testing::Message() << "type " << piece->getElementType() << " status "
                                        << piece->getElementStatus());
        EXPECT_EQ(piece->getContentSize(), size);
        // A piece is drawn either by a picture or by a timeline node, and the unused getter
        // returns null. Both are null where there is no visual.
        EXPECT_FALSE(piece->getPicture() && piece->getTimelineNode()) << "one visual at most";
    }
    // An unknown status adds no child at all, not even an empty holder.
    EXPECT_EQ(makePiece(FishRed, 11)->getChildrenCount(), 0u);
}

// The ice first goes up to its top status, which has no crack, and then loses one layer, which has
// one.
TEST_F(GameElementTest, IceShowsItsLayersAndTheCrackOfTheLayerJustLost) {
    GameElement* ice = makePiece(IceBlock, 0);
    ice->setElementStatus(5, true);
    EXPECT_EQ(frameOf(ice->getPicture()), "game-ice6.png");
    EXPECT_EQ(ice->getChildByName(GameElement::kTransition), nullptr) << "no layer was lost";
    EXPECT_TRUE(ice->getPicture()->isVisible());

    // Going from 5 to 4 shows the picture of the remaining layers at once but hides it under the
    // crack.
    ice->setElementStatus(4, true);
    EXPECT_EQ(frameOf(ice->getPicture()), "game-ice5.png");
    ASSERT_NE(ice->getChildByName(GameElement::kTransition), nullptr);
    EXPECT_FALSE(ice->getPicture()->isVisible()) << "hidden while the crack plays";
    // 21 frames outlast the crack, whose end removes the transition node and shows the picture
    // again.
    frames(21);
    EXPECT_EQ(ice->getChildByName(GameElement::kTransition), nullptr);
    EXPECT_TRUE(ice->getPicture()->isVisible());
}

// An animated change to status 0 has no earlier stage to leave, so no transition node is made even
// though animation was asked for.
TEST_F(GameElementTest, ColourJellyfishPlaysItsTransitionOnlyFromTheSecondStage) {
    GameElement* jelly = makePiece(JellyfishColor, 0);
    jelly->setElementStatus(0, true);
    EXPECT_EQ(jelly->getChildByName(GameElement::kTransition), nullptr);
    // 7 lies past the last stage and shows the fourth one, with the transition that leads into it.
    jelly->setElementStatus(7, true);
    EXPECT_EQ(jelly->getTimelineNode()->getName(), "fish-jellyfish3-4");
    EXPECT_NE(jelly->getChildByName(GameElement::kTransition), nullptr);
}

TEST_F(GameElementTest, HermitCrabOutOfItsShellRestsOnItsFirstFrame) {
    GameElement* crab = makePiece(HermitCrab, 3);
    // getTimeline() gives only a timeline that startAnimation may drive, so it is null for paused
    // and looping pieces. Their timeline is still found by its tag on the node, which is what
    // ownTimeline does.
    EXPECT_EQ(crab->getTimeline(), nullptr);
    frames(15);
    ASSERT_NE(ownTimeline(crab), nullptr);
    EXPECT_FALSE(ownTimeline(crab)->isPlaying());
    EXPECT_EQ(ownTimeline(crab)->getCurrentFrame(), 0);

    // Status 2 uses the same file as status 3 but loops it, so the rebuild has to start the
    // timeline that was paused before. After 15 frames it stands on frame 15.
    crab->setElementStatus(2, false);
    frames(15);
    EXPECT_TRUE(ownTimeline(crab)->isPlaying());
    EXPECT_EQ(ownTimeline(crab)->getCurrentFrame(), 15);
}

// The crab must not be seen walking before its shell is gone, so its loop is both hidden and
// stopped while the transition plays.
TEST_F(GameElementTest, CrabLoopWaitsOnItsFirstFrameWhileItsShellBreaks) {
    GameElement* crab = makePiece(HermitCrab, 0);
    crab->setElementWithAnimation(HermitCrab, 1);
    frames(10);
    EXPECT_FALSE(ownTimeline(crab)->isPlaying());
    EXPECT_FALSE(crab->getTimelineNode()->isVisible());
    // 25 frames in total are enough for the break to end, which removes the transition, shows the
    // loop and starts it.
    frames(15);
    EXPECT_EQ(crab->getChildByName(GameElement::kTransition), nullptr);
    EXPECT_TRUE(crab->getTimelineNode()->isVisible());
    EXPECT_TRUE(ownTimeline(crab)->isPlaying());
}

// Built without animation, the fish is already frozen and stands on the end of the timeline.
TEST_F(GameElementTest, FrozenFishRestsOnTheLastFrameOfItsFreezing) {
    GameElement* fish = makePiece(FishBlue, Frozen);
    ActionTimeline* freezing = ownTimeline(fish);
    ASSERT_NE(freezing, nullptr);
    EXPECT_EQ(freezing->getCurrentFrame(), freezing->getDuration());
    // With a duration of 0 the first frame would also be the last, and the checks on either end
    // would prove nothing.
    EXPECT_GT(freezing->getDuration(), 0);

    fish->setElementStatus(Frozen, true);   // the freezing plays from its start instead of a second node
    freezing = ownTimeline(fish);
    EXPECT_EQ(freezing->getCurrentFrame(), 0);
    EXPECT_EQ(fish->getChildByName(GameElement::kTransition), nullptr);
    // Five frames beyond the end show that the freezing stops there and does not start over.
    frames(freezing->getDuration() + 5);
    EXPECT_EQ(freezing->getCurrentFrame(), freezing->getDuration());
    EXPECT_FALSE(freezing->isPlaying());
}

// A rebuild in the middle of a transition must drop the transition node together with its pending
// end.
TEST_F(GameElementTest, RebuildRemovesAnUnfinishedTransition) {
    GameElement* puffer = makePiece(Hedgehog, 0);
    puffer->setElementWithAnimation(Hedgehog, 1);
    frames(5);
    ASSERT_NE(puffer->getChildByName(GameElement::kTransition), nullptr);
    puffer->setElementStatus(2, false);
    EXPECT_EQ(puffer->getChildByName(GameElement::kTransition), nullptr);
    frames(30);   // the old transition's end must not touch the new visual
    EXPECT_TRUE(puffer->getTimelineNode()->isVisible());
    EXPECT_EQ(puffer->getTimelineNode()->getName(), "fish-puffer3");
}

TEST_F(GameElementTest, StatusChangeDropsMultipleAndMarkEvenToNormal) {
    // Normal is the status the fish already has, so skipping the work for an unchanged status
    // would leave the old marks in place.
    for (int status : {Normal, Bomb}) {
        SCOPED_TRACE(status);
        GameElement* fish = makePiece(FishGreen, Normal);
        fish->setMultiple(2);
        fish->setTrainingExtra(ExtraStep);
        ASSERT_NE(fish->getChildByName(GameElement::kMultipleMark), nullptr);
        ASSERT_NE(fish->getChildByName(GameElement::kExtraMark), nullptr);
        fish->setElementStatus(status, false);
        EXPECT_EQ(fish->getMultiple(), 0);
        EXPECT_EQ(fish->getTrainingExtra(), ExtraNone);
        EXPECT_EQ(fish->getChildByName(GameElement::kMultipleMark), nullptr);
        EXPECT_EQ(fish->getChildByName(GameElement::kExtraMark), nullptr);
    }
}

// The multiple is stored as the extra count, and the mark shows one more: setMultiple(1) reads
// "2". Setting 0 removes the mark.
TEST_F(GameElementTest, MultipleMarkShowsTheMultiplierOnPlainFishOnly) {
    GameElement* fish = makePiece(FishRed, Normal);
    fish->setMultiple(1);
    auto* mark = fish->getChildByName<LabelAtlas*>(GameElement::kMultipleMark);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getString(), "2");
    // Anchored at its bottom right corner, the label grows to the left when the number gets
    // longer.
    EXPECT_EQ(mark->getAnchorPoint(), Vec2(1, 0));
    fish->setMultiple(0);
    EXPECT_EQ(fish->getChildByName(GameElement::kMultipleMark), nullptr);

    // A special fish refuses the multiple: the value stays 0 as well as the mark staying away, so
    // rules and picture agree.
    GameElement* special = makePiece(FishRed, LineH);
    special->setMultiple(1);
    EXPECT_EQ(special->getMultiple(), 0);
    EXPECT_EQ(special->getChildByName(GameElement::kMultipleMark), nullptr);

    // Other kinds refuse both the multiple and the training extra, even in their status 0.
    GameElement* puffer = makePiece(Hedgehog, 0);
    puffer->setMultiple(3);
    puffer->setTrainingExtra(ExtraLight);
    EXPECT_EQ(puffer->getMultiple(), 0);
    EXPECT_EQ(puffer->getTrainingExtra(), ExtraNone);
}

TEST_F(GameElementTest, TrainingMarkShowsItsPicture) {
    GameElement* fish = makePiece(FishYellow, Normal);
    const std::vector<std::pair<TrainingElementExtra, std::string>> cases = {
        {ExtraTime, "game-auxiliary-time.png"}, {ExtraStep, "game-auxiliary-step.png"}, {ExtraLight, "game-light.png"}};
    // The extras are set one after another without clearing, so each call has to replace the mark
    // of the previous one under the same name.
    for (const auto& [extra, frame] : cases) {
        fish->setTrainingExtra(extra);
        EXPECT_EQ(fish->getTrainingExtra(), extra);
        EXPECT_EQ(frameOf(fish->getChildByName(GameElement::kExtraMark)), frame);
    }
    fish->setTrainingExtra(ExtraNone);
    EXPECT_EQ(fish->getChildByName(GameElement::kExtraMark), nullptr);
}

// An idle replay that comes while the last one still runs is ignored. After 10 frames and a second
// call, one more frame gives 11, where a restart would give 1.
TEST_F(GameElementTest, IdleReplayDoesNotRestartAReplayingFish) {
    GameElement* fish = makePiece(FishPurple, Normal);
    ASSERT_NE(fish->getTimeline(), nullptr);
    fish->startAnimation(false);
    frames(10);
    EXPECT_EQ(fish->getTimeline()->getCurrentFrame(), 10);
    fish->startAnimation(false);
    frames(1);
    EXPECT_EQ(fish->getTimeline()->getCurrentFrame(), 11);
    frames(15);
    EXPECT_FALSE(fish->getTimeline()->isPlaying());
    EXPECT_EQ(fish->getTimeline()->getCurrentFrame(), 0) << "each replay ends on the first frame";
}

// Idle replays reach these pieces as well, and must neither restart a loop nor wake a paused
// timeline. The loop stands on 7 + 1 = 8 frames, not on 1.
TEST_F(GameElementTest, LoopingAndStillPiecesIgnoreIdleReplays) {
    GameElement* special = makePiece(FishRed, LineV);
    frames(7);
    special->startAnimation(false);
    frames(1);
    EXPECT_EQ(special->getTimeline(), nullptr);
    EXPECT_EQ(ownTimeline(special)->getCurrentFrame(), 8) << "the loop runs on undisturbed";
    // The one running action is the loop's own timeline; a second would mean that the replay had
    // added something.
    EXPECT_EQ(special->getTimelineNode()->getNumberOfRunningActions(), 1u);

    GameElement* crab = makePiece(HermitCrab, 3);
    crab->startAnimation(false);
    frames(5);
    EXPECT_FALSE(ownTimeline(crab)->isPlaying());
}

// The paused timeline counts as one running action on the node and the shine adds a second. Two
// calls in a row must give 2, not 3.
TEST_F(GameElementTest, TwoQuickReplaysOfAFrozenFishStartOneShine) {
    GameElement* fish = makePiece(FishWhite, Frozen);
    Node* node = fish->getTimelineNode();
    ASSERT_NE(fish->getPieceAction(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    fish->startAnimation(false);
    fish->startAnimation(false);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // 1.05 seconds outlast the shine, which leaves only the timeline, so the next replay is free
    // to start a new one.
    advance(1.05);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    fish->startAnimation(false);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u) << "a later replay shines again";
}

// The status flips inside the call, while the panels slide apart afterwards by half a panel width
// each. Rules that read the status thus see the new state before the picture has caught up.
TEST_F(GameElementTest, DoorOpensAndClosesOnTwoTriggeredCalls) {
    GameElement* door = makePiece(Door, 0);
    Node* left = findNodeByPath(door, "//DoorPanelLeft");
    Node* right = findNodeByPath(door, "//DoorPanelRight");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getPosition(), Vec2::ZERO);
    const float half = left->getContentSize().width / 2;

    door->startAnimation(false);
    EXPECT_EQ(door->getElementStatus(), 0) << "an idle replay leaves the door alone";
    door->startAnimation(true);
    EXPECT_EQ(door->getElementStatus(), 1) << "the status changes in the call";
    advance(0.3);
    EXPECT_TRUE(left->getPosition().equals(Vec2(-half, 0)));
    EXPECT_TRUE(right->getPosition().equals(Vec2(half, 0)));
    // The panels have arrived after 0.3 seconds, but an action on the door itself still runs; it
    // is gone once 1.3 seconds have passed.
    EXPECT_GT(door->getNumberOfRunningActions(), 0u) << "the toggle waits before the door is settled";
    advance(1.0);
    EXPECT_EQ(door->getNumberOfRunningActions(), 0u);

    door->startAnimation(true);
    EXPECT_EQ(door->getElementStatus(), 0);
    advance(0.3);
    EXPECT_TRUE(left->getPosition().equals(Vec2::ZERO));
    EXPECT_TRUE(right->getPosition().equals(Vec2::ZERO));

    // A door built with status 1 has its panels apart from the start, without a slide.
    GameElement* open = makePiece(Door, 1);
    EXPECT_TRUE(findNodeByPath(open, "//DoorPanelRight")->getPosition().equals(Vec2(half, 0)));
}

// The status goes 0, 1, 0 before any time passes, so the closing slide has to win over the opening
// one that was started just before it.
TEST_F(GameElementTest, DoorToggledTwiceInOneFrameEndsWhereItStarted) {
    GameElement* door = makePiece(Door, 0);
    door->startAnimation(true);
    door->startAnimation(true);
    EXPECT_EQ(door->getElementStatus(), 0);
    advance(0.5);
    EXPECT_TRUE(findNodeByPath(door, "//DoorPanelLeft")->getPosition().equals(Vec2::ZERO));
}

// The grower's timeline is there from the start but stands still. The first triggered call loops
// it and the second stops it and puts it back on frame 0.
TEST_F(GameElementTest, GrowerStartsAndStopsOnTriggeredCalls) {
    GameElement* grower = makePiece(SeaGrassStack, OrientationUp);
    ASSERT_NE(grower->getTimeline(), nullptr);
    EXPECT_TRUE(grower->hasTriggeredAnimation());
    grower->startAnimation(false);
    EXPECT_FALSE(grower->getTimeline()->isPlaying()) << "idle replays do not move it";
    grower->startAnimation(true);
    // Running five frames past the duration tells a loop from a single replay, which would have
    // stopped by then.
    frames(grower->getTimeline()->getDuration() + 5);
    EXPECT_TRUE(grower->getTimeline()->isPlaying()) << "it loops";
    grower->startAnimation(true);
    EXPECT_FALSE(grower->getTimeline()->isPlaying());
    EXPECT_EQ(grower->getTimeline()->getCurrentFrame(), 0);
}

// The belt has two frames and the picture's tag holds the index of the one shown. Triggered calls
// take it from 0 to 1 and back to 0, and the idle call leaves it alone.
TEST_F(GameElementTest, ConveyorAdvancesOneFramePerTriggeredCall) {
    GameElement* belt = makePiece(Conveyor, OrientationRight);
    EXPECT_EQ(belt->getPicture()->getRotation(), 180);
    belt->startAnimation(false);
    frames(1);
    EXPECT_EQ(frameOf(belt->getPicture()), "game-conveyor1.png");
    belt->startAnimation(true);
    frames(1);
    EXPECT_EQ(belt->getPicture()->getTag(), 1);
    EXPECT_EQ(frameOf(belt->getPicture()), "game-conveyor1-1.png");
    belt->startAnimation(true);
    frames(1);
    EXPECT_EQ(frameOf(belt->getPicture()), "game-conveyor1.png");
}

TEST_F(GameElementTest, CompositeOverlaysAreBuiltAroundTheirHolder) {
    GameElement* wall = makePiece(Line, 3);
    // The rope is a child of the wall's holder, so the holder's rotation turns it. It sits at half
    // the 84 wide holder, which gives x = 42.
    ASSERT_EQ(wall->getPicture()->getChildrenCount(), 1u);
    EXPECT_EQ(frameOf(wall->getPicture()->getChildren()[0]), "game-rope.png");
    EXPECT_EQ(wall->getPicture()->getChildren()[0]->getPosition(), Vec2(42, 0));
    EXPECT_EQ(wall->getPicture()->getRotation(), 90);

    GameElement* channel = makePiece(Channel, ChannelIn);
    // The sprites of a channel each run an action of their own, apart from any timeline of the
    // piece.
    EXPECT_EQ(channel->getPicture()->getChildrenCount(), 7u);
    for (Node* sprite : channel->getPicture()->getChildren()) EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);

    GameElement* end = makePiece(ConveyorEnd, OrientationDown);
    ASSERT_EQ(end->getPicture()->getChildrenCount(), 1u);
    EXPECT_EQ(end->getPicture()->getChildren()[0]->getPosition(), Vec2(0, 83 / 2.0f));

    // The electricity is the piece's timeline node and the sick fish a second child beside it.
    GameElement* paralysed = makePiece(FishGreen, Paralysis);
    EXPECT_EQ(paralysed->getChildrenCount(), 2u);
    EXPECT_NE(findNodeByPath(paralysed, "fish-eel-electricity"), nullptr);

    GameElement* frozen = makePiece(FishGreen, Frozen);
    EXPECT_EQ(frozen->getChildrenCount(), 2u) << "the fish and its shine";
}

// Timeline nodes are mirrored with a scale of -1, but a still sprite with its flip flags, so the
// two kinds of visual need different checks.
TEST_F(GameElementTest, QuartersAreMirroredFromTheTopLeftOne) {
    EXPECT_EQ(makePiece(Dolphin, 4)->getTimelineNode()->getScaleX(), -1);
    EXPECT_EQ(makePiece(Dolphin, 4)->getTimelineNode()->getScaleY(), -1);
    EXPECT_EQ(makePiece(Dolphin, 1)->getTimelineNode()->getScaleX(), 1);
    auto* quarter = dynamic_cast<Sprite*>(makePiece(FireStack, 3)->getPicture());
    EXPECT_FALSE(quarter->isFlippedX());
    EXPECT_TRUE(quarter->isFlippedY());
}

TEST_F(GameElementTest, ElementVisibilityCoversEveryChildButNotThePiece) {
    GameElement* fish = makePiece(FishRed, Normal);
    // The multiple adds a second child, so the loops below cover a mark as well as the visual.
    fish->setMultiple(3);
    fish->setElementVisible(false);
    for (Node* child : fish->getChildren()) EXPECT_FALSE(child->isVisible());
    EXPECT_TRUE(fish->isVisible());
    fish->setElementVisible(true);
    for (Node* child : fish->getChildren()) EXPECT_TRUE(child->isVisible());
}

// The record holds type, status, multiple, extra, tag and piece id in that order. The two pieces
// set different fields, so a swapped pair would show.
TEST_F(GameElementTest, RecordCarriesTheRuleState) {
    GameElement* fish = makePiece(FishBlue, Normal);
    fish->setMultiple(2);
    fish->setTrainingExtra(ExtraLight);
    fish->pieceId = 17;
    EXPECT_EQ(fish->record(), (PieceRecord{FishBlue, Normal, 2, ExtraLight, 0, 17}));
    GameElement* channel = makePiece(Channel, ChannelOut);
    channel->setTag(4);
    EXPECT_EQ(channel->record(), (PieceRecord{Channel, ChannelOut, 0, 0, 4, 0}));
}

}  // namespace
