/*
 * Passes each ad request to JavaHelper under the method's own name; no state is kept here, and
 * bannerLoad drops both of its arguments.
 */
#include "common/AdUtils.h"

#include "common/JavaHelper.h"

void AdUtils::bannerLoad(bool, float) { JavaHelper::call("bannerLoad"); }
void AdUtils::bannerRemove() { JavaHelper::call("bannerRemove"); }
void AdUtils::bannerHide() { JavaHelper::call("bannerHide"); }
void AdUtils::bannerShow() { JavaHelper::call("bannerShow"); }
void AdUtils::interstitialLoad() { JavaHelper::call("interstitialLoad"); }
void AdUtils::interstitialShow() { JavaHelper::call("interstitialShow"); }
