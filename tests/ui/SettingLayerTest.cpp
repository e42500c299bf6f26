/*
 * Opens the settings popup and checks its layout, its texts and what its switches and buttons set
 * off. Parts are looked up by name in the panel and tapped at their world positions. The effects
 * are then read from the stored flags, the recorded audio calls, the node tree or a recording Java
 * bridge. Settings, sound flags and the invite code source live outside the popup, so tests set
 * them before opening it and put the source back to none at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/platform/JavaBridge.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "tests/support/RecordingBridge.h"
#include "tests/ui/UiFixture.h"
#include "ui/HelpLayer.h"
#include "ui/InviteCode.h"
#include "ui/QVControlSwitch.h"
#include "ui/SettingLayer.h"

using namespace engine;

namespace {

class SettingLayerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Settings settings = Settings::current();
        // The share test expects its link to be built from this host.
        settings.shareHost = "share.example";
        Settings::setCurrent(settings);
    }
    void TearDown() override {
        // The source is shared by the whole process, so one installed by a test would otherwise
        // still answer in the next.
        InviteCode::setSource(nullptr);
        UiFixture::TearDown();
    }
    SettingLayer* open() {
        // The popup is also kept in the fixture, because part and switchNamed search the one
        // opened last.
        popup = SettingLayer::create();
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup);
        return popup;
    }
    Node* part(const std::string& name) const { return popup->contentNode->getChildByName(name); }
    QVControlSwitch* switchNamed(const std::string& name) const {
        // The result is null both when the part is missing and when it is of another type.
        return dynamic_cast<QVControlSwitch*>(part(name));
    }
    // The value of the last effects-volume change made before the last click.
    float effectsVolumeAtLastClick() {
        // The calls are read in the order they were made, and each click notes the volume in force
        // at that moment. -1 remains if there was no click, or no volume change before the last
        // one.
        float volume = -1, atClick = -1;
        for (const AudioCall& call : audio->calls()) {
            if (call.op == "setEffectsVolume") volume = call.value;
            if (call.op == "playEffect" && call.file.find("click") != std::string::npos) atClick = volume;
        }
        return atClick;
    }

    SettingLayer* popup = nullptr;
};

TEST_F(SettingLayerTest, ThreeButtonsShareTheWidthUnderTwoSwitchRows) {
    open();
    EXPECT_EQ(popup->contentNode->getContentSize(), Size(728, 520));
    EXPECT_EQ(popup->contentNode->getChildByName<Label*>("Title")->getString(), "Settings");

    auto* bar = dynamic_cast<Scale9Sprite*>(part("Bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), Size(714, 190));
    // With its centre at height 162 and 190 high, the bar reaches from 67 to 257; the switch rows
    // use that upper edge.
    EXPECT_EQ(bar->getPosition(), Vec2(364, 162));
    EXPECT_EQ(bar->getCapInsets(), Rect(4, 4, 2, 2));

    EXPECT_EQ(part("Feedback"), nullptr);   // this platform has no feedback
    const char* const names[] = {"Share", "Rate", "Help"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        Node* button = part(names[i]);
        ASSERT_NE(button, nullptr);
        // Each button stands in the middle of a third of the panel, at about 121.3, 364 and 606.7.
        EXPECT_NEAR(button->getPositionX(), 728.0f / 3 * (i + 0.5f), 1e-3);
        EXPECT_EQ(button->getPositionY(), 161);
        EXPECT_EQ(button->getContentSize().width, 80);
        Label* caption = nullptr;
        for (Node* child : button->getChildren())
            if (auto* label = dynamic_cast<Label*>(child)) caption = label;
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), names[i]);
        EXPECT_EQ(caption->getSystemFontSize(), 28);
        EXPECT_EQ(caption->getTextColor(), Color4B(102, 102, 102, 255));
        // The 70-point picture on top, the caption beneath it.
        EXPECT_EQ(button->getContentSize().height, 70 + caption->getContentSize().height);
        // The caption fills the bottom of the button, so its centre is at half its own height.
        EXPECT_EQ(caption->getPositionY(), caption->getContentSize().height / 2);
    }

    // The three 80-point buttons leave 488 of the width free, about 162.7 for each; half of that,
    // 81.3, is the space left of the first button.
    const float slotGap = (728.0f - 3 * 80) / 3;
    const float rowY = ((520 - 84) + 257) / 2.0f;
    for (const char* row : {"Music", "Sound"}) {
        SCOPED_TRACE(row);
        Node* label = part(std::string(row) + "Label");
        QVControlSwitch* control = switchNamed(std::string(row) + "Switch");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(control, nullptr);
        const float labelWidth = label->getContentSize().width;
        const float switchWidth = control->getContentSize().width;
        // The rows mirror each other. The Music label begins 5 inside the left edge of the first
        // button, at about 86.3, and the Sound switch ends 5 inside the right edge of the last
        // one, as far from the other side.
        const float labelX = std::string(row) == "Music" ? slotGap / 2 + labelWidth / 2 + 5
                                                         : 728 - (slotGap / 2 + labelWidth / 2 + switchWidth + 10);
        EXPECT_NEAR(label->getPositionX(), labelX, 1e-3);
        EXPECT_NEAR(control->getPositionX(), labelX + labelWidth / 2 + switchWidth / 2 + 5, 1e-3);
        EXPECT_EQ(label->getPositionY(), rowY);
        EXPECT_EQ(control->getPositionY(), rowY);
    }
}

TEST_F(SettingLayerTest, EveryTextComesFromTheStringTable) {
    // In Chinese no text of the popup can pass for its key.
    LocalLanguage::destroyInstance();
    Device::setLanguageCode("zh");
    open();
    std::vector<Label*> labels;
    std::vector<Node*> pending{popup};
    // The walk goes through the whole tree without asking for visibility, so the label that a
    // switch currently hides is checked too.
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (auto* label = dynamic_cast<Label*>(node)) labels.push_back(label);
        for (Node* child : node->getChildren()) pending.push_back(child);
    }
    EXPECT_EQ(labels.size(), 1u + 3 + 2 + 2 * 2);   // title, captions, row names, ON and OFF of each switch
    const std::vector<std::string> keys = {"Setting", "Share", "Rate", "Help", "Music", "Sound", "ON", "OFF"};
    for (Label* label : labels) {
        EXPECT_FALSE(label->getString().empty());
        // In English a caption such as Share equals its key, so a label that skipped the table
        // would go unnoticed there.
        EXPECT_EQ(std::find(keys.begin(), keys.end(), label->getString()), keys.end()) << label->getString();
    }
}

TEST_F(SettingLayerTest, SwitchesOpenOnTheStoredFlagsAndOpeningChangesNothing) {
    struct Case {
        bool music, sound;
    };
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " sound " << c.sound);
        ASSERT_TRUE(CommonUtils::setMusicAvailable(c.music));
        ASSERT_TRUE(CommonUtils::setSoundAvailable(c.sound));
        // The list is cleared after the flags are stored, so what it holds below comes from the
        // opening alone.
        audio->clearCalls();
        open();
        EXPECT_EQ(switchNamed("MusicSwitch")->isOn(), c.music);
        EXPECT_EQ(switchNamed("SoundSwitch")->isOn(), c.sound);
        // Showing the stored flags on the switches must not pass for a tap, which would play a
        // click or change a volume.
        EXPECT_TRUE(audio->calls().empty());
        EXPECT_EQ(CommonUtils::getMusicAvailable(), c.music);
        EXPECT_EQ(CommonUtils::getSoundAvailable(), c.sound);
        popup->removeFromParent();
    }
}

TEST_F(SettingLayerTest, MusicSwitchStoresTheFlagAndMutesTheTrackWithoutStoppingIt) {
    AudioEngine::playBackgroundMusic("bgm");
    open();
    const Vec2 musicSwitch = worldCentre(switchNamed("MusicSwitch"));

    tap(musicSwitch);
    EXPECT_FALSE(CommonUtils::getMusicAvailable());
    // The track keeps running at volume 0, so turning the music on again needs just the volume and
    // no restart.
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0);
    EXPECT_EQ(clicksPlayed(), 1u);

    // The wait outlasts the slide of the thumb, which takes no more than 0.2 s.
    advance(0.3);
    tap(musicSwitch);
    EXPECT_TRUE(CommonUtils::getMusicAvailable());
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1);
    EXPECT_EQ(clicksPlayed(), 2u);
}

TEST_F(SettingLayerTest, SoundSwitchClicksAfterTheChangeSoTurningOffIsSilent) {
    open();
    const Vec2 soundSwitch = worldCentre(switchNamed("SoundSwitch"));

    tap(soundSwitch);
    EXPECT_FALSE(CommonUtils::getSoundAvailable());
    // The click is still requested after turning off; it is the muted volume, set just before it,
    // that silences it.
    EXPECT_EQ(clicksPlayed(), 1u);
    EXPECT_FLOAT_EQ(effectsVolumeAtLastClick(), AudioEngine::kMutedEffectsVolume);

    advance(0.3);
    tap(soundSwitch);
    EXPECT_TRUE(CommonUtils::getSoundAvailable());
    EXPECT_EQ(clicksPlayed(), 2u);
    // Here the volume must be back at 1 before the click, so that turning the sound on is heard.
    EXPECT_FLOAT_EQ(effectsVolumeAtLastClick(), 1);
}

TEST_F(SettingLayerTest, HelpOpensBesideTheHiddenSettingsWhichReturnWhenHelpCloses) {
    Node* opener = Node::create();
    scene()->addChild(opener);
    // The popup is built by hand to sit under the opener instead of the scene, which shows that
    // help is added to the popup's own parent.
    popup = SettingLayer::create();
    opener->addChild(popup);

    tap(worldCentre(part("Help")));
    HelpLayer* help = nullptr;
    for (Node* child : opener->getChildren())
        if (auto* found = dynamic_cast<HelpLayer*>(child)) help = found;
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getParent(), opener);

    tap(worldCentre(help->contentNode->getChildByName("Close")));
    frames(1);
    EXPECT_TRUE(popup->isVisible());
    // Help is gone and the settings popup is the one child left.
    EXPECT_EQ(opener->getChildrenCount(), 1u);
}

TEST_F(SettingLayerTest, HelpClosingAfterTheSettingsWentAwayIsHarmless) {
    open();
    tap(worldCentre(part("Help")));
    // Help was added last, so it is the last child of the scene.
    auto* help = dynamic_cast<HelpLayer*>(scene()->getChildren().back());
    ASSERT_NE(help, nullptr);
    popup->removeFromParent();
    // From here on the fixture's popup pointer must not be used. Closing help normally shows the
    // settings again, and it has to cope with their being gone.
    frames(2);   // the settings popup is freed
    tap(worldCentre(help->contentNode->getChildByName("Close")));
    frames(1);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(SettingLayerTest, ShareSendsTheShareWordsWithTheInviteCodeWhenThereIsOne) {
    struct Case {
        const char* code;
        std::string text;
    };
    // The link follows a space.
    const std::string words = "I'm exploring the undersea puzzles of Marivell. Dive in and play with me! ";
    const Case cases[] = {
        {"", words},
        {"10086", words + "Enter my invite code 10086 to get a welcome gift. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The bridge is created before the tap and ends with the round, so each case sees its own
        // calls.
        testing_support::RecordingBridge bridge("com/marivell/game/QVUtils");
        bridge.recordText({"appShare"});
        const std::string code = c.code;
        // The string is captured by value, because the source stays installed after this round's
        // local is gone, until the next round or TearDown replaces it.
        InviteCode::setSource([code] { return code; });
        open();
        // Clearing the recorded calls lets the click count below start from zero in each round.
        audio->clearCalls();
        tap(worldCentre(part("Share")));
        EXPECT_EQ(bridge.calls(), (std::vector<testing_support::RecordingBridge::Call>{
                                      {"appShare", c.text + "http://share.example/marivell"}}));
        EXPECT_EQ(clicksPlayed(), 1u);
        popup->removeFromParent();
    }
}

TEST_F(SettingLayerTest, RateOpensTheStorePage) {
    testing_support::RecordingBridge bridge("com/marivell/game/QVUtils");
    // The method returns nothing, so it is recorded as void, unlike the share call with its text.
    bridge.recordVoid({"skipMarket"});
    open();
    tap(worldCentre(part("Rate")));
    EXPECT_EQ(bridge.methodsCalled(), std::vector<std::string>{"skipMarket"});
    EXPECT_EQ(clicksPlayed(), 1u);
}

TEST_F(SettingLayerTest, InviteCodeIsEmptyUntilASourceIsInstalled) {
    EXPECT_EQ(InviteCode::current(), "");
    InviteCode::setSource([] { return std::string("42"); });
    EXPECT_EQ(InviteCode::current(), "42");
    // Installing null takes the source away again, which is what TearDown relies on.
    InviteCode::setSource(nullptr);
    EXPECT_EQ(InviteCode::current(), "");
}

}  // namespace
