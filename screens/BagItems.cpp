/*
 * Maps a cell's kind and held count to a caption key and an action, without any state.
 */
#include "screens/BagItems.h"

BagButton bagButtonFor(const BagCell& cell, long long count) {
    const bool some = count >= 1;
    // Light with 0 held gives "GoToCollect" and with 1 "GoToExchange", both leading to training;
    // fragments and food ignore the count.
    switch (cell.type) {
    case Fragment: return {"GoToUse", BagAction::Role};
    case Light: return {some ? "GoToExchange" : "GoToCollect", BagAction::Training};
    case Harvest: return {some ? "GoToExchange" : "GoToFigh", BagAction::FishPond};
    case Food: return {"GoToUse", BagAction::FishPond};
    case Power1:
    case Power3:
    case Power5: return some ? BagButton{"GoToUse", BagAction::Lives} : BagButton{"Purchase", BagAction::Purchase};
    default: return some ? BagButton{"GoToGame", BagAction::Game} : BagButton{"Purchase", BagAction::Purchase};
    }
}
