#pragma once
// The game's fixed prices outside the item shop, and the exchange offers. Nothing is charged here:
// the selling screen checks the balance and charges through Props.
#include "model/PropsType.h"

enum CoinExchangeType : int32_t { FreeCoinByVideo = 0 };
enum FishExchangeType : int32_t { FishToFood = 0, FishToCoin = 1, FishToFragment = 2 };
enum LightExchangeType : int32_t { LightToCoin = 0, LightToFragment = 1 };

class Price {
public:
    static unsigned lifeUnLimitDiamonds();        // infinite lives for one hour
    static unsigned lifeQuickRecoverDiamonds();   // fast life refill for one day
    static unsigned gameContinueDiamonds();       // continuing a level whose limit is spent
    static unsigned fishFryCoins();               // one fish fry put in the pond
    static unsigned trainingCampDiamonds();       // one paid training game
    static unsigned lotteryDiamonds();            // one paid lottery spin

    // Each offer writes its outputs only when all of them are given and the offer exists.
    static void coinExchange(CoinExchangeType type, unsigned* coins, unsigned* bonusCoins, unsigned* diamondCost);
    // Fragments are those of a role the player chooses.
    static void fishExchange(FishExchangeType type, unsigned* harvestCost, PropsType* kind, unsigned* count);
    static void lightExchange(LightExchangeType type, unsigned* lightCost, PropsType* kind, unsigned* count);

    // Filling a missed day of the sign-in calendar: coins up to day 13, diamonds from day 14. Only
    // the applicable output is written, so callers zero both first.
    static void checkInExpired(int day, unsigned* coins, unsigned* diamonds);
};
