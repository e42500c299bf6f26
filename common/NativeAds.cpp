/*
 * Asks the Java helper class to load or remove the native ad, keeping no state here.
 */
#include "common/NativeAds.h"

#include "common/JavaHelper.h"

void NativeAds::load() { JavaHelper::call("nativeLoad"); }
void NativeAds::remove() { JavaHelper::call("nativeRemove"); }
