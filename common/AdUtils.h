#pragma once
// Banner and interstitial ads, shown whenever the Java side has them.
class AdUtils {
public:
    static bool enable() { return true; }
    // Points that screens keep free at the bottom for the banner.
    static int bannerHeight() { return 120; }
    // The arguments do not matter on this platform.
    static void bannerLoad(bool atTop = false, float delay = 0);
    static void bannerRemove();
    static void bannerHide();
    static void bannerShow();
    static void interstitialLoad();
    static void interstitialShow();
};
