#pragma once
// How a play came to an end on the board: the popup or step that took it over. The scene records
// it where it hands over, so tests and the level simulator can read which end was reached.
#include <string>

enum class PlayEnd {
    None,             // still playing
    Won,              // the goal was reached: bonus time and the win popup
    ContinueOffer,    // the limit ran out short of the goal
    TrainingResult,   // a training game's result
    Failed,           // the lose popup
    Butterfly,        // the lose popup after the piranha caught a butterfly
    NoMove,           // the board has no move and no reshuffle could help
};

inline std::string playEndName(PlayEnd end) {
    switch (end) {
    case PlayEnd::Won: return "won";
    case PlayEnd::ContinueOffer: return "limit";
    case PlayEnd::TrainingResult: return "training";
    case PlayEnd::Failed: return "failed";
    case PlayEnd::Butterfly: return "butterfly";
    case PlayEnd::NoMove: return "no-move";
    case PlayEnd::None: break;
    }
    return "playing";
}
