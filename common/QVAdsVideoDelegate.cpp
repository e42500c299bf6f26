#include "common/QVAdsVideoDelegate.h"

#include <memory>

namespace {

std::unique_ptr<QVAdsVideoDelegate>& instance() {
    static std::unique_ptr<QVAdsVideoDelegate> p;
    return p;
}

}  // namespace

QVAdsVideoDelegate* QVAdsVideoDelegate::getInstance() {
    if (!instance()) instance().reset(new QVAdsVideoDelegate());
    return instance().get();
}

void QVAdsVideoDelegate::destroyInstance() { instance().reset(); }

void QVAdsVideoDelegate::addDelegate(VideoAdsDelegate* delegate) {
    if (delegate) _delegates.insert(delegate);
}

void QVAdsVideoDelegate::removeDelegate(VideoAdsDelegate* delegate) { _delegates.erase(delegate); }

template <typename Call>
void QVAdsVideoDelegate::fanOut(Call call) {
    // A client may register or leave from its callback: the fan-out walks a copy, and skips a client
    // that an earlier one removed (it may already be destroyed).
    const std::set<VideoAdsDelegate*> snapshot = _delegates;
    for (VideoAdsDelegate* delegate : snapshot) {
        if (hasDelegate(delegate)) call(delegate);
    }
}

void QVAdsVideoDelegate::onReady() {
    fanOut([](VideoAdsDelegate* d) { d->onReady(); });
}

void QVAdsVideoDelegate::onCompleted() {
    const int reason = _lastReason;
    fanOut([reason](VideoAdsDelegate* d) { d->onCompleted(0, reason); });
}
