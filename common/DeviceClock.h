#pragma once
// The device's wall clock in whole Unix seconds: the few rules that must not wait for the server
// clock (install time, free-spin window) read it. Tests inject their own source.
#include <cstdint>
#include <functional>

class DeviceClock {
public:
    static int64_t now();
    // Empty restores the system clock.
    static void setSource(std::function<int64_t()> source);
};
