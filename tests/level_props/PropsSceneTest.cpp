// The props in the level scene on the virtual clock: the bar, presses with their popup and video,
// the free use, taps with a prop armed and the reshuffle's notice, sound and fall.
#include <algorithm>
#include <memory>

#include "common/AudioEngine.h"
#include "common/QVAdsVideoDelegate.h"
#include "common/VideoAdsDelegate.h"
#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"
#include "level/GameElement.h"
#include "level/GameScene.h"
#include "model/Props.h"
#include "model/PurchasePropsLayer.h"
#include "tests/level_props/PropsLevel.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingBridge.h"

using namespace engine;

namespace {

using testing_support::RecordingAudio;
using testing_support::RecordingBridge;

constexpr int kAllProps = 62;   // every prop unlocked and a video offer

// Three rows, top row first: cell 0 is the bottom-left one.
const std::vector<std::string> kBoard{
    "FishPurple FishWhite FishYellow FishPurple",
    "FishRed    FishWhite FishRed    FishPurple",
    "FishYellow FishRed   FishPurple .",
};

// Most tests call the scene's own handlers, such as the button handler, anchorHit and onCompleted,
// and then read its fields. Those that use tap or tapCell go through the touch path.
class PropsScene : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        bridge = std::make_unique<RecordingBridge>("com/marivell/game/QVUtils");
        bridge->recordVoid({"videoLoad", "videoShow"});
        setVideoReady(false);
    }
    void TearDown() override {
        bridge.reset();
        QVAdsVideoDelegate::destroyInstance();
        LevelSceneTest::TearDown();
    }
    GameScene* open(int levelIndex = kAllProps, const std::vector<std::string>& rows = kBoard,
                    const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        // Nothing here waits for the first settle. A test that needs a resting board waits for it
        // itself, and one that strikes a cell directly first takes the settle off the schedule.
        scene = openPlay(propsLevel(rows, extra), levelIndex, 1);
        return scene;
    }
    void setVideoReady(bool ready) { bridge->answer("videoIsReady", ready ? "1" : "0"); }
    // The store is changed by a difference, so the wanted count is reached whatever was there:
    // with 3 stored and 1 wanted, the change is -2.
    static void hold(PropsType type, int count) {
        ASSERT_TRUE(Props::changeNumOfProps(type, count - Props::numOfProps(type), false));
    }
    // Null means that the prop is not unlocked in this level. The helpers below use the result
    // unchecked, so ask them about unlocked props.
    ControlButton* button(PropsType prop) const {
        const auto found = scene->propButtons.find(prop);
        return found == scene->propButtons.end() ? nullptr : found->second;
    }
    // Calls the handler directly and skips the hit test of a real touch, which TheButtonsTakeTaps
    // covers.
    void press(PropsType prop, Control::EventType event = Control::EventType::TOUCH_UP_INSIDE) {
        scene->propsBtnTouchUpInside(button(prop), event);
    }
    // A child that is missing and one that is hidden both count as not shown.
    bool shown(PropsType prop, const char* child) const {
        Node* node = button(prop)->getChildByName(child);
        return node && node->isVisible();
    }
    std::string badgeText(PropsType prop) const {
        Node* badge = button(prop)->getChildByName(GameScene::kPropsNum);
        auto* label = badge ? dynamic_cast<Label*>(badge->getChildByName("Count")) : nullptr;
        return label ? label->getString() : "";
    }
    std::vector<PropsType> marked() const {
        std::vector<PropsType> props;
        for (const auto& [prop, node] : scene->propButtons)
            if (node->getChildByName(GameScene::kPropsFreeMark)) props.push_back(prop);
        return props;
    }
    PurchasePropsLayer* purchasePopup() const {
        for (Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<PurchasePropsLayer*>(child)) return popup;
        return nullptr;
    }
    int played(const std::string& sound) const {
        const std::vector<std::string> effects = audio.effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), sound + ".mp3"));
    }
    static std::string firstText(Node* node) {
        if (auto* label = dynamic_cast<Label*>(node)) return label->getString();
        // An empty label does not end the search; the next sibling is tried until some text turns
        // up.
        for (Node* child : node->getChildren())
            if (std::string text = firstText(child); !text.empty()) return text;
        return "";
    }
    std::string message() const {
        Node* box = findNode("MyGlobalMsgBox");
        return box ? firstText(box) : "";
    }

    RecordingAudio audio;
    std::unique_ptr<RecordingBridge> bridge;
    GameScene* scene = nullptr;
};

}  // namespace

// --- the bar ---

TEST_F(PropsScene, ButtonsUnlockByLevelIndex) {
    // The indices stand on either side of a threshold: the first button comes at 4 and the second
    // at 16. At 15 the single button is the Net.
    const struct {
        int levelIndex;
        size_t unlocked;
    } cases[] = {{3, 0}, {4, 1}, {15, 1}, {16, 2}, {kAllProps, 5}};
    for (const auto& c : cases) {
        ASSERT_TRUE(open(c.levelIndex));
        EXPECT_EQ(scene->propButtons.size(), c.unlocked) << c.levelIndex;
    }
    ASSERT_TRUE(open(15));
    EXPECT_TRUE(button(Net));
    EXPECT_FALSE(button(Anchor));
}

TEST_F(PropsScene, TheBadgeFollowsTheStoredCount) {
    hold(Net, 3);
    ASSERT_TRUE(open());
    EXPECT_EQ(badgeText(Net), "3");
    // The stored count changes while the level is open, and the badge has to follow without a new
    // press: 3 and 120 make 123.
    ASSERT_TRUE(Props::changeNumOfProps(Net, 120, false));
    EXPECT_EQ(badgeText(Net), "123");
    Node* badge = button(Net)->getChildByName(GameScene::kPropsNum);
    // The badge stays 30 wide until its text is wider than 12, then grows with the text and a
    // margin of 18.
    EXPECT_FLOAT_EQ(badge->getContentSize().width,
                    std::max(30.0f, badge->getChildByName("Count")->getContentSize().width + 18));
}

// --- presses ---

TEST_F(PropsScene, PressesArmDisarmAndRefuse) {
    hold(Anchor, 2);
    hold(Net, 2);
    hold(Reset, 1);
    ASSERT_TRUE(open());
    press(Anchor);
    // In armedProps the Anchor is at 0, the Net at 1 and the Magic at 2. Arming one disarms the
    // other, and a second press on the armed one leaves none.
    EXPECT_TRUE(scene->armedProps[0]);
    EXPECT_TRUE(shown(Anchor, GameScene::kPropsUseMark));
    press(Net);
    EXPECT_FALSE(scene->armedProps[0]);
    EXPECT_TRUE(scene->armedProps[1]);
    EXPECT_FALSE(shown(Anchor, GameScene::kPropsUseMark));
    press(Net);
    EXPECT_EQ(scene->armedProps, (std::array<bool, 4>{}));

    const int clicks = played("click");
    // A busy scene has to refuse before the click sounds and before the Reset is spent. One Reset
    // is held so that a wrong spend would show.
    scene->busy = true;
    press(Reset);
    EXPECT_EQ(played("click"), clicks);
    EXPECT_EQ(Props::numOfProps(Reset), 1);
    scene->busy = false;

    scene->endState = 1;
    press(Anchor);
    EXPECT_FALSE(scene->armedProps[0]);
    EXPECT_EQ(played("click"), clicks);
}

TEST_F(PropsScene, TheButtonsTakeTaps) {
    hold(Net, 1);
    ASSERT_TRUE(open());
    // A press is refused while the scene is busy, so the taps wait for the board to rest.
    ASSERT_TRUE(waitUntilSettled());
    ControlButton* net = button(Net);
    const Size size = net->getContentSize();
    const Vec2 centre = net->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    tap(centre);
    EXPECT_TRUE(scene->armedProps[1]);
    EXPECT_EQ(played("click"), 1);
    tap(centre);
    EXPECT_FALSE(scene->armedProps[1]);
}

TEST_F(PropsScene, APressDropsTheSelection) {
    hold(Magic, 1);
    ASSERT_TRUE(open());
    tapCell(0);
    ASSERT_EQ(scene->selectedCell, 0);
    press(Magic);
    // Both the stored index and the mark on the piece have to go, or a later tap could still pair
    // with the old choice.
    EXPECT_EQ(scene->selectedCell, -1);
    EXPECT_FALSE(scene->blocks[0].mainElement->getChildByName(GameScene::kSelectedMark));
}

TEST_F(PropsScene, NoneAtHandOpensThePopupAndABuyArmsOnClose) {
    hold(Anchor, 0);
    hold(Reset, 0);
    ASSERT_TRUE(open());
    press(Anchor);
    PurchasePropsLayer* popup = purchasePopup();
    ASSERT_TRUE(popup);
    // Stands for a buy made in the popup. The close callback then has to read the store again to
    // find something to arm.
    hold(Anchor, 1);
    popup->closeCallback();
    // Calling the callback alone does not take the popup off the scene. purchasePopup returns the
    // first match, so this one would be found again in place of the Reset's.
    popup->removeFromParent();
    EXPECT_TRUE(scene->armedProps[0]);

    // The Reset takes no target cell and acts on its press, so closing after a buy must neither
    // spend it nor start a reshuffle.
    press(Reset);
    popup = purchasePopup();
    ASSERT_TRUE(popup);
    hold(Reset, 1);
    popup->closeCallback();
    EXPECT_EQ(Props::numOfProps(Reset), 1);   // waits for the next press
    EXPECT_FALSE(scene->busy);
}

TEST_F(PropsScene, TheClockStandsStillWhileThePopupIsOpen) {
    hold(Net, 0);
    ASSERT_TRUE(open(kAllProps, kBoard, {{"Type", "Time"}}));
    // The clock counts in the frame updates, which are switched on here by hand instead of waiting
    // for the first settle.
    scene->scheduleUpdate();
    press(Net);
    ASSERT_TRUE(purchasePopup());
    const float before = scene->elapsedTime;
    advance(2);
    EXPECT_FLOAT_EQ(scene->elapsedTime, before);
    purchasePopup()->closeCallback();
    advance(1);
    EXPECT_GT(scene->elapsedTime, before);
}

// --- the free use for a video ---

TEST_F(PropsScene, TheFreeMarkOnlyWhereAVideoMayBeOffered) {
    setVideoReady(true);
    // A video is ready in both levels, so the difference comes from the index: none is offered at
    // 16, one at 17. The marked button hides its count.
    ASSERT_TRUE(open(16));
    EXPECT_TRUE(marked().empty());
    ASSERT_TRUE(open(17));
    EXPECT_EQ(marked().size(), 1u);
    EXPECT_FALSE(shown(marked().front(), GameScene::kPropsNum));
}

TEST_F(PropsScene, AWatchedVideoGrantsOneFreeUse) {
    setVideoReady(true);
    hold(Anchor, 3);
    ASSERT_TRUE(open());
    scene->onReady();
    // Put the mark on the Anchor for the test: the draw chose one of five.
    for (int tries = 0; marked() != std::vector<PropsType>{Anchor} && tries < 50; ++tries) scene->onReady();
    // The loop gives up after fifty draws. If the five props are equally likely, it misses the
    // Anchor that often about once in 70,000 runs.
    ASSERT_EQ(marked(), std::vector<PropsType>{Anchor});
    press(Anchor);
    EXPECT_EQ(bridge->calls().size() > 0, true);
    // The press on a marked button asks for the video even though three Anchors are held. The prop
    // is remembered, because the completion call does not name it.
    EXPECT_EQ(scene->videoPropType, Anchor);

    // A result of 0 grants the use, while AVideoNotReadyOrSkipped passes 3 and gets nothing.
    scene->onCompleted(0, VideoProps);
    EXPECT_EQ(scene->freePropType, Anchor);
    EXPECT_TRUE(scene->armedProps[0]);
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(shown(Anchor, GameScene::kPropsNum));
    scene->onReady();
    EXPECT_TRUE(marked().empty());   // one granted video per play

    tapCell(1);   // a red fish
    // The free use is spent in place of a held one, so the count stays at 3 and the badge comes
    // back.
    EXPECT_EQ(Props::numOfProps(Anchor), 3);
    EXPECT_EQ(scene->freePropType, None);
    EXPECT_TRUE(shown(Anchor, GameScene::kPropsNum));
}

TEST_F(PropsScene, AMovedMarkGivesTheBadgeBack) {
    setVideoReady(true);
    ASSERT_TRUE(open());
    const PropsType first = marked().at(0);
    // Each call draws again and may choose the same prop, so it is repeated until the mark has
    // moved or fifty tries are over.
    for (int tries = 0; marked().at(0) == first && tries < 50; ++tries) scene->onReady();
    ASSERT_NE(marked().at(0), first);
    EXPECT_TRUE(shown(first, GameScene::kPropsNum));
}

TEST_F(PropsScene, AVideoNotReadyOrSkipped) {
    setVideoReady(true);
    ASSERT_TRUE(open());
    const PropsType prop = marked().at(0);
    // The mark was placed while a video was ready. Withdrawing it now makes the press meet an
    // offer that can no longer be kept.
    setVideoReady(false);
    press(prop);
    EXPECT_EQ(message(), "The video is not ready yet. Please try again later.");
    scene->onCompleted(3, VideoProps);
    EXPECT_NE(message(), "");
    EXPECT_EQ(scene->freePropType, None);
}

// --- taps with a prop armed ---

TEST_F(PropsScene, AnArmedPropStaysArmedOnACellItCannotUse) {
    hold(Anchor, 1);
    hold(Magic, 1);
    ASSERT_TRUE(open());
    press(Anchor);
    tapCell(3);   // the missing corner
    EXPECT_TRUE(scene->armedProps[0]);
    EXPECT_EQ(Props::numOfProps(Anchor), 1);
    press(Magic);
    // A fish that is already a line cannot be made special again, so the Magic has to refuse it
    // and stay both armed and unspent.
    scene->blocks[1].mainElement->setElementStatus(LineH, false);
    tapCell(1);
    EXPECT_TRUE(scene->armedProps[2]);
    EXPECT_EQ(Props::numOfProps(Magic), 1);
    EXPECT_FALSE(scene->busy);
}

TEST_F(PropsScene, TheAnchorHitsItsCellAfterTwentyFiveFrames) {
    hold(Anchor, 1);
    ASSERT_TRUE(open());
    press(Anchor);
    tapCell(1);
    // The tap itself spends the Anchor, disarms it and holds the board. The hit comes later, so
    // nothing else can be played in between.
    EXPECT_EQ(Props::numOfProps(Anchor), 0);
    EXPECT_TRUE(scene->busy);
    EXPECT_EQ(scene->armedProps, (std::array<bool, 4>{}));
    EXPECT_EQ(played("p_anchor"), 1);
    // Nothing is marked after 24 frames and the cell is marked after 26, which brackets the hit at
    // 25 without depending on the exact frame.
    frames(24);
    EXPECT_TRUE(scene->willClearCells.empty());
    frames(2);
    EXPECT_TRUE(scene->willClearCells.count(1));
    EXPECT_FALSE(scene->creatureTurnPending);
}

TEST_F(PropsScene, TheAnchorOnAStarfishMarksEveryColourFish) {
    hold(Anchor, 1);
    ASSERT_TRUE(open());
    scene->blocks[1].mainElement->setElementStatus(Starfish, false);
    scene->anchorHit(1);
    // The list is the whole board except cell 3, the missing corner. The hit is called directly,
    // so no frames have to pass first.
    for (int cell : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}) EXPECT_TRUE(scene->willClearCells.count(cell)) << cell;
}

TEST_F(PropsScene, TheNetTakesTheColourAndFiresItsLines) {
    hold(Net, 1);
    ASSERT_TRUE(open());
    // Cell 6 lies in the third column, so its vertical line also takes cells 2 and 10, which are
    // not red.
    scene->blocks[6].mainElement->setElementStatus(LineV, false);   // red, middle row
    scene->blocks[4].mainElement->setElementStatus(Starfish, false);   // red, left of the middle row
    press(Net);
    tapCell(1);
    EXPECT_EQ(played("p_net"), 1);
    advance(1);
    // The red fish and the red line's column; the red starfish stays.
    for (int cell : {1, 6, 2, 10}) EXPECT_TRUE(scene->willClearCells.count(cell)) << cell;
    EXPECT_FALSE(scene->willClearCells.count(4));
    EXPECT_FALSE(scene->creatureTurnPending);
}

TEST_F(PropsScene, TheMagicMakesASpecialAndSpendsNoMove) {
    hold(Magic, 1);
    ASSERT_TRUE(open());
    press(Magic);
    tapCell(0);
    advance(1);
    const int status = scene->blocks[0].mainElement->getElementStatus();
    // The special is drawn at random, so the test accepts the range of statuses and not one value.
    EXPECT_GE(status, LineH);
    EXPECT_LE(status, Bomb);
    EXPECT_EQ(scene->movesUsed, 0);
    // Changing a fish this way clears nothing, so no fall is scheduled and the board is free
    // again.
    EXPECT_FALSE(scene->isScheduled(GameScene::kWaitClearing));
    EXPECT_FALSE(scene->busy);
}

TEST_F(PropsScene, TheAnchorsBreakSoundsPlayOneAtATime) {
    // The same sound started a moment before the hit: the hit's own is held back.
    const struct {
        const char* middle;
        const char* sound;
    } cases[] = {{"IceBlock_1", "breakice_1"}, {"TortoiseEgg_0", "breakegg_2"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(open(kAllProps, {"FishPurple FishWhite FishPurple", std::string("FishWhite ") + c.middle + " FishWhite",
                                     "FishPurple FishWhite FishPurple"}));
        // The board is held and the first settle taken off the schedule, so neither can add sounds
        // of its own during the check.
        scene->busy = true;
        scene->unschedule(GameScene::kWaitClearing);
        // Read before the sound is started by hand. The one extra play allowed below is that one,
        // so a second from the hit would fail.
        const int before = played(c.sound);
        ASSERT_TRUE(AudioEngine::playEffectOneByOne(c.sound, 1.0f));
        scene->anchorHit(4);
        EXPECT_EQ(played(c.sound), before + 1) << c.middle;
    }
}

// --- the reshuffle ---

TEST_F(PropsScene, TheReshuffleNoticeSoundAndFall) {
    ASSERT_TRUE(open());
    // The argument decides about the notice: false reshuffles without a word, true tells the
    // player first that no moves are left. The sound and the fall belong to the reshuffle itself.
    scene->blockRefresh(false);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(played("p_shuffle"), 1);
    EXPECT_TRUE(scene->isScheduled(GameScene::kWaitClearing));
    EXPECT_FALSE(scene->creatureTurnPending);
    advance(1);
    scene->blockRefresh(true);
    EXPECT_EQ(message(), "No moves left. Shuffling!");
    EXPECT_EQ(played("p_shuffle"), 2);
}

TEST_F(PropsScene, ResetReshufflesAndDropsTheSelection) {
    hold(Reset, 1);
    ASSERT_TRUE(open());
    tapCell(0);
    // The piece is kept by pointer because the reshuffle may give cell 0 another one, and the mark
    // has to be gone from the piece that carried it.
    GameElement* selected = scene->blocks[0].mainElement;
    press(Reset);
    EXPECT_EQ(Props::numOfProps(Reset), 0);
    EXPECT_EQ(scene->selectedCell, -1);
    EXPECT_FALSE(selected->getChildByName(GameScene::kSelectedMark));
    EXPECT_TRUE(scene->busy);
    EXPECT_EQ(played("p_shuffle"), 1);
}

TEST_F(PropsScene, ABoardWithoutALineLosesTheLevel) {
    // Every row and every column holds a Shark. As long as the Sharks keep their cells, no order
    // of the fish can line up three.
    ASSERT_TRUE(open(kAllProps, {"FishRed Shark FishRed", "Shark FishRed Shark", "FishRed Shark FishRed"}));
    const std::string before = boardText();
    scene->blockRefresh(true);
    EXPECT_EQ(scene->playEnd, PlayEnd::NoMove);
    // The board stays held after the loss, and the pieces stand as they did before the attempt.
    EXPECT_TRUE(scene->busy);
    EXPECT_EQ(boardText(), before);
}

TEST_F(PropsScene, TheAnchorByKindOnTheBoard) {
    struct Case {
        const char* middle;    // the middle cell's objects, between plain fish
        const char* after;     // the middle cell's token right after the hit
        bool emptied = false;  // the fish over the overlay taken away first
    };
    // The left side uses level-file names and the right side board tokens. Hedgehog_0 becomes
    // Hedgehog:2, the status that TheAnchorByKind expects of the plan.
    const Case cases[] = {
        {"IceBlock_1", "_"},                  // thick ice: counted and gone at once
        {"FishRed+IceBlock_3", "R"},          // every layer of the ice under a fish
        {"FishRed+IceBlock_5", "_", true},    // an empty cell with ice
        {"BlackPearl", "_"},
        {"Shark", "_"},                       // dizzy, then the hit takes it
        {"Hedgehog_0", "Hedgehog:2"},
        {"TortoiseEgg_0", "TortoiseEgg:2"},
        {"JellyfishColor", "_"},
        {"Shell", "Shell:4"},                 // closed to its last stage, then opened
        {"JellyfishPink", "JellyfishPink:1"},   // splitting: it leaves once its young have swum out
    };
    for (const Case& c : cases) {
        // The surrounding purple and white fish alternate, so they form no run of their own. In a
        // board of three by three the middle is cell 4.
        ASSERT_TRUE(open(kAllProps, {"FishPurple FishWhite FishPurple", std::string("FishWhite ") + c.middle + " FishWhite",
                                     "FishPurple FishWhite FishPurple"}));
        // Set in every case, so the black pearl has to bring it down to 0 and the other pieces
        // have to leave it at 1.
        scene->blackPearlsOnBoard = 1;
        if (c.emptied) {
            scene->blocks[4].mainElement->removeFromParent();
            // The pointer is cleared together with the removal, so the cell counts as empty and
            // holds nothing but its ice.
            scene->blocks[4].mainElement = nullptr;
        }
        // This has to be noted before the hit, which takes the pearl off the board.
        const bool pearl = scene->blocks[4].mainElement && scene->blocks[4].mainElement->getElementType() == BlackPearl;
        scene->busy = true;
        // With the settle unscheduled, a clearing found on the schedule at the end can only come
        // from the hit.
        scene->unschedule(GameScene::kWaitClearing);   // the first settle of the play
        scene->anchorHit(4);
        // No frame has passed since the hit, so the token shows the immediate result.
        // JellyfishPink is still there with status 1.
        const GameElement* piece = scene->blocks[4].mainElement;
        std::string token = piece ? BoardText::formatPiece(piece->record()) : "_";
        EXPECT_EQ(token, c.after) << c.middle;
        EXPECT_TRUE(scene->blocks[4].subElements.empty()) << c.middle;
        EXPECT_EQ(scene->blackPearlsOnBoard, pearl ? 0 : 1) << c.middle;
        EXPECT_FALSE(scene->creatureTurnPending) << c.middle;
        // A colour fish goes to the clear pass; everything else straight to the fall.
        const bool fish = piece && piece->getElementType() == FishRed;
        // The fish freed from IceBlock_3 remains as R and must not start the fall yet. The other
        // cases have to schedule it at once.
        EXPECT_EQ(scene->isScheduled(GameScene::kWaitClearing), !fish) << c.middle;
    }
}
