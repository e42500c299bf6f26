/*
 * Advances the panel's width, rotation and button flags by one step per call, in either direction.
 */
#include "map/ExtensionPanel.h"

namespace extension_panel {

namespace {
constexpr float kBagWidth = 326;
constexpr float kLocationWidth = 218;
}  // namespace

void extendStep(State& state) {
    state.panelShown = true;
    if (state.rotation > kOpenRotation) state.rotation -= kTurnStep;
    // The width takes nine calls from 110 to 434: location shows on the fourth, bag on the
    // seventh, account on the tenth.
    if (state.width < kOpenWidth) {
        state.width += kWidthStep;
        if (state.width > kBagWidth) state.shown[1] = true;
        else if (state.width > kLocationWidth) state.shown[2] = true;
    } else {
        state.shown[0] = true;
    }
}

bool unExtendStep(State& state) {
    if (state.rotation < 0) state.rotation += kTurnStep;
    if (state.width > kClosedWidth) {
        state.width -= kWidthStep;
        if (state.width < kLocationWidth) state.shown[2] = false;
        else if (state.width < kBagWidth) state.shown[1] = false;
        else state.shown[0] = false;
        return false;
    }
    // Already closed, so a further run reports nothing and true comes once per closing.
    if (!state.panelShown) return false;
    state.panelShown = false;
    return true;
}

}  // namespace extension_panel
