/*
 * Answers fixed prices as constants and copies exchange offers out through pointers; it keeps no
 * state. The fish and light exchanges share one shape: check the pointers, choose the offer by
 * type, and let writeOffer hand over its three values. A type without a case leaves the outputs as
 * they were, so a caller must set them beforehand if it wants to notice that.
 */
#include "model/Price.h"

unsigned Price::lifeUnLimitDiamonds() { return 60; }
unsigned Price::lifeQuickRecoverDiamonds() { return 100; }
unsigned Price::gameContinueDiamonds() { return 60; }
unsigned Price::fishFryCoins() { return 100; }
unsigned Price::trainingCampDiamonds() { return 30; }
unsigned Price::lotteryDiamonds() { return 30; }

void Price::coinExchange(CoinExchangeType type, unsigned* coins, unsigned* bonusCoins, unsigned* diamondCost) {
    if (!coins || !bonusCoins || !diamondCost) return;
    if (type == FreeCoinByVideo) {
        *coins = 2000;
        *bonusCoins = 0;
        *diamondCost = 0;
    }
}

namespace {

struct Offer {
    unsigned cost;
    PropsType kind;
    unsigned count;
};

// Expects three valid pointers: both exchanges have already returned if one was null.
void writeOffer(const Offer& offer, unsigned* cost, PropsType* kind, unsigned* count) {
    *cost = offer.cost;
    *kind = offer.kind;
    *count = offer.count;
}

}  // namespace

void Price::fishExchange(FishExchangeType type, unsigned* harvestCost, PropsType* kind, unsigned* count) {
    if (!harvestCost || !kind || !count) return;
    switch (type) {
        case FishToFood: writeOffer({50, Food, 10}, harvestCost, kind, count); break;
        case FishToCoin: writeOffer({50, Coin, 300}, harvestCost, kind, count); break;
        case FishToFragment: writeOffer({100, Fragment, 10}, harvestCost, kind, count); break;
    }
}

void Price::lightExchange(LightExchangeType type, unsigned* lightCost, PropsType* kind, unsigned* count) {
    if (!lightCost || !kind || !count) return;
    switch (type) {
        case LightToCoin: writeOffer({25, Coin, 300}, lightCost, kind, count); break;
        case LightToFragment: writeOffer({50, Fragment, 10}, lightCost, kind, count); break;
    }
}

// Day 13 gives 200 * 13 = 2600 coins, day 14 gives 2 * 14 = 28 diamonds. Either pointer may be
// null; then that currency is not reported. The day must not be negative, because it is cast to
// unsigned.
void Price::checkInExpired(int day, unsigned* coins, unsigned* diamonds) {
    if (day <= 13) {
        if (coins) *coins = 200u * static_cast<unsigned>(day);
    } else if (diamonds) {
        *diamonds = 2u * static_cast<unsigned>(day);
    }
}
