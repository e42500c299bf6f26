// The win popup over a played level: bonus time opens it, what it reveals, where "Next" and the
// close lead, the level-up panel, and the share.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/DeviceClock.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "level/popups/LevelUpLayer.h"
#include "map/LevelSelectedLayer.h"
#include "map/MenuScene.h"
#include "model/Passed.h"
#include "model/Role.h"
#include "model/Task.h"
#include "server/Server.h"
#include "tests/level_win/WinPopupFixture.h"
#include "tests/support/LocalDevServer.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

namespace {

// The stand-in art has no pictures: each frame is a placeholder named after its picture.
bool shows(Node* node, const std::string& frame) {
    // A null node, a node that is no sprite and a sprite without a frame all give false, so a
    // failed check can also mean that the path found nothing.
    auto* sprite = dynamic_cast<Sprite*>(node);
    return sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getPlaceholderName() == frame;
}

// The effects from the popup's own "win" on.
std::vector<std::string> effectsFromWin(const std::vector<std::string>& played) {
    // When "win.mp3" was never played, find returns the end and the result is an empty list, which
    // fails the comparison in the caller.
    const auto win = std::find(played.begin(), played.end(), "win.mp3");
    return {win, played.end()};
}

TEST_F(WinPopupTest, BonusTimeOpensThePopupAndNextPlaysTheNextLevel) {
    GameScene* level = openSettled(0);
    ASSERT_TRUE(level);
    // 250 lies between the second and third star scores, 200 and 300. Bonus time may still add
    // points, so the checks below ask for at least two stars and compare the stored score with
    // currentScore instead of with 250.
    level->currentScore = 250;
    level->endState = 2;
    level->endCheck();
    // The length of bonus time is not fixed here: frames run one at a time until the popup is on
    // the scene, and 1800 is only the bound that ends a run in which it never opens.
    for (int i = 0; i < 1800 && !child<SuccessfulLayer>(); ++i) frames(1);
    SuccessfulLayer* popup = child<SuccessfulLayer>();
    ASSERT_TRUE(popup) << "bonus time never ended";
    EXPECT_EQ(level->playEnd, PlayEnd::Won);
    EXPECT_GE(popup->record().stars, 2);
    ASSERT_EQ(Passed::getInstance()->getPassedNum(), 1);
    EXPECT_EQ(Passed::getInstance()->getPassed()[0].score.value(), level->currentScore);

    press(popup, "//Next");
    frames(1);
    EXPECT_FALSE(child<SuccessfulLayer>());
    LevelSelectedLayer* next = child<LevelSelectedLayer>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->levelIndex, 1);
    press(next, "//Start");
    // While the scenes change, game() can be null or still the won level, so both keep the loop
    // waiting. The old pointer is only compared, never followed, because its scene may be gone by
    // then.
    for (int i = 0; i < 120 && (!game() || game() == level); ++i) frames(1);
    ASSERT_TRUE(game());
    EXPECT_EQ(game()->levelIndex, 1);
}

TEST_F(WinPopupTest, TheRevealShowsTheStarsThenTheBadgeAndTheRewards) {
    SuccessfulLayer* popup = win(0, 250);
    ASSERT_TRUE(popup);
    Node* badge = findNodeByPath(popup, "//Badge");
    ASSERT_TRUE(badge);
    // The badge is in the tree from the start and only hidden, so its visibility is what tells
    // whether the reveal has reached it.
    EXPECT_FALSE(badge->isVisible());
    // Two stars take 2 × 5/12 = 0.83 s, so one second covers both and the badge that follows them.
    advance(1.0);
    EXPECT_TRUE(badge->isVisible());
    // A score of 250 earns two stars, so "star_3.mp3" must not appear, and the badge's sounds come
    // after the last star.
    EXPECT_EQ(effectsFromWin(audio.effectsPlayed()), (std::vector<std::string>{"win.mp3", "star_1.mp3", "star_2.mp3", "highscore.mp3",
                                                                "cheer.mp3"}));
    EXPECT_EQ(labelText(popup, "//ExpNumber"), "80");
    EXPECT_EQ(labelText(popup, "//FragmentNumber"), "9");
    EXPECT_TRUE(shows(findNodeByPath(popup, "//ExpIcon"), "window-success-exp.png"));
    // The fragment role is drawn at random, so the expected picture is built from the role in the
    // record and not from a fixed one.
    EXPECT_TRUE(shows(findNodeByPath(popup, "//FragmentIcon"),
                      Role::getRoleFragmentSpriteName(popup->record().fragmentRole, Big)));
}

TEST_F(WinPopupTest, AReplayWithoutMoreStarsShowsTheEmptyRewards) {
    // The level now holds one star and 150 points. A play of 120 earns one star again and fewer
    // points, so it brings neither rewards nor a new best.
    storePassed(1);
    Role::getInstance();
    SuccessfulLayer* popup = win(0, 120);
    ASSERT_TRUE(popup);
    // DefaultRole stands for "no fragments given"; the popup then shows the empty pictures and a
    // 0.
    EXPECT_EQ(popup->record().fragmentRole, DefaultRole);
    EXPECT_TRUE(shows(findNodeByPath(popup, "//ExpIcon"), "window-success-exp-null.png"));
    EXPECT_TRUE(shows(findNodeByPath(popup, "//FragmentIcon"), "window-bag-fragment0-null.png"));
    EXPECT_EQ(labelText(popup, "//FragmentNumber"), "0");
    advance(1.0);
    // The same second that shows the badge on a new best leaves it hidden here, since 120 is below
    // the stored 150.
    EXPECT_FALSE(findNodeByPath(popup, "//Badge")->isVisible());
}

struct LeaveCase {
    const char* name;
    // Levels 0 … passedBefore − 1 are stored as passed. A value equal to levelIndex makes the win
    // a first pass, a larger one makes it a replay.
    int passedBefore;
    int levelIndex;
    const char* button;
    int mapFocus;         // the map's focus, or −1 for the next level's pre-level popup
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class WinLeaveTest : public WinPopupTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(WinLeaveTest, LeadsToTheMapOrTheNextLevel) {
    const LeaveCase& c = GetParam();
    storePassed(c.passedBefore);
    SuccessfulLayer* popup = win(c.levelIndex, 250);
    ASSERT_TRUE(popup);
    // Taken before the press, so that the check further down can tell whether the scene was
    // replaced.
    GameScene* level = game();
    press(popup, std::string("//") + c.button);
    // These cases end on the map. The others go on below, where the next level's popup opens first
    // and the map comes only after that is closed.
    if (c.mapFocus >= 0) {
        MenuScene* map = waitForScene<MenuScene>();
        ASSERT_TRUE(map);
        EXPECT_EQ(map->focusLevel, c.mapFocus);
        return;
    }
    frames(1);
    EXPECT_FALSE(child<SuccessfulLayer>());
    LevelSelectedLayer* next = child<LevelSelectedLayer>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->levelIndex, c.levelIndex + 1);
    // The pre-level popup opens over the won level: only the win popup has gone, the scene is the
    // same.
    EXPECT_EQ(game(), level);
    // Closed by its handler: a first visit may put a props spotlight over the close button.
    next->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    MenuScene* map = waitForScene<MenuScene>();
    ASSERT_TRUE(map);
    // Closing the pre-level popup lands on the level it offered: after a win of index 5 the map's
    // focus is 6.
    EXPECT_EQ(map->focusLevel, c.levelIndex + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, WinLeaveTest,
    ::testing::Values(LeaveCase{"ThirdLevelPassedGoesToTheMap", 2, 2, "Next", 2},
                      LeaveCase{"NewestLevelOpensTheNextPreLevelPopup", 5, 5, "Next", -1},
                      LeaveCase{"ReplayOfAnOlderLevelGoesToTheMap", 8, 4, "Next", 4},
                      LeaveCase{"LastLevelGoesToTheMapOnIt", 799, 799, "Next", 799},
                      LeaveCase{"CloseAsksForTheNextLevel", 5, 5, "Close", 6},
                      LeaveCase{"CloseAfterTheLastLevelStaysOnIt", 799, 799, "Close", 799}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(WinPopupTest, ALevelUpOpensItsPanelAfterEveryPulseAndATouchClosesIt) {
    // The first pass with two stars adds 80 to these 480, which is enough to complete the first
    // level. The value must be set before win(), because the win is recorded while the popup is
    // being made.
    Role::getInstance()->exp.setValue(480);
    SuccessfulLayer* popup = win(0, 250);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->record().levelledUp);
    // Two stars (5/12 s each), then the experience and fragment pulses (7/24 s each).
    advance(2 * 5.0 / 12 + 4 * 7.0 / 24 - 0.1);
    // The pulses end at 0.83 + 1.17 = 2.0 s. The panel must be absent at 1.9 s and present at 2.1
    // s, which pins its opening to the end of the last pulse.
    EXPECT_FALSE(child<LevelUpLayer>());
    advance(0.2);
    LevelUpLayer* panel = child<LevelUpLayer>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getLocalZOrder(), 999);
    // The argument is the level just reached, so the first row goes from "Lv.1" to "Lv.2".
    const auto rows = LevelUpLayer::rowTexts(2);
    for (int i = 0; i < LevelUpLayer::kRows; ++i) {
        EXPECT_EQ(labelText(panel, "Old" + std::to_string(i)), rows[static_cast<size_t>(i)].first);
        EXPECT_EQ(labelText(panel, "New" + std::to_string(i)), rows[static_cast<size_t>(i)].second);
    }
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Lv.1", "Lv.2"}));
    // The tap closes only the panel; the win popup below it must stay open.
    tap(Vec2(100, 100));
    frames(1);
    EXPECT_FALSE(child<LevelUpLayer>());
    EXPECT_TRUE(child<SuccessfulLayer>());
}

// The level-up table in either language: the icon, name, old value, arrow and new value of each row
// side by side, none over the next, all on the screen.
TEST_F(WinPopupTest, TheLevelUpRowsKeepTheirColumnsApart) {
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        Device::setLanguageCode(language);
        // The language singleton is dropped after the code changes, so that the panel's texts are
        // looked up anew in the new language.
        LocalLanguage::destroyInstance();
        LevelUpLayer* panel = LevelUpLayer::create(12);
        ASSERT_TRUE(panel);
        scene()->addChild(panel);
        for (int i = 0; i < LevelUpLayer::kRows; ++i) {
            const std::string row = std::to_string(i);
            const Rect name = panel->getChildByName("Name" + row)->getBoundingBox();
            const Rect before = panel->getChildByName("Old" + row)->getBoundingBox();
            const Rect after = panel->getChildByName("New" + row)->getBoundingBox();
            EXPECT_LT(name.getMaxX(), before.getMinX()) << i;
            EXPECT_LT(before.getMaxX(), after.getMinX()) << i;
            EXPECT_GT(name.getMinX(), 0) << i;
            EXPECT_LT(after.getMaxX(), panel->getContentSize().width) << i;
        }
        // The panel is removed before the next language, so that two panels never lie on the scene
        // together.
        panel->removeFromParent();
    }
}

class WinShareTest : public WinPopupTest {
protected:
    // Integer division drops the part of a day: 1800000000 / 86400 is 20833, and times 86400 that
    // gives 1799971200, a midnight in UTC.
    static constexpr int64_t kDayStart = 1800000000 / 86400 * 86400;
    void SetUp() override {
        WinPopupTest::SetUp();
        // The strip's request must come back before the mask lets the buttons be pressed.
        local = std::make_unique<testing_support::LocalDevServer>();
        ASSERT_TRUE(local->started());
        // Midday, so the few seconds the tests add stay inside the same day as the stored tasks.
        now = kDayStart + 43200;
        // The source reads the member at each call, so a test moves the device clock just by
        // changing now.
        DeviceClock::setSource([this] { return now; });
        // Today's tasks hold the share task, so that a counted share shows.
        Server::setServerTime(now);
        InfoUtils::getInstance()->setStringForKey("Task", "BC198AB4-F9AA-4C5E-BBE0-27AF4D5F2E55", std::to_string(kDayStart));
        InfoUtils::getInstance()->setValueForKey("Task", "BC1EE7C8-FFA4-44DC-A540-D1A5FB77E863",
                                                 Value(model_test::encipheredList({"14|0|0", "8|0|0"})));
    }
    void TearDown() override {
        local.reset();
        // The source holds a pointer to this fixture and must be dropped before the fixture is
        // destroyed.
        DeviceClock::setSource({});
        WinPopupTest::TearDown();
    }
    SuccessfulLayer* winAndLoad(int levelIndex) {
        SuccessfulLayer* popup = win(levelIndex, 250);
        // GoogleTest's ASSERT macros need a function returning void, so the wait is an EXPECT here
        // and the callers assert the popup.
        EXPECT_TRUE(local->waitForReplies());
        return popup;
    }
    static int flaunts() {
        for (const TaskInfo& info : Task::getInstance()->getTasks())
            if (info.type == FlauntTask) return info.realized.value();
        // A list without the share task gives −1, which cannot be mistaken for a task not yet
        // counted.
        return -1;
    }
    int64_t now = 0;
    std::unique_ptr<testing_support::LocalDevServer> local;
};

TEST_F(WinShareTest, AShareBackTwoSecondsOrMoreAfterTheTapCountsTheFlauntTask) {
    SuccessfulLayer* popup = winAndLoad(4);
    ASSERT_TRUE(popup);
    press(popup, "//Share");
    ASSERT_EQ(bridge->calls().back().method, "appShare");
    EXPECT_EQ(flaunts(), 0);
    // The time away is read from the device clock, not from the frames: now jumps by 2 while
    // advance(0.2) only lets the return be handled.
    now += 2;
    advance(0.2);
    EXPECT_EQ(flaunts(), 1);

    press(popup, "//Share");
    // One second is under the limit of two, so the count stays where the first share left it.
    now += 1;
    advance(0.2);
    EXPECT_EQ(flaunts(), 1);
}

TEST_F(WinShareTest, AShareBackAfterThePopupIsGoneDoesNothing) {
    // Levels 0 to 3 are passed, which makes index 4 the newest level, and "Next" opens the
    // pre-level popup in place of the win popup.
    storePassed(4);
    SuccessfulLayer* popup = winAndLoad(4);
    ASSERT_TRUE(popup);
    press(popup, "//Share");
    press(popup, "//Next");
    ASSERT_TRUE(child<LevelSelectedLayer>());
    // Five seconds would be enough to count, so only the popup's absence keeps the task at 0.
    now += 5;
    advance(0.5);
    EXPECT_EQ(flaunts(), 0);
}

TEST_F(WinShareTest, TheShareTextFollowsTheOrderOfTheDeviceLanguage) {
    // Each ends in a space, before the link the platform adds.
    EXPECT_EQ(SuccessfulLayer::shareText(4, 250), "I scored 250 on level 5 of Marivell! Can you beat it? ");
    engine::Device::setLanguageCode("zh");
    LocalLanguage::destroyInstance();
    EXPECT_EQ(SuccessfulLayer::shareText(4, 250), "我在Marivell第5关拿到了250分，快来挑战吧！ ");
}

}  // namespace
