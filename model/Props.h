#pragma once
// The one owner of the player's item counts. No state in memory: every read goes to the store
// "Props", every change is written there at once, queued for the server and announced with a
// custom event named by the item's storage key. Role fragments are counted by the roles.
#include <map>
#include <string>

#include "model/PictureSize.h"
#include "model/PropsType.h"

class Props {
public:
    // The storage key, which is also the name of the kind's change event; "" for kinds without one.
    static std::string getTheKey(PropsType type);
    // The stored count; an absent or empty entry is the start value (5000 coins, 50 diamonds,
    // else 0); a text holding no number counts 0.
    static int numOfProps(PropsType type);
    // Adds a signed amount to one count. Refused (false, nothing changed, queued or sent) when the
    // count would go negative or the store write fails. A gain of fragments goes to the roles.
    static bool changeNumOfProps(PropsType type, int delta, bool syncNow);
    // Grants a reward entry by entry in increasing kind order; only the last entry asks for a
    // synchronisation, so one reward starts at most one. False when an entry was refused.
    static bool changeNumOfProps(const std::map<PropsType, unsigned>& reward);
    // Stores a count given by the server and sends the kind's event; queues nothing.
    static void setNum(PropsType type, unsigned count);
    // Empties the store: every count returns to its start value.
    static bool resetAllProps();
    // Both given outputs are set to 0, then the shop price goes into its currency's output.
    static void price(PropsType type, unsigned* coins, unsigned* diamonds);
    // The bag picture for Big, the reward picture for Middle and Small; "" when there is none.
    static std::string getSpriteName(PropsType type, PropsSize size);
    static std::string getName(PropsType type);
    static std::string getIntro(PropsType type);
};
