// The table of piece visuals: what each kind and status shows, what an animated change plays over
// it, and its size and mirroring.
#include <gtest/gtest.h>

#include "level/scene/ElementVisuals.h"

using engine::Size;

namespace {

// One row of the lookup table: the type and status to ask for, then the four fields of the answer
// that must match. An empty file or transition means that the visual has none.
struct Case {
    ElementType type;
    int status;
    VisualKind kind;
    const char* file;
    const char* transition;
    // A row that leaves the size out expects one cell. Rows without a visual pass {}, which
    // overrides this default with an empty Size instead of falling back to it.
    Size size = ElementVisuals::kCellSize;
};

// The rows sit on the edges of the status ranges as well as inside them. For ice the picture
// number is status + 1 and the crack is one higher, because it belongs to the layer just lost:
// status 4 shows game-ice5.png under fish-ice6.csb, 5 has no crack and 6 no visual.
TEST(ElementVisualsTest, KindFileTransitionAndSizeByTypeAndStatus) {
    const Size still{};   // a still takes its picture's size
    // Kinds differ in how they treat a status past their last stage. Hedgehog 3 and Door 2 have no
    // visual, while JellyfishColor 7 still shows its fourth stage and JellyfishPink 3 its second.
    // A transition is named after the stage being left: Hedgehog 2 shows puffer3 and plays
    // puffer2-evolution.
    const std::vector<Case> cases = {
        {FishRed, Normal, VisualKind::Replay, "fish-r.csb", ""},
        {FishWhite, Normal, VisualKind::Replay, "fish-w.csb", ""},
        {FishGreen, LineH, VisualKind::Loop, "fish-g-line-h.csb", ""},
        {FishBlue, LineV, VisualKind::Loop, "fish-b-line-v.csb", ""},
        {FishYellow, Starfish, VisualKind::Loop, "fish-starfish.csb", ""},
        {FishPurple, Bomb, VisualKind::Loop, "fish-p-bomb.csb", ""},
        {FishRed, Sad, VisualKind::Replay, "fish-sick-r.csb", ""},
        {FishGreen, Colorful, VisualKind::Loop, "fish-color-g.csb", ""},
        {FishBlue, Frozen, VisualKind::Paused, "fish-frozen-b.csb", "fish-frozen-b.csb"},
        {FishYellow, Paralysis, VisualKind::Loop, "fish-eel-electricity.csb", ""},
        {FishRed, 9, VisualKind::None, "", "", {}},
        {Random, 0, VisualKind::None, "", "", {}},
        {SadFish, 0, VisualKind::None, "", "", {}},
        {Hedgehog, 0, VisualKind::Replay, "fish-puffer1.csb", ""},
        {Hedgehog, 2, VisualKind::Replay, "fish-puffer3.csb", "fish-puffer2-evolution.csb"},
        {Hedgehog, 3, VisualKind::None, "", "", {}},
        {Shark, 1, VisualKind::Loop, "fish-shark-dizzy.csb", ""},
        {IceBlock, 0, VisualKind::Still, "game-ice1.png", "fish-ice2.csb", still},
        {IceBlock, 4, VisualKind::Still, "game-ice5.png", "fish-ice6.csb", still},
        {IceBlock, 5, VisualKind::Still, "game-ice6.png", "", still},   // no crack: no layer was lost
        {IceBlock, 6, VisualKind::None, "", "", {}},
        {SnowBlock, 0, VisualKind::Still, "game-frozen-bg.png", "", still},
        {HermitCrab, 1, VisualKind::Loop, "fish-crab2.csb", "fish-crab1-evolution.csb"},
        {HermitCrab, 2, VisualKind::Loop, "fish-crab3.csb", "fish-crab2-evolution.csb"},
        {HermitCrab, 3, VisualKind::Paused, "fish-crab3.csb", ""},
        {ElectricEel, 0, VisualKind::Loop, "fish-eel1.csb", ""},
        {ElectricEel, 1, VisualKind::Loop, "fish-eel2.csb", ""},
        {ElectricEel, 2, VisualKind::Loop, "fish-eel1.csb", ""},
        {Shell, 3, VisualKind::Loop, "fish-shell4.csb", ""},
        {Shell, 4, VisualKind::Still, "game-fish-shell5.png", "", still},
        {Coral, 0, VisualKind::Still, "game-fish-coral-bg.png", "fish-coral-evolution.csb", still},
        {TortoiseEgg, 2, VisualKind::Still, "game-fish-turtle3.png", "fish-turtle2-evolution.csb", still},
        {Snail, 1, VisualKind::Loop, "fish-conch2.csb", ""},
        {SnailWay, 1, VisualKind::Still, "game-conch-bg2.png", "", still},
        {SnailWayEnds, 0, VisualKind::Loop, "fish-conch-mark.csb", ""},
        {SeaGrassStack, OrientationLeft, VisualKind::Replay, "fish-wrack.csb", ""},
        {Dolphin, 0, VisualKind::Loop, "fish-dolphin.csb", "", ElementVisuals::kBigPieceSize},
        {Dolphin, 3, VisualKind::Loop, "fish-dolphin-eel.csb", ""},
        {FireStack, 0, VisualKind::Loop, "fish-fire.csb", "", ElementVisuals::kBigPieceSize},
        {FireStack, 4, VisualKind::Still, "game-fire-ice.png", "", still},
        {Channel, ChannelOut, VisualKind::Holder, "", ""},
        {Door, 1, VisualKind::Still, "game-door-1.png", "", still},
        {Door, 2, VisualKind::None, "", "", {}},
        {Jellyfish, 0, VisualKind::Loop, "fish-jellyfish1.csb", "fish-jellyfish2-evolution2.csb"},
        {JellyfishPink, 0, VisualKind::Loop, "fish-jellyfish2-1.csb", "fish-jellyfish2-evolution1.csb"},
        {JellyfishPink, 3, VisualKind::Loop, "fish-jellyfish2-2.csb", "fish-jellyfish2-evolution1.csb"},
        {JellyfishColor, 0, VisualKind::Loop, "fish-jellyfish3-1.csb", ""},
        {JellyfishColor, 2, VisualKind::Loop, "fish-jellyfish3-3.csb", "fish-jellyfish3-evolution2.csb"},
        {JellyfishColor, 7, VisualKind::Loop, "fish-jellyfish3-4.csb", "fish-jellyfish3-evolution3.csb"},
        {Line, 0, VisualKind::Holder, "", "", ElementVisuals::kLineHolderSize},
        {Piranha, 0, VisualKind::Loop, "fish-piranha.csb", "", ElementVisuals::kPiranhaSize},
        {Reef, 0, VisualKind::Replay, "fish-cay.csb", ""},
        {static_cast<ElementType>(45), 0, VisualKind::None, "", "", {}},
    };
    for (const Case& c : cases) {
        // Every row runs through the same four checks, so a failure could not be told apart
        // without its type and status in the trace.
        SCOPED_TRACE(testing::Message() << "type " << c.type << " status " << c.status);
        const ElementVisual visual = ElementVisuals::lookup(c.type, c.status);
        EXPECT_EQ(visual.kind, c.kind);
        EXPECT_EQ(visual.file, c.file);
        EXPECT_EQ(visual.transition, c.transition);
        EXPECT_EQ(visual.size, c.size);
    }
}

// One row for the orientation fields of a visual, which the table above leaves out.
struct Turn {
    ElementType type;
    int status;
    bool mirrorX, mirrorY;
    float rotation;
};

// Statuses 1 to 4 of the big pieces are quarters that share one drawing: 2 mirrors x, 3 mirrors y
// and 4 both. Conveyors turn by 90 degrees per step from left through up and right to down. Walls
// follow (status + 2) % 4 * 90, so status 3 gives 5 % 4 = 1 and thus 90.
TEST(ElementVisualsTest, QuartersMirrorAndDirectionsRotate) {
    const std::vector<Turn> cases = {
        {Dolphin, 1, false, false, 0},   {Dolphin, 2, true, false, 0},   {Dolphin, 3, false, true, 0},
        {Dolphin, 4, true, true, 0},     {FireStack, 2, true, false, 0}, {FireStack, 4, true, true, 0},
        {Conveyor, OrientationUp, false, false, 90},     {Conveyor, OrientationRight, false, false, 180},
        {Conveyor, OrientationDown, false, false, 270},  {Conveyor, OrientationLeft, false, false, 0},
        {ConveyorEnd, OrientationUp, false, false, 90},  {ConveyorEnd, OrientationLeft, false, false, 0},
        {Line, 0, false, false, 180}, {Line, 1, false, false, 270}, {Line, 2, false, false, 0},
        {Line, 3, false, false, 90},
    };
    for (const Turn& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " status " << c.status);
        const ElementVisual visual = ElementVisuals::lookup(c.type, c.status);
        EXPECT_EQ(visual.mirrorX, c.mirrorX);
        EXPECT_EQ(visual.mirrorY, c.mirrorY);
        // Exact comparison of floats works here because multiples of 90 are held without rounding.
        EXPECT_EQ(visual.rotation, c.rotation);
    }
}

TEST(ElementVisualsTest, PartsAndTriggersOfTheCompositePieces) {
    // A frozen fish names one file as both visual and transition. transitionIsOwnTimeline
    // therefore marks a change that plays on the piece's own node, and pauseAtEnd makes that node
    // rest on its last frame.
    const ElementVisual frozen = ElementVisuals::lookup(FishPurple, Frozen);
    EXPECT_TRUE(frozen.pauseAtEnd);
    EXPECT_TRUE(frozen.transitionIsOwnTimeline);
    EXPECT_EQ(frozen.extra, VisualExtra::FrozenShine);
    EXPECT_EQ(frozen.extraFile, "game-fish-frozen-p2.png");
    const ElementVisual paralysed = ElementVisuals::lookup(FishWhite, Paralysis);
    EXPECT_EQ(paralysed.extra, VisualExtra::ParalysisPicture);
    EXPECT_EQ(paralysed.extraFile, "game-fish-w-sick.png");
    // Frozen fish and this crab are both Paused, so pauseAtEnd is what tells which end of the
    // timeline they rest on.
    EXPECT_FALSE(ElementVisuals::lookup(HermitCrab, 3).pauseAtEnd) << "the crab out of its shell rests on frame 0";
    // Crab and egg keep their new loop waiting until the shell has broken; the jellyfish has a
    // transition too but does not hold its loop.
    EXPECT_TRUE(ElementVisuals::lookup(HermitCrab, 1).holdLoopDuringTransition);
    EXPECT_TRUE(ElementVisuals::lookup(TortoiseEgg, 1).holdLoopDuringTransition);
    EXPECT_FALSE(ElementVisuals::lookup(Jellyfish, 0).holdLoopDuringTransition);
    const ElementVisual end = ElementVisuals::lookup(ConveyorEnd, OrientationDown);
    EXPECT_EQ(end.extra, VisualExtra::ConveyorBelt);
    EXPECT_EQ(end.sizeOf, ElementVisuals::kConveyorFrame0);
    EXPECT_EQ(ElementVisuals::lookup(Line, 2).extraFile, "game-rope.png");
    // Triggered pieces move on startAnimation(true) and ignore the idle replays that
    // startAnimation(false) asks for.
    for (ElementType triggered : {SeaGrassStack, Conveyor, Door})
        EXPECT_TRUE(ElementVisuals::lookup(triggered, 0).triggered) << triggered;
    // The sweep asks for the values below 45, which the table above expects to have no visual.
    // Kinds without a visual, such as Random, are included and must report false too. A new
    // triggered kind has to be added both to the list above and to the condition below.
    for (int type = 0; type <= 44; ++type) {
        if (type != SeaGrassStack && type != Conveyor && type != Door) {
            EXPECT_FALSE(ElementVisuals::lookup(static_cast<ElementType>(type), 0).triggered) << type;
        }
    }
}

}  // namespace
