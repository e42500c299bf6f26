// The section chest: its grades by stars, collecting with the rebuild and the map's chest, the
// short last sections, and presses or stores that must pay nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "common/CommonUtils.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "map/MenuScene.h"
#include "map/SectionRewardLayer.h"
#include "model/Passed.h"
#include "model/Props.h"
#include "tests/map_prelevel/PrelevelFixture.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

namespace {

class SectionRewardLayerTest : public PrelevelTest {
protected:
    // Results for the first `count` levels, `stars` each.
    static void passLevels(int count, unsigned stars) {
        // The entries are written straight into the shared instance, without playing or saving.
        // Each entry's level index must equal its position in the list.
        Passed* passed = Passed::getInstance();
        passed->passed.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            passed->passed[size_t(i)].levelIndex.setValue(i);
            passed->passed[size_t(i)].stars.setValue(int32_t(stars));
        }
    }
    // A section is named by the index of its last level, so 14 stands for levels 1 to 15.
    SectionRewardLayer* openChest(int sectionLastLevel) {
        SectionRewardLayer* chest = SectionRewardLayer::create(sectionLastLevel);
        if (!chest) return nullptr;
        scene()->addChild(chest);
        advance(0.5);
        return chest;
    }
    static Node* bar(Node* chest, int grade) { return findNodeByPath(chest, "//Grade" + std::to_string(grade)); }
    // What a grade's bar shows on its right: "Got", "UNRealized" or "Collect".
    static std::string state(Node* chest, int grade) {
        // A bar is expected to hold one of the three names. An empty answer means that it shows
        // none of them.
        for (const char* name : {"Got", "UNRealized", "Collect"})
            if (bar(chest, grade)->getChildByName(name)) return name;
        return "";
    }
    static Vec2 centreOf(Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
};

TEST_F(SectionRewardLayerTest, ThirtyStarsInTheFirstSectionEarnTheLowGradeOnly) {
    // 15 levels with 2 stars make 30: enough for the 24 of the low grade, short of the 33 and 42
    // of the other two.
    passLevels(15, 2);
    SectionRewardLayer* chest = openChest(14);
    ASSERT_TRUE(chest);
    EXPECT_EQ(textAt(chest, "//Header/Title"), "Levels 1-15: 30 stars");
    const char* progress[] = {"30/24", "30/33", "30/42"};
    const char* states[] = {"Collect", "UNRealized", "UNRealized"};
    for (int grade = 0; grade < 3; ++grade) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(textAt(bar(chest, grade), "Progress"), progress[grade]);
        EXPECT_EQ(state(chest, grade), states[grade]);
    }
    // Each grade's rewards: 2000 coins, 50 role fragments, 30 diamonds.
    EXPECT_EQ(textAt(bar(chest, 0), "Reward" + std::to_string(int(Coin)) + "/Amount/Count"), "2000");
    EXPECT_EQ(textAt(bar(chest, 1), "Reward" + std::to_string(int(Fragment)) + "/Amount/Count"), "50");
    EXPECT_EQ(textAt(bar(chest, 2), "Reward" + std::to_string(int(Diamond)) + "/Amount/Count"), "30");
}

TEST_F(SectionRewardLayerTest, CollectingPaysRebuildsWithGotAndKeepsTheCloseCallback) {
    passLevels(15, 2);
    SectionRewardLayer* chest = openChest(14);
    ASSERT_TRUE(chest);
    int closes = 0;
    // The callback is set on the first popup only. It must move to the rebuilt one, which is the
    // one closed at the end.
    chest->closeCallback = [&closes] { ++closes; };
    const int coins = Props::numOfProps(Coin);
    tap(centreOf(bar(chest, 0)->getChildByName("Collect")));
    EXPECT_EQ(Props::numOfProps(Coin), coins + 2000);
    // Collecting replaces the popup, and the new one is on the scene after these frames. From here
    // on the old pointer serves for comparison only.
    frames(2);
    SectionRewardLayer* rebuilt = top<SectionRewardLayer>();
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, chest);
    EXPECT_EQ(state(rebuilt, 0), "Got");
    bool low = false;
    Passed::getInstance()->getStarRewardedInfo(14, &low, nullptr, nullptr);
    EXPECT_TRUE(low);
    // A second collect of a taken grade pays nothing.
    rebuilt->collect(LowGrade, Vec2::ZERO);
    // The handler is called directly because the rebuilt bar has no Collect button left to tap.
    // The refusal has to come from the stored state.
    EXPECT_EQ(Props::numOfProps(Coin), coins + 2000);
    rebuilt->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(closes, 1);
}

TEST_F(SectionRewardLayerTest, TheShortLastSectionsAndAllTaken) {
    // 780 levels fill 52 sections of 15, so the last ten levels form a shorter one, 781 to 790.
    // Ten levels with 3 stars give 30, and the thresholds drop to 15, 21 and 27.
    passLevels(790, 3);
    SectionRewardLayer* chest = openChest(789);
    ASSERT_TRUE(chest);
    EXPECT_EQ(textAt(chest, "//Header/Title"), "Levels 781-790: 30 stars");
    const char* progress[] = {"30/15", "30/21", "30/27"};
    for (int grade = 0; grade < 3; ++grade) EXPECT_EQ(textAt(bar(chest, grade), "Progress"), progress[grade]);
    chest->removeFromParent();

    // The three grades of the second section are taken through the model before its popup is
    // created, so each bar must read the stored state when it is built.
    for (StarSectionGrade grade : {LowGrade, MiddleGrade, HighGrade}) ASSERT_TRUE(Passed::getInstance()->starReward(29, grade));
    chest = openChest(29);
    for (int grade = 0; grade < 3; ++grade) EXPECT_EQ(state(chest, grade), "Got");
    EXPECT_EQ(textAt(chest, "//Header/Title"), "Levels 16-30: 45 stars");
}

TEST_F(SectionRewardLayerTest, APressThatSlidesOffOrARefusedStoreCollectsNothing) {
    passLevels(15, 3);
    SectionRewardLayer* chest = openChest(14);
    ASSERT_TRUE(chest);
    const int coins = Props::numOfProps(Coin);
    Node* button = bar(chest, 0)->getChildByName("Collect");
    // The centre is taken before the touch, since the button grows while it is held.
    const Vec2 centre = centreOf(button);
    touchDown(centre);
    advance(0.1);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    // The finger leaves the button while still down. The button shrinks back to its normal size at
    // once, and the release out there must not count.
    touchMove(centre + Vec2(0, 150));
    advance(0.1);
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    touchUp(centre + Vec2(0, 150));
    frames(2);
    EXPECT_EQ(Props::numOfProps(Coin), coins);
    EXPECT_EQ(top<SectionRewardLayer>(), chest);

    // Writes fail only for the length of the tap and are allowed again at once, so later saves are
    // not affected.
    model_test::failStoreWrites();
    tap(centre);
    model_test::allowStoreWrites();
    frames(2);
    EXPECT_EQ(Props::numOfProps(Coin), coins);
    // Starting from true makes the check below meaningful: the call has to write false itself.
    bool low = true;
    Passed::getInstance()->getStarRewardedInfo(14, &low, nullptr, nullptr);
    EXPECT_FALSE(low);
    EXPECT_EQ(state(top<SectionRewardLayer>(), 0), "Collect");
}

// The map: a passed section's chest opens the popup, and collecting turns the chest.
class MapChestTest : public SectionRewardLayerTest {
protected:
    // Writes a map file of its own into the writable folder, which is on the search path, so the
    // map scene loads 15 level slots and one chest.
    void SetUp() override {
        SectionRewardLayerTest::SetUp();
        FileUtils::getInstance()->addSearchPath(writablePath(), true);
        // Sixteen slots, the chest last, each on a row of its own; file y is measured downward.
        std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.2" orientation="orthogonal" width="12" height="20" tilewidth="64" tileheight="100"><objectgroup name="levels">)";
        // The y falls by 110 per slot, from 1900 for the first to 250 for the chest, so later
        // slots sit higher on the map. Slots are 80 tall, which leaves 30 between rows, and a tap
        // cannot hit two of them.
        for (int i = 0; i < 16; ++i)
            text += "<object id=\"" + std::to_string(i + 1) + "\" x=\"284\" y=\"" + std::to_string(1900 - 110 * i) +
                    "\" width=\"200\" height=\"80\"/>";
        text += "</objectgroup></map>";
        std::vector<unsigned char> bytes(text.begin(), text.end());
        // Pads with zero bytes up to the next multiple of 16, the length handed to encrypt below:
        // 1001 bytes would become (1001 + 15) / 16 * 16 = 1008.
        bytes.resize((bytes.size() + 15) / 16 * 16, 0);
        CommonUtils::encrypt(bytes.data(), int(bytes.size()));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the map is created.
        std::ofstream(writablePath() + MenuScene::kMapFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

TEST_F(MapChestTest, APassedChestOpensItsPopupAndCollectingTurnsIt) {
    passLevels(15, 2);
    MenuScene* map = createAutoreleased<MenuScene>();
    ASSERT_TRUE(map);
    Director::getInstance()->replaceScene(map);
    frames(2);
    // The chest lies at the upper end of the map. Scrolling to the section's last level without
    // animation brings it into view, so the tap can reach it.
    map->mapScrollTo(14, false);
    frames(1);
    Node* chestSlot = findNodeByPath(map, "//Slot15");
    ASSERT_TRUE(chestSlot);
    // The chest is looked up again on every call, so the answer stays right if collecting puts a
    // new node in its place.
    auto animation = [chestSlot] {
        Node* chest = chestSlot->getChildByName("Chest");
        return chest && !chest->getChildren().empty() ? chest->getChildren().front()->getName() : std::string();
    };
    ASSERT_EQ(animation(), "map-box1");
    tap(centreOf(chestSlot));
    SectionRewardLayer* popup = top<SectionRewardLayer>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->sectionLastLevel, 14);
    // The popup has to finish opening before its button is where the tap expects it.
    advance(0.5);
    tap(centreOf(bar(popup, 0)->getChildByName("Collect")));
    frames(2);
    EXPECT_EQ(animation(), "map-box2");
    // The map is still the running scene, so its chest was turned in place and not by loading the
    // map again.
    EXPECT_EQ(scene(), map);
    EXPECT_EQ(state(top<SectionRewardLayer>(), 0), "Got");
}

}  // namespace
