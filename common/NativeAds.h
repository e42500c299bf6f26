#pragma once
// The native ad shown below the lose popup's panel.
class NativeAds {
public:
    static void load();
    static void remove();
};
