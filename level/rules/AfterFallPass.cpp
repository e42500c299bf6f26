/*
 * Runs the stages in a fixed order and returns at the first that needs the board to settle, so
 * later stages wait for another pass.
 */
#include "level/rules/AfterFallPass.h"

PassEnd AfterFallPass::run(AfterFallStages& stages, bool& creatureTurnPending, bool& conveyorTurnPending) {
    if (stages.chainCheck()) return PassEnd::Chain;
    stages.multiplesAndFrost();
    if (stages.snailsAdvance()) {
        stages.snailsMoved();
        return PassEnd::SnailSettle;
    }
    bool changed = false;
    if (creatureTurnPending) {
        creatureTurnPending = false;
        changed = stages.creatureTurn();
        // bossTurn() stands left of the || so that it runs even when the creatures already changed
        // something.
        changed = stages.bossTurn() || changed;
    }
    changed = stages.pearlsLeave() || changed;
    if (changed) {
        stages.settle(true);
        return PassEnd::TurnSettle;
    }
    stages.snailWaysDarken();
    if (conveyorTurnPending) {
        conveyorTurnPending = false;
        if (stages.conveyorsMove()) return PassEnd::Conveyors;
    }
    stages.eelArrivalsDischarge();
    stages.endCheck();
    return PassEnd::EndCheck;
}
