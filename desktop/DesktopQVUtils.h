#pragma once
// The desktop side of the app's Java helper class: what a phone's activity answers, played out on the
// frame clock. Rewarded videos become ready a second after "videoLoad" and reward a second after
// "videoShow", through the native callbacks; banners, interstitials and native ads do nothing; there
// is no WeChat login; the device id is created once and kept in the writable folder.
#include <string>

class DesktopQVUtils {
public:
    static constexpr float VIDEO_DELAY_SECONDS = 1.0f;
    static constexpr const char* MOBILE_ID_FILE = "mobile-id.txt";

    DesktopQVUtils();
    ~DesktopQVUtils();   // unregisters the methods and cancels pending videos
    DesktopQVUtils(const DesktopQVUtils&) = delete;
    DesktopQVUtils& operator=(const DesktopQVUtils&) = delete;

    // What the clipboard holds when there is no SDL video to keep it (headless runs).
    const std::string& headlessClipboard() const { return _clipboard; }

private:
    void registerMethods();
    void videoLoad();
    void videoShow();
    std::string mobileId();
    void setClipboard(const std::string& text);

    bool _videoReady = false;
    bool _videoLoading = false;
    std::string _mobileId;
    std::string _clipboard;
};
