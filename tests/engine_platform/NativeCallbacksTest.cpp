#include "engine/platform/NativeCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Director.h"

using engine::Director;
using engine::NativeCallbacks;

namespace {

class NativeCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        NativeCallbacks::Handlers h;
        h.videoReady = [this] { note("videoReady"); };
        h.videoReward = [this] { note("videoReward"); };
        h.bannerReady = [this] { note("bannerReady"); };
        h.loginFailed = [this] { note("loginFailed"); };
        h.loginCancelled = [this] { note("loginCancelled"); };
        h.loginSucceed = [this](const std::string& type, const std::string& account, const std::string& nickname,
                                const std::string& picture) {
            note("loginSucceed " + type + "|" + account + "|" + nickname + "|" + picture);
        };
        NativeCallbacks::setHandlers(std::move(h));
    }
    void TearDown() override {
        NativeCallbacks::setHandlers({});
        Director::reset();
    }
    void note(const std::string& what) {
        heard.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }
    void frame() { Director::getInstance()->mainLoop(1.0f / 60); }

    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
};

TEST_F(NativeCallbacksTest, CallbacksFromAnotherThreadRunInOrderOnTheMainThreadAtTheNextFrame) {
    Director::getInstance();   // the main thread's director exists before the Java thread calls in
    std::thread java([] {
        NativeCallbacks::videoReady();
        NativeCallbacks::videoReward();
        NativeCallbacks::bannerReady();
        std::string account = "wx-1";
        NativeCallbacks::loginSucceed("2", account, "Nemo", "http://pictures/1.png");
        account = "changed after the call";   // the texts were copied
        NativeCallbacks::loginFailed();
        NativeCallbacks::loginCancelled();
    });
    java.join();
    EXPECT_TRUE(heard.empty());

    frame();
    const std::vector<std::string> expected = {"videoReady",  "videoReward",
                                               "bannerReady", "loginSucceed 2|wx-1|Nemo|http://pictures/1.png",
                                               "loginFailed", "loginCancelled"};
    EXPECT_EQ(heard, expected);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(NativeCallbacksTest, TheHandlerCurrentWhenTheWorkRunsIsTheOneCalled) {
    NativeCallbacks::loginCancelled();
    NativeCallbacks::Handlers replaced;
    replaced.loginCancelled = [this] { note("new loginCancelled"); };
    NativeCallbacks::setHandlers(std::move(replaced));
    NativeCallbacks::videoReady();   // no handler for it any more: nothing happens
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"new loginCancelled"});
}

}  // namespace
