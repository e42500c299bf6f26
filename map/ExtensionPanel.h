#pragma once
// The extension panel's slide: each run of its timer widens (or narrows) the panel by one step and
// turns the toggle, showing the three buttons nearest first and hiding them farthest first.
#include <array>

namespace extension_panel {

constexpr float kClosedWidth = 110;
constexpr float kOpenWidth = 434;
constexpr float kWidthStep = 36;
constexpr float kTurnStep = 3.75f;
constexpr float kOpenRotation = -45;
constexpr int kRuns = 13;                // the first run and 12 repeats
constexpr float kRunInterval = 1.0f / 48;

// Buttons by index: 0 account, 1 bag, 2 location.
struct State {
    float width = kClosedWidth;
    float rotation = 0;
    std::array<bool, 3> shown{};
    bool panelShown = false;
};

void extendStep(State& state);
// True when this run closed the panel (it hid and the toggle turned back to its closed picture).
bool unExtendStep(State& state);

}  // namespace extension_panel
