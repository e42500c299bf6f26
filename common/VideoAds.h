#pragma once
// Rewarded videos. A client registers when its entry transition ends, checks isReady before
// show(reason), acts on onCompleted(0, reason) for its own reason only, and leaves when its exit
// transition starts.
#include "common/VideoAdsDelegate.h"

class VideoAds {
public:
    static void addDelegate(VideoAdsDelegate* delegate);      // twice keeps one entry
    static void removeDelegate(VideoAdsDelegate* delegate);
    static void load();
    static bool isReady();
    // Remembers the reason for the reward that follows, then shows the video.
    static void show(int reason);
};
