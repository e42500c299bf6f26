/*
 * Keeps the sound and music switches, the install time and the free lottery count as texts in one
 * InfoUtils store, which enciphers them. Times come from the device clock, and absent or damaged
 * numbers fall back to a fresh start. The lottery count holds only within a window that opens with
 * the first draw.
 */
#include "common/CommonUtils.h"

#include <charconv>

#include "common/AudioEngine.h"
#include "common/DeviceClock.h"
#include "common/InfoUtils.h"

namespace {

const std::string kPlayerStore = "Player";
const std::string kSoundKey = "E98467C8-F443-4898-B423-1052238A3424";
const std::string kMusicKey = "CEB169DD-C1EE-413C-8478-A4A7C6B7FB7D";
const std::string kInstallTimeKey = "A12FDF14-EED6-4B53-BA88-0C4D4664FE6B";
const std::string kLotteryWindowStartKey = "C5B258A8-E580-4392-99ED-43987F7A3C13";
const std::string kLotteryWindowCountKey = "B9E52D91-28C6-4C9E-8132-8D344864E5C1";

// Eight hours.
constexpr int64_t kInstallSettleSeconds = 28800;
// The comparison includes this second, so the window lasts 14400 seconds, four hours.
constexpr int64_t kLotteryWindowLastSecond = 14399;

std::string stored(const std::string& key) { return InfoUtils::getInstance()->stringForKey(kPlayerStore, key); }

bool store(const std::string& key, const std::string& text) {
    return InfoUtils::getInstance()->setStringForKey(kPlayerStore, key, text);
}

// A stored decimal; a damaged text counts as absent.
bool storedNumber(const std::string& key, int64_t& value) {
    std::string text = stored(key);
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must parse: "12x" leaves 12 in the value but returns false, so callers must
    // check the result first.
    return !text.empty() && error == std::errc() && ptr == end;
}

// The device time when it falls inside the window that opened at the stored start.
bool insideLotteryWindow() {
    int64_t start = 0;
    if (!storedNumber(kLotteryWindowStartKey, start)) return false;
    int64_t now = DeviceClock::now();
    // A clock reading of zero or less counts as outside the window.
    return now > 0 && now - start <= kLotteryWindowLastSecond;
}

}  // namespace

// Only a stored "0" switches it off, so a player with nothing stored has sound.
bool CommonUtils::getSoundAvailable() { return stored(kSoundKey) != "0"; }
bool CommonUtils::getMusicAvailable() { return stored(kMusicKey) != "0"; }
bool CommonUtils::setSoundAvailable(bool available) { return store(kSoundKey, available ? "1" : "0"); }
bool CommonUtils::setMusicAvailable(bool available) { return store(kMusicKey, available ? "1" : "0"); }

unsigned CommonUtils::playClickSound() { return AudioEngine::playEffect("click", 1.0f, false); }

// The first call records the time and returns false; later ones return true once more than eight
// hours have passed, not at exactly 28800 seconds.
bool CommonUtils::appInstalledRegist() {
    int64_t installed = 0;
    int64_t now = DeviceClock::now();
    if (storedNumber(kInstallTimeKey, installed)) return now - installed > kInstallSettleSeconds;
    store(kInstallTimeKey, std::to_string(now));
    return false;
}

int CommonUtils::freeLotteryTimes() {
    int64_t count = 0;
    if (!insideLotteryWindow() || !storedNumber(kLotteryWindowCountKey, count)) return 0;
    return int(count);
}

void CommonUtils::didFreeLottery() {
    int64_t count = 0;
    if (insideLotteryWindow() && storedNumber(kLotteryWindowCountKey, count)) {
        // The start stays put, so further draws do not extend the window.
        store(kLotteryWindowCountKey, std::to_string(count + 1));
        return;
    }
    // Outside a window, or with an unreadable count, this draw opens a new window as its first.
    store(kLotteryWindowStartKey, std::to_string(DeviceClock::now()));
    store(kLotteryWindowCountKey, "1");
}
