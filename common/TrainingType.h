#pragma once
// The two kinds of training game: a number of moves or a number of seconds.
enum TrainingType {
    MoveMode = 0,
    TimeMode = 1,
};
