#pragma once
// The registry of rewarded-video clients and the reason of the last video shown.
#include <set>

#include "common/VideoAdsDelegate.h"

class QVAdsVideoDelegate {
public:
    static QVAdsVideoDelegate* getInstance();
    static void destroyInstance();

    void addDelegate(VideoAdsDelegate* delegate);
    void removeDelegate(VideoAdsDelegate* delegate);
    bool hasDelegate(VideoAdsDelegate* delegate) const { return _delegates.count(delegate) != 0; }

    int getLastReason() const { return _lastReason; }
    void setLastReason(int reason) { _lastReason = reason; }

    // Fan-outs of the platform's video callbacks, in address order over the clients registered when
    // the fan-out starts.
    void onReady();
    void onCompleted();

private:
    QVAdsVideoDelegate() = default;
    template <typename Call>
    void fanOut(Call call);

    std::set<VideoAdsDelegate*> _delegates;
    int _lastReason = 0;
};
