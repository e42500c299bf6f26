/*
 * Fills one set of handlers and gives it to the engine in a single call. Video events go to the
 * registry of video clients, login events to the delegate that is set when they arrive.
 */
#include "common/JavaCallbacks.h"

#include <string>
#include <utility>

#include "common/QVAdsVideoDelegate.h"
#include "common/QVLoginWrapper.h"
#include "engine/platform/NativeCallbacks.h"

void JavaCallbacks::install() {
    engine::NativeCallbacks::Handlers handlers;
    handlers.videoReady = [] { QVAdsVideoDelegate::getInstance()->onReady(); };
    handlers.videoReward = [] { QVAdsVideoDelegate::getInstance()->onCompleted(); };
    handlers.loginSucceed = [](const std::string& type, const std::string& account, const std::string& nickname,
                               const std::string& pictureUrl) {
        // Looked up for each event, so a delegate cleared after the login began is skipped. The
        // pointers belong to the handler's arguments: a delegate must copy what it keeps.
        if (auto* d = QVLoginWrapper::getDelegate())
            d->loginSucceed(type.c_str(), account.c_str(), nickname.c_str(), pictureUrl.c_str());
    };
    handlers.loginFailed = [] {
        if (auto* d = QVLoginWrapper::getDelegate()) d->loginFailed();
    };
    handlers.loginCancelled = [] {
        if (auto* d = QVLoginWrapper::getDelegate()) d->loginCancelled();
    };
    engine::NativeCallbacks::setHandlers(std::move(handlers));
}
