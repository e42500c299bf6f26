#pragma once
// What the map's top bar shows: lives (with the countdown to the next life), coins and diamonds.
#include <cstdint>
#include <string>

namespace top_bar {

// "∞" while lives are infinite, the count below 100, else "···".
std::string livesText(int lives, bool infinite);
// The plain count below 10000, else its short form.
std::string countText(long long count);

// The countdown to full lives, one second per run of its timer.
struct LivesCountdown {
    int64_t secondsToFull = 0;
    // One second passes; true when a life has come back (the display starts over), else the
    // countdown text is due.
    bool tick(int periodicSeconds);
};

}  // namespace top_bar
