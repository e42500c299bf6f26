#pragma once
// Static helpers shared by every screen, in families.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/TrainingType.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {
class Animate;
}

// The weights of the system font family.
enum SystemFontWeight : int { FontThin = 1, FontLight = 2, FontRegular = 3, FontMedium = 4, FontSemibold = 5 };

class CommonUtils {
public:
    // --- storage cipher and data files ---
    // Texts are AES-256-CBC enciphered under the settings' storage key with a zero IV, zero-padded to
    // whole blocks, and written as standard Base64; equal texts give equal ciphertexts.
    static std::string encrypt(const char* text);
    // "" for an empty text or one that does not decode to whole cipher blocks.
    static std::string decrypt(const char* text);
    // In place; a length that is not a positive multiple of 16 leaves the buffer untouched.
    static void encrypt(unsigned char* data, int length);
    static void decrypt(unsigned char* data, int length);
    // Plain Base64 without the cipher; decoding stops at the first zero byte.
    static std::string base64Encrypt(const char* text);
    static std::string base64Decrypt(const char* text);
    // An enciphered data file (through the search paths) as text up to its first zero byte.
    static std::string getBinFileContents(const char* path);
    // "data/level_<levelNumber>.tmx" of the level archive; levelNumber is 1-based.
    static std::string getLevelInfo(int levelNumber);
    // A training map drawn from those on offer for the levels passed; the mode does not matter.
    static std::string getTrainingInfo(TrainingType type);

    // --- platform calls (store page, sharing, clipboard, device id, version) ---
    static std::string getDeviceUID();    // "" when the platform gives none
    static std::string getAppVersion();   // "1.0" when the platform gives none
    static void copyToPasteboard(const std::string& text);
    static bool rateUs();
    // Shares `text` followed by the share link; `callback` runs 0.1 s of frame time later on the
    // running scene. The position, the second text and the flags do not matter on this platform.
    static void share(const engine::Vec2& position, const std::string& text, const std::string& secondText,
                      const std::function<void()>& callback, bool flag1, bool flag2);

    // --- system fonts and language variants ---
    // The system font family of a weight; the flag does not matter. Unknown weights give
    // "PingFangSC-Ultralight".
    static std::string getSystemFont(bool flag, SystemFontWeight weight);
    // The language variant of a picture or timeline file: "loading.png" becomes "loading-cn.png" on
    // a Chinese device and "loading-en.png" elsewhere (the suffix goes before the extension).
    static std::string languageVariant(const std::string& fileName);

    // --- sound and music flags, click sound ---
    // Stored in the store "Player"; only a stored "0" means off. The setters return whether the
    // store was written and leave the audio service alone (callers switch it themselves).
    static bool getSoundAvailable();
    static bool getMusicAvailable();
    static bool setSoundAvailable(bool available);
    static bool setMusicAvailable(bool available);
    static unsigned playClickSound();

    // --- number, time, day and bit-list formatting ---
    // 999, then truncated thousands "K", millions "M", billions "B", trillions "T"; three middle dots
    // beyond 999,999,999,999,999.
    static std::string formatNumber(unsigned long long n);
    // "mm:ss" (minutes uncapped) or "hh:mm:ss" (hours uncapped); negative values get a leading "-".
    static std::string formatTime(long seconds, bool minutesOnly);
    // The start of the UTC day, rounded towards zero, as a 32-bit number (exact below 2^31).
    static int32_t formatDay(long time);
    // The bits of n, least significant first, up to the highest set bit; empty for 0.
    static std::vector<bool> formatToBinary(unsigned n);
    // The inverse of formatToBinary; elements beyond the 32nd are ignored.
    static unsigned formatToNum(const std::vector<bool>& bits);

    // --- screen margins ---
    // A tall screen: the GL view's frame width over height above 1.8 or below 0.55.
    static bool designiPhoneX();
    // 768 x 1366 points, or 768 x 1663 on a tall screen.
    static engine::Size designSize();
    // 90 device pixels in design points on a tall screen, else 0.
    static float designMarginTop();
    static float designMarginBottom();

    // --- install time and the free-lottery window ---
    // Stores the device time as the install time when none is stored (and answers false); otherwise
    // true once more than 8 hours have passed since it.
    static bool appInstalledRegist();
    // Free spins used in the current 4-hour window of the device clock (0 outside one).
    static int freeLotteryTimes();
    // Counts one free spin, opening a new window when none is running.
    static void didFreeLottery();

    // --- frame animations ---
    // Frames "<name>_1.png" to "<name>_<count>.png", then with backAndForth back down to 2, each
    // lasting `delay`; built once and kept in the animation cache. `key` receives the cache key.
    static engine::Animate* createFSAnimate(const char* name, int count, float delay, bool backAndForth,
                                            std::string* key = nullptr);
    // Frames "<name>_<n>.png" for the listed numbers in order.
    static engine::Animate* createFSAnimate(const char* name, const std::vector<int>& frames, float delay,
                                            std::string* key = nullptr);
    static void removeFSAnimate(const std::string& key);

    // --- player messages ---
    // Overlays on the running scene above everything, each found again by its node name. A message
    // lasts `seconds` or until a touch, which then reaches the screen below as a new touch start.
    static void showMsg(const std::string& text, float seconds = 1.5f);
    // A notice bar that slides in from the top edge, stays 1.5 s and slides out; touches pass it.
    static void showTips(const std::string& text);
    // Blocks every touch with the "NetOperating" text until removed; shown once however often asked.
    static void showNetworkMask();
    static void removeNetworkMask();

    // --- fixed answers of this platform ---
    // This platform has no rate or share tasks, no feedback and no local notifications.
    static bool needRateUs() { return false; }
    static bool needShare() { return false; }
    static bool rewardNeedShare() { return false; }
    static bool canShareToApp() { return false; }
    static bool canFeedback() { return false; }
    static void newVersionShared() {}
    static void rewardShared() {}
    static void feedback() {}
    static void scheduleLocalNotification() {}
    static void scheduleLocalNotificationOnce(const std::string&, const std::string&, long) {}
    static void cancelLocalNotification(const std::string&) {}
    static std::string getDeviceName() { return ""; }
};
