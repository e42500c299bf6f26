#pragma once
// A rewarded-video client. Every client hears every result and acts only on its own reason.

// Why a rewarded video is shown; handed to VideoAds::show and back to every client.
enum VideoAdsReason {
    VideoContinue = 1,
    VideoProps = 2,
    VideoLottery = 3,
    VideoCoins = 4,
    VideoDiamonds = 5,
};

class VideoAdsDelegate {
public:
    // result 0: the video was watched to the end and the reward is earned; reason: that of the last
    // VideoAds::show.
    virtual void onCompleted(int result, int reason) = 0;
    virtual void onReady() {}

protected:
    ~VideoAdsDelegate() = default;   // clients are never deleted through this interface
};
