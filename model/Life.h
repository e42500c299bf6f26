#pragma once
// The player's lives: five that regenerate, kept as the moment all five are back, extra lives from
// items that are spent first, and two windows bought in the lives shop (infinite lives, a fast
// refill). Nothing but two one-shot flags is held in memory: every operation reads the store
// "Player", so a reload from the server shows at once. The only model that works without the
// server clock: "now" falls back to the device clock.
#include <string>

class Life {
public:
    // The server clock, or the device clock while no server time is known.
    static long getNowTime();
    static int getMaxLives();
    // Seconds per regenerating life: 450 while the fast refill runs, else 900.
    static int getPeriodicTime();
    // Seconds until the lives are full: 0 or less when full, -1 when never set or not a number.
    // A wait beyond 4500 s (the clock moved back) is pulled in to 4500 s and stored so.
    static long getRenewFullLivesTime();
    // The regenerating lives back plus the extra lives.
    static int getLives();
    // 0 when absent, not a number or negative.
    static int getExtraLives();
    // Unix seconds; 0 when absent or not a number.
    static long getInfiniteLivesTime();
    static long getFastFullLivesTime();

    // Each stores its value and, unless it came from the server, queues it as a player change that
    // starts a synchronisation. True when the store was written; a failed write changes nothing.
    // They send no "LifeChange": the callers do.
    static bool setRenewFullLivesTime(long time, bool fromServer);
    static bool setExtraLives(int count, bool fromServer);
    // A local write also arms the matching one-shot flag below.
    static bool setInfiniteLivesTime(long time, bool fromServer);
    static bool setFastFullLivesTime(long time, bool fromServer);
    // True once after a local write of the window, for the shop's confirmation after it rebuilds.
    static bool justPurchasedInfinite();
    static bool justPurchasedFastFull();

    // Spends an extra life, else pushes the full-lives time one period on. True without spending
    // while infinite lives run; false when no life is left or the store write failed.
    static bool useOneLife();
    // Gives lives: first towards the missing regenerating ones, the rest as extra lives.
    static void addLife(int count);
    // A won level's life back, unless infinite lives run.
    static void renewOneLife();
    // All five regenerating lives back now.
    static void renewFullLives();
    // "mm:ss" to the next life, under the current period.
    static std::string renewLifeTimeFormat(long secondsUntilFull);
};
