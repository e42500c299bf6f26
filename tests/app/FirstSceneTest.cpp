// The first scene of a launch, the hand-over of the splash, and the start function.
#include <gtest/gtest.h>

#include <functional>

#include "app/AppStart.h"
#include "app/LoadingScene.h"
#include "common/LocalLanguage.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "map/MenuScene.h"
#include "screens/LoginScene.h"
#include "server/Server.h"
#include "ui/InviteCode.h"
#include "tests/app/AppFixture.h"

using namespace engine;

namespace {

using FirstSceneTest = AppFixture;

// Whether a label below `root` shows exactly `text`.
bool showsText(Node* root, const std::string& text) {
    // A missing box arrives here as a null root and counts as not showing the text.
    if (!root) return false;
    if (auto* label = dynamic_cast<Label*>(root); label && label->getString() == text) return true;
    for (Node* child : root->getChildren())
        if (showsText(child, text)) return true;
    return false;
}

template <class T>
bool running() {
    // The cast also accepts a scene derived from T, and gives false when no scene is running.
    return dynamic_cast<T*>(Director::getInstance()->getRunningScene()) != nullptr;
}

TEST_F(FirstSceneTest, FirstLaunchGoesStraightToTheLoginScene) {
    launch(false);
    // Checking after each of the 30 frames catches a splash that shows only briefly, which a
    // single check at the end would miss.
    for (int frame = 0; frame < 30; ++frame) {
        frames(1);
        ASSERT_TRUE(running<LoginScene>()) << "frame " << frame;
    }
    EXPECT_EQ(QVLoginWrapper::getDelegate(), dynamic_cast<LoginScene*>(scene()));
}

TEST_F(FirstSceneTest, LaterLaunchShowsTheSplashForATenthOfASecondThenTheMap) {
    launch(true);
    frames(1);
    ASSERT_TRUE(running<LoadingScene>());
    advance(0.05);
    EXPECT_TRUE(running<LoadingScene>());
    // The two steps add up to 0.15 s, past the tenth of a second, while the check before it was
    // made at 0.05 s.
    advance(0.1);
    ASSERT_TRUE(running<MenuScene>());
    // The launch leaves the focus that the map gives itself.
    EXPECT_EQ(dynamic_cast<MenuScene*>(scene())->focusLevel, 0);
}

// A loader that builds nothing must not leave the player without a screen.
TEST_F(FirstSceneTest, SplashStaysWithAMessageWhenNoNextSceneIsBuilt) {
    const std::vector<std::function<void(LoadingScene*)>> loaders = {
        [](LoadingScene*) {},                                            // no loader set
        [](LoadingScene* scene) { scene->loader = [] {}; },              // a loader that builds nothing
    };
    for (size_t i = 0; i < loaders.size(); ++i) {
        SCOPED_TRACE(i);
        LoadingScene* loading = createAutoreleased<LoadingScene>();
        ASSERT_NE(loading, nullptr);
        loaders[i](loading);
        Director::getInstance()->replaceScene(loading);
        // Half a second is well past the splash's usual tenth, so the loader has had its turn and
        // the splash must still be the running scene.
        advance(0.5);
        EXPECT_EQ(scene(), loading);
        EXPECT_TRUE(showsText(findNode("MyGlobalMsgBox"),
                              LocalLanguage::getInstance()->localizedString("LoadFailed")));
    }
}

TEST_F(FirstSceneTest, StartFunctionReplacesTheApplicationAndTheOldOneShutsTheAudioDown) {
    AppDelegate* first = startApplication(recordingServer(true));
    EXPECT_EQ(Application::getInstance(), first);
    auto* audio = dynamic_cast<NullAudio*>(Audio::get());
    ASSERT_NE(audio, nullptr);
    // Clears what the first start recorded, so the count below covers only the replacement.
    audio->clearCalls();

    AppDelegate* second = startApplication(recordingServer(true));
    EXPECT_EQ(Application::getInstance(), second);
    // Exactly one "end" shows that the outgoing application shut the audio down and the new one
    // did not.
    EXPECT_EQ(audio->callsOf("end").size(), 1u);
    // The fresh object launches as the first did.
    second->applicationDidFinishLaunching();
    // The second link also reports a chosen passport, so the splash is expected and not the login
    // scene.
    frames(1);
    EXPECT_TRUE(running<LoadingScene>());
}

TEST_F(FirstSceneTest, StartFunctionMakesThePlayerIdTheInviteCodeOfTheScreens) {
    // Removes a source left by an earlier start, so the code checked below can only come from this
    // one.
    InviteCode::setSource(nullptr);
    startApplication(recordingServer(true));
    // The id is set after the start and then emptied, which shows that the code is looked up at
    // each call and not copied once. The last step also leaves no id behind for later tests.
    Server::setIDCode("100042");
    EXPECT_EQ(InviteCode::current(), "100042");
    Server::setIDCode("");
    EXPECT_EQ(InviteCode::current(), "");
}

}  // namespace
