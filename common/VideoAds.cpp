/*
 * Joins the client registry to the Java helper class: registration stays in C++, while loading,
 * readiness and showing are asked of the platform.
 */
#include "common/VideoAds.h"

#include "common/JavaHelper.h"
#include "common/QVAdsVideoDelegate.h"

void VideoAds::addDelegate(VideoAdsDelegate* delegate) { QVAdsVideoDelegate::getInstance()->addDelegate(delegate); }

void VideoAds::removeDelegate(VideoAdsDelegate* delegate) {
    QVAdsVideoDelegate::getInstance()->removeDelegate(delegate);
}

void VideoAds::load() { JavaHelper::call("videoLoad"); }

bool VideoAds::isReady() { return JavaHelper::text("videoIsReady") == "1"; }

void VideoAds::show(int reason) {
    // Set before the call, because the reward's fan-out reports the reason stored last.
    QVAdsVideoDelegate::getInstance()->setLastReason(reason);
    JavaHelper::call("videoShow");
}
