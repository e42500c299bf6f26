/*
 * Registers C++ handlers under the class path and signatures that JavaHelper uses, so the game's
 * Java calls land in this object. A video goes from loading to ready to shown, with two flags for
 * its state and one-shot timers on the director's scheduler for its delays; results return through
 * NativeCallbacks. Handlers and timers capture `this`, so the object must live as long as they do.
 */
#include "desktop/DesktopQVUtils.h"

#include <SDL.h>

#include <cctype>
#include <iostream>
#include <random>

#include "common/JavaHelper.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeCallbacks.h"

using engine::JavaBridge;

namespace {

// Separate keys let both timers wait at once for the same target, as when a new video is loaded
// while the last one's reward is still due.
const char* const READY_KEY = "DesktopVideoReady";
const char* const REWARD_KEY = "DesktopVideoReward";

// Runs `fn` once after the delay; the zeros ask for no interval and no repeats. `target` is what
// the destructor cancels by.
void after(float seconds, const void* target, const char* key, std::function<void()> fn) {
    engine::Director::getInstance()->getScheduler()->schedule([fn = std::move(fn)](float) { fn(); }, target, 0, 0,
                                                              seconds, false, key);
}

// 32 draws of 4 bits each, written as 128 bits of lowercase hex.
std::string newMobileId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(device)];
    return id;
}

}  // namespace

DesktopQVUtils::DesktopQVUtils() {
    registerMethods();
}

DesktopQVUtils::~DesktopQVUtils() {
    JavaBridge::unregisterAll();
    // Uses the director only if it still exists, so destroying this object after the director does
    // not go through getInstance.
    if (auto* director = engine::Director::existingInstance()) director->getScheduler()->unscheduleAllForTarget(this);
}

void DesktopQVUtils::registerMethods() {
    const std::string cls = JavaHelper::kClassPath;
    const char* v = JavaHelper::kVoidSignature;
    const char* text = JavaHelper::kTextSignature;
    const char* takesText = JavaHelper::kTakesTextSignature;

    for (const char* method : {"bannerLoad", "bannerRemove", "bannerHide", "bannerShow", "interstitialLoad",
                               "interstitialShow", "nativeLoad", "nativeRemove"})
        JavaBridge::registerStaticVoid(cls, method, v, [] {});
    JavaBridge::registerStaticVoid(cls, "videoLoad", v, [this] { videoLoad(); });
    JavaBridge::registerStaticVoid(cls, "videoShow", v, [this] { videoShow(); });
    // "1" is the exact text VideoAds::isReady compares with; the "0" of canWeChatLogin below
    // likewise makes canLoginByWechat false.
    JavaBridge::registerStaticText(cls, "videoIsReady", text, [this] { return std::string(_videoReady ? "1" : "0"); });

    JavaBridge::registerStaticText(cls, "canWeChatLogin", text, [] { return std::string("0"); });
    // Only reached when the game asks anyway: the answer a phone without WeChat gives.
    JavaBridge::registerStaticVoid(cls, "weChatLogin", v, [] { engine::NativeCallbacks::loginFailed(); });

    JavaBridge::registerStaticText(cls, "getMobileId", text, [this] { return mobileId(); });
    JavaBridge::registerStaticText(cls, "getVersion", text, [] { return std::string(MARIVELL_VERSION); });
    JavaBridge::registerStaticVoidText(cls, "setClipboard", takesText, [this](const std::string& t) { setClipboard(t); });
    JavaBridge::registerStaticVoidText(cls, "appShare", takesText, [](const std::string& t) {
        std::cout << "share sheet: " << t << std::endl;
    });
    JavaBridge::registerStaticVoid(cls, "skipMarket", v, [] { std::cout << "store page: Marivell" << std::endl; });
}

void DesktopQVUtils::videoLoad() {
    // A load is dropped while another is waiting or a video is ready, so each loaded video is
    // announced once.
    if (_videoReady || _videoLoading) return;
    _videoLoading = true;
    after(VIDEO_DELAY_SECONDS, this, READY_KEY, [this] {
        // Both flags change before the callback, so a client that asks isReady from its onReady
        // already gets true.
        _videoLoading = false;
        _videoReady = true;
        engine::NativeCallbacks::videoReady();
    });
}

void DesktopQVUtils::videoShow() {
    if (!_videoReady) return;   // a phone shows nothing and reports nothing
    // The video is spent when shown, not when rewarded: a second show does nothing until another
    // load has finished.
    _videoReady = false;
    after(VIDEO_DELAY_SECONDS, this, REWARD_KEY, [] { engine::NativeCallbacks::videoReward(); });
}

std::string DesktopQVUtils::mobileId() {
    // Once known, the id is answered from memory, so a change to the file has no effect during the
    // run.
    if (!_mobileId.empty()) return _mobileId;
    auto* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath();
    // Without a writable folder the path stays empty, which skips both the read and the write
    // below.
    const std::string path = folder.empty() ? "" : folder + MOBILE_ID_FILE;
    if (!path.empty()) {
        // Whatever id is stored stays the id, even one edited by hand: the store digests depend on it.
        std::string stored = files->getStringFromFile(path);
        // Drops the newline that the write below adds: "ab12\n" gives "ab12". Without a newline
        // the whole text is kept; a file that starts with one counts as empty and gets a new id.
        stored = stored.substr(0, stored.find('\n'));
        if (!stored.empty()) return _mobileId = stored;
    }
    _mobileId = newMobileId();
    if (path.empty() || !files->writeStringToFile(_mobileId + "\n", path))
        std::cerr << "the device id could not be stored; it lasts for this run only" << std::endl;
    return _mobileId;
}

void DesktopQVUtils::setClipboard(const std::string& text) {
    _clipboard = text;
    // SDL's clipboard needs its video subsystem, so a headless run keeps just the copy made above.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
