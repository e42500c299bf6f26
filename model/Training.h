#pragma once
// The training mode's days: per mode the start of the UTC day of the last free game, kept in the
// store "Player" and mirrored to the server, and the report of every finished training game.
// Nothing is held in memory.
#include "common/TrainingType.h"

class Training {
public:
    // The stored day; 0 when none or not a number.
    static long getDate(TrainingType type);
    // Stores the day. When stored it is queued for the server (unless it came from there) and
    // "TrainingChange" is sent; a failed write changes nothing and answers false.
    static bool setDate(TrainingType type, long date, bool fromServer);
    // True when the server time is known and a day has passed since the mode's last free game.
    static bool isFreeGameDue(TrainingType type);
    // Queues a finished game's lights and score with the player level, the role in play and its
    // level. Nothing is stored here.
    static void pass(TrainingType type, int lights, int score);
};
