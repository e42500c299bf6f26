#pragma once
// A running scene with the board's art catalogs of the asset sources, for pieces that play.
#include <string>

#include "level/scene/GameElement.h"
#include "tests/support/Harness.h"

class PieceTest : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A piece of that kind and status in the running scene.
    GameElement* makePiece(ElementType type, int status);
    // The frame name a sprite shows (the art is missing, so it is the placeholder's name).
    static std::string frameOf(const engine::Node* sprite);
    // The timeline that plays the piece's own node (looping, paused or replayed).
    static engine::ActionTimeline* ownTimeline(const GameElement* piece);
};
