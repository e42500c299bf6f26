#pragma once
// The calls the phone's activity makes into the game (ads and login results). Each may be raised
// from any thread: it copies its arguments, posts the work to the main thread and returns at once;
// on the main thread the handler set at that moment runs (none set: nothing happens).
#include <functional>
#include <string>

namespace engine {

class NativeCallbacks {
public:
    using Notice = std::function<void()>;
    using LoginSucceeded = std::function<void(const std::string& type, const std::string& account,
                                              const std::string& nickname, const std::string& pictureUrl)>;

    struct Handlers {
        Notice videoReady;
        Notice videoReward;
        Notice bannerReady;
        LoginSucceeded loginSucceed;
        Notice loginFailed;
        Notice loginCancelled;
    };

    // The game sets its handlers at start; an empty member ignores that callback.
    static void setHandlers(Handlers handlers);

    static void videoReady();
    static void videoReward();
    static void bannerReady();
    static void loginSucceed(const std::string& type, const std::string& account, const std::string& nickname,
                             const std::string& pictureUrl);
    static void loginFailed();
    static void loginCancelled();
};

}  // namespace engine
