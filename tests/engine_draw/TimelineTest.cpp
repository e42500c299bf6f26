// Timeline trees and their timelines: loading from the catalog, play modes, callbacks and the
// missing-file rule, on the virtual clock.
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/CSLoader.h"
#include "engine/timeline/TimelineCatalog.h"
#include "tests/engine_draw/DrawFixture.h"

using namespace engine;

namespace {

class TimelineTest : public DrawTest {
protected:
    // Loads a tree with its timeline running on it, in the scene.
    ActionTimeline* load(const std::string& file) {
        // Node and timeline are made separately from the same file name; running the timeline on
        // the root joins them. Results aren't checked for null here, so the loader has to return
        // objects even for an unknown file.
        root = CSLoader::createNode(file);
        scene()->addChild(root);
        ActionTimeline* timeline = CSLoader::createTimeline(file);
        root->runAction(timeline);
        return timeline;
    }
    // The frames (1-based, from now) in which `count` changed over `n` frames.
    std::vector<int> framesWhere(int& count, int n) {
        // Advances one frame at a time, so a change is pinned to the frame in which it happened.
        // Several changes within one frame count once. Each call moves the clock by `n` frames,
        // and the next call numbers from 1 again.
        std::vector<int> at;
        for (int frame = 1; frame <= n; ++frame) {
            int before = count;
            frames(1);
            if (count != before) at.push_back(frame);
        }
        return at;
    }
    // Null until load() runs. A second load() in the same test would replace the pointer but leave
    // the first tree in the scene.
    TimelineNode* root = nullptr;
};

TEST_F(TimelineTest, LoopedSpinnerCallsItsLastFrameCallbackEveryLength) {
    ActionTimeline* timeline = load("loading.csb");
    EXPECT_EQ(root->getContentSize(), Size(96, 96));
    EXPECT_EQ(timeline->getDuration(), 60);
    // 60 frames at 60 a second.
    EXPECT_FLOAT_EQ(timeline->getDurationSeconds(), 1.0f);
    int ends = 0;
    timeline->setLastFrameCallFunc([&] { ++ends; });
    timeline->gotoFrameAndPlay(0, true);
    EXPECT_TRUE(timeline->isPlaying());
    frames(15);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    Node* spinner = seekNodeByName(root, "Spinner");
    ASSERT_NE(spinner, nullptr);
    EXPECT_NEAR(spinner->getRotation(), 90, 1e-3) << "key frames are interpolated";
    // Frame 15 has already been reached, so the ends at frames 60 and 120 come 45 and 105 frames
    // from now. The next, at 180, is outside the 150 frames watched.
    EXPECT_EQ(framesWhere(ends, 150), (std::vector<int>{45, 105}));
    EXPECT_TRUE(timeline->isPlaying());
    // The action stays on the node while looping, so a running action count doesn't tell when a
    // timeline has ended.
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u) << "a timeline is never done";
}

TEST_F(TimelineTest, PlayOnceEndsOnItsLastFrameInTheFrameItsLengthPasses) {
    ActionTimeline* timeline = load("start-attribute.csb");
    int ends = 0;
    timeline->setLastFrameCallFunc([&] { ++ends; });
    timeline->gotoFrameAndPlay(0, false);
    // The usual companion: remove the effect after the timeline's length.
    root->runAction(
        Sequence::create(DelayTime::create(timeline->getDurationSeconds()), CallFunc::create([] {}), nullptr));
    // Checks the frames before the end one by one: a callback that came a frame early would show
    // up here.
    EXPECT_EQ(framesWhere(ends, 89), std::vector<int>{});
    frames(1);
    EXPECT_EQ(ends, 1) << "frame 90 of a 90-frame timeline";
    // The one action left is the timeline itself. The delay of the same length finished in this
    // very frame, so code that removes an effect after the timeline's duration doesn't cut off its
    // last frame.
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u) << "the delay ended in the same frame";
    EXPECT_FALSE(timeline->isPlaying());
    // The end frame stays in place and doesn't wrap to 0, so the tree keeps its final look.
    EXPECT_EQ(timeline->getCurrentFrame(), 90);
    frames(100);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelineTest, RangesClipsAndPausesMoveTheTree) {
    ActionTimeline* timeline = load("start-attribute.csb");
    Node* panel = seekNodeByName(root, "Panel_2");
    ASSERT_NE(panel, nullptr);
    // Jumping applies the key frames at once: the checks below pass without a frame going by.
    timeline->gotoFrameAndPause(15);
    EXPECT_EQ(panel->getOpacity(), 128);
    EXPECT_NEAR(panel->getScale(), 0.8f, 1e-4);
    frames(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    EXPECT_FALSE(timeline->isPlaying());

    std::vector<std::string> events;
    timeline->setAnimationEndCallFunc("in", [&] { events.push_back("in"); });
    timeline->setLastFrameCallFunc([&] { events.push_back("last"); });
    // Needed as a guard, because playing an unknown clip would also report an end.
    ASSERT_TRUE(timeline->hasClip("in"));
    timeline->play("in", false);
    frames(30);
    // The clip's own callback runs before the general one, and both run when a clip ends.
    EXPECT_EQ(events, (std::vector<std::string>{"in", "last"}));
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_EQ(panel->getOpacity(), 255);

    events.clear();
    // The range is 10 frames long, so 25 frames make two ends and stop 5 into the third round, at
    // 65. The "in" callback stays silent because this plays a range, not that clip.
    timeline->gotoFrameAndPlay(60, 70, true);
    frames(25);
    EXPECT_EQ(events, (std::vector<std::string>{"last", "last"}));
    EXPECT_EQ(timeline->getCurrentFrame(), 65);

    timeline->pause();
    frames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 65);
    timeline->resume();
    // Playback goes on from the held frame, 65 to 66; the five paused frames aren't caught up.
    frames(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 66);
}

TEST_F(TimelineTest, AnEndCallbackCanChainTheNextClip) {
    ActionTimeline* timeline = load("start-attribute.csb");
    std::vector<std::string> played;
    int plays = 0;
    // `played` gets the clip that just ended, then the count moves on and picks the next one.
    // First end: "in" is noted, plays becomes 1, "out" starts. Second end: "out" is noted, plays
    // becomes 2, "in" starts.
    timeline->setLastFrameCallFunc([&] {
        played.push_back(plays % 2 ? "out" : "in");
        ++plays;
        // Starts a new clip from inside the end callback of the old one. The timeline must not
        // stop itself after the callback returns, or the chain would break at its first link.
        timeline->play(plays % 2 ? "out" : "in", false);
    });
    timeline->play("in", false);
    // Three clips of 30 frames with no frame lost in between. The third end has just started
    // "out", which begins at frame 60, so the timeline is still playing.
    frames(30 + 30 + 30);
    EXPECT_EQ(played, (std::vector<std::string>{"in", "out", "in"}));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 60);
}

TEST_F(TimelineTest, NamedNodesCanBeChangedByCode) {
    load("start-attribute.csb");
    EXPECT_EQ(root->getCustomData(), "0,40");
    auto* panel = seekNodeByName(root, "Panel_2");
    // The lookup returns a plain node. The cast gives null if the node has another type, and the
    // assertions below catch that as well as a wrong name.
    auto* icon = dynamic_cast<Sprite*>(seekNodeByName(root, "Sprite_1"));
    auto* digits = dynamic_cast<TextAtlas*>(seekNodeByName(root, "AtlasLabel_1"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(icon->getContentSize(), Size(72, 72)) << "sized from the sprite catalog";
    panel->setContentSize(Size(500, 140));
    icon->setSpriteFrame("start-attribute-panel.png");
    // The size follows the new frame's catalog entry.
    EXPECT_EQ(icon->getContentSize(), Size(420, 120));
    digits->setString("25");
    // Two digits make 94, so each cell is 47 wide.
    EXPECT_EQ(digits->getContentSize(), Size(94, 70));
    EXPECT_EQ(seekNodeByName(root, "NoSuchNode"), nullptr);
    // A null root gives a null result, so the outcome of one search can be passed to the next.
    EXPECT_EQ(seekNodeByName(nullptr, "Panel_2"), nullptr);
}

TEST_F(TimelineTest, AMissingFileIsAnEmptyNodeThatStillEnds) {
    ActionTimeline* timeline = load("never-made.csb");
    EXPECT_EQ(root->getContentSize(), Size::ZERO);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(timeline->getDuration(), 0);
    EXPECT_EQ(root->getCustomData(), "");
    int ends = 0;
    timeline->setLastFrameCallFunc([&] { ++ends; });
    // With a length of 0, a loop would reach its end in each frame. The rule is one call, in the
    // next frame, so code waiting for the end goes on and isn't called again and again.
    timeline->gotoFrameAndPlay(0, true);
    EXPECT_EQ(framesWhere(ends, 10), std::vector<int>{1}) << "once, in the next frame, even when looped";
    // A new play call ends once more, even though the earlier one has already reported its end.
    timeline->play("animation0", false);
    EXPECT_EQ(framesWhere(ends, 10), std::vector<int>{1}) << "an unknown clip ends too";
}

TEST_F(TimelineTest, RemovingTheTreesListenersLeavesOthersAlone) {
    load("start-attribute.csb");
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Listeners that already exist are counted first, so the checks below don't depend on how many
    // the scene has.
    size_t before = dispatcher->listenerCount();
    Node* outside = Node::create();
    scene()->addChild(outside);
    // Three nodes belong to the tree and one is outside it. The cast is needed because the list in
    // a range-for must have a single element type.
    for (Node* node :
         {static_cast<Node*>(root), seekNodeByName(root, "Panel_2"), seekNodeByName(root, "Sprite_1"), outside})
        dispatcher->addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(), node);
    ASSERT_EQ(dispatcher->listenerCount(), before + 4);
    root->removeAllListeners();
    // Of the four added, the outside one is left: the call on the root also removes the listeners
    // of nodes below it.
    EXPECT_EQ(dispatcher->listenerCount(), before + 1);
}

TEST_F(TimelineTest, ACallbackMayRemoveTheTree) {
    ActionTimeline* timeline = load("loading.csb");
    // The tree is taken out of the scene while its own action is being stepped, so the engine must
    // keep both alive until the step is done. The test doesn't use `root` or `timeline`
    // afterwards, as they may be gone.
    timeline->setLastFrameCallFunc([this] { root->removeFromParent(); });
    timeline->gotoFrameAndPlay(0, false);
    frames(60);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    // A few more frames show that nothing still steps the removed tree.
    frames(5);
}

TEST_F(TimelineTest, CatalogTextWithWrongTypesIsReadAsFarAsItMakesSense) {
    TimelineCatalog* catalog = TimelineCatalog::getInstance();
    EXPECT_FALSE(catalog->loadFromText("not json"));
    // After text that isn't JSON, the entry the tests above load is no longer found.
    EXPECT_EQ(catalog->find("loading.csb"), nullptr);
    ASSERT_TRUE(catalog->loadFromText(R"({
        "a.csb": { "frames": "ten", "size": [1], "clips": { "x": [5, 2], "y": [1, 4] },
                   "root": { "children": [ { "name": 7, "type": "sprite", "keys": [ { "frame": 9, "opacity": 900 }, 3 ] },
                                           "junk" ] } },
        "b.csb": 12 })"));
    // Wrong types inside an entry don't cost the entry: each bad field takes its default. "ten"
    // gives 0 frames, and a size with one number gives zero.
    auto entry = catalog->find("a.csb");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->frames, 0);
    EXPECT_EQ(entry->size, Size::ZERO);
    EXPECT_EQ(entry->clips.size(), 1u) << "a backward range is dropped";
    // The string "junk" still counts as a child, with default values, so the positions of the
    // other children hold.
    ASSERT_EQ(entry->root.children.size(), 2u);
    EXPECT_EQ(entry->root.children[0].name, "");
    // Key frames are treated differently from children: the bare 3 is dropped, and one key is
    // left.
    ASSERT_EQ(entry->root.children[0].keys.size(), 1u);
    // 900 is limited to the largest opacity, 255. The star reads an optional value: a key need not
    // set an opacity.
    EXPECT_EQ(*entry->root.children[0].keys[0].opacity, 255);
    // An entry that isn't an object at all is dropped, unlike one with bad fields.
    EXPECT_EQ(catalog->find("b.csb"), nullptr);
    EXPECT_NE(CSLoader::createNode("a.csb"), nullptr);
}

}  // namespace
