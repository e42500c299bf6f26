/*
 * Carries calls from the platform side over to the main thread. Each callback posts a closure
 * through the Director, and that closure fetches the current handlers only when it runs. The
 * handler set is shared between threads, so it is read and replaced under one mutex.
 */
#include "engine/platform/NativeCallbacks.h"

#include <mutex>

#include "engine/base/Director.h"

namespace engine {

namespace {

std::mutex handlersMutex;
NativeCallbacks::Handlers currentHandlers;

// Returns a copy so that the handler runs with the mutex released; a handler may then call
// setHandlers without deadlock.
NativeCallbacks::Handlers handlers() {
    std::lock_guard lock(handlersMutex);
    return currentHandlers;
}

// Posts a notice whose handler is chosen on the main thread, when it runs.
void postNotice(NativeCallbacks::Notice NativeCallbacks::Handlers::*member) {
    Director::getInstance()->runOnMainThread([member] {
        if (auto fn = handlers().*member) fn();
    });
}

}  // namespace

// Replaces the whole set: a member left empty in h clears the handler that was there before.
void NativeCallbacks::setHandlers(Handlers h) {
    std::lock_guard lock(handlersMutex);
    currentHandlers = std::move(h);
}

void NativeCallbacks::videoReady() { postNotice(&Handlers::videoReady); }
void NativeCallbacks::videoReward() { postNotice(&Handlers::videoReward); }
void NativeCallbacks::bannerReady() { postNotice(&Handlers::bannerReady); }
void NativeCallbacks::loginFailed() { postNotice(&Handlers::loginFailed); }
void NativeCallbacks::loginCancelled() { postNotice(&Handlers::loginCancelled); }

void NativeCallbacks::loginSucceed(const std::string& type, const std::string& account,
                                   const std::string& nickname, const std::string& pictureUrl) {
    // The strings are captured by value because the caller's references may be gone when the
    // closure runs.
    Director::getInstance()->runOnMainThread([type, account, nickname, pictureUrl] {
        if (auto fn = handlers().loginSucceed) fn(type, account, nickname, pictureUrl);
    });
}

}  // namespace engine
