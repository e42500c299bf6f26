#pragma once
// The order of one after-fall pass: each stage that changes the board asks for another settle and
// ends the pass, and the next pass goes on from the first stage that still has work. The stages
// themselves are the scene's; this keeps their order, their stops and the once-per-move flags.

class AfterFallStages {
public:
    virtual ~AfterFallStages() = default;
    // Looks for runs; true when it started a clear pass.
    virtual bool chainCheck() = 0;
    virtual void multiplesAndFrost() = 0;
    // True when a snail advanced.
    virtual bool snailsAdvance() = 0;
    // The snails' own settle: it gives the board its turn again.
    virtual void snailsMoved() = 0;
    // Each true when it changed the board.
    virtual bool creatureTurn() = 0;
    virtual bool bossTurn() = 0;
    virtual bool pearlsLeave() = 0;
    // Asks for another fall and after-fall pass; false arms the board's turn.
    virtual void settle(bool keepTurn) = 0;
    virtual void snailWaysDarken() = 0;
    // True when the conveyors have pieces to move: their wait takes over.
    virtual bool conveyorsMove() = 0;
    virtual void eelArrivalsDischarge() = 0;
    virtual void endCheck() = 0;
};

enum class PassEnd { Chain, SnailSettle, TurnSettle, Conveyors, EndCheck };

class AfterFallPass {
public:
        // The flags are the scene's: set by a settle that arms the board's turn, each cleared by its
    // own stage.
    static PassEnd run(AfterFallStages& stages, bool& creatureTurnPending, bool& conveyorTurnPending);
};
