#pragma once
// The event presents: five standing offers whose progress other models report and whose rewards
// the events screen records. Every change is stored in "Player" at once and queued for the
// server; once every present is fully taken a permanent all-done flag ends reporting.
#include <cstdint>
#include <vector>

#include "model/MaskedValue.h"
#include "model/PresentType.h"

struct PresentInfo {
    int32_t type = 0;
    MaskedValue realized;   // unsigned count of reports (unused by the stepped presents)
    MaskedValue rewarded;   // unsigned count of takings, or the bit set of taken steps

    unsigned realizedCount() const { return static_cast<uint32_t>(realized.value()); }
    unsigned rewardedValue() const { return static_cast<uint32_t>(rewarded.value()); }
};

class Present {
public:
    // Made on first use from the store and kept for the whole run.
    static Present* getInstance();
    // Tests: frees the singleton; the next use reads the store again.
    static void destroyInstance();

    // The stored all-done flag, read from the store on every call.
    static bool allFinished();
    // What the reporting models call: counts one report unless every present is finished.
    static void report(PresentType type);

    // Five records, types 1 to 5 in order. The whole-state reload writes them and then saves.
    std::vector<PresentInfo>& getPresents() { return presents; }

    // Counts one report, queues the new count and saves. Unknown types do nothing.
    void realized(PresentType type);
    // Counts one taking (the one-step presents). False with nothing changed for an unknown type;
    // else whether the records were stored. The caller grants the reward only on true.
    bool rewarded(PresentType type);
    // Sets the taken-steps bit set (the stepped presents), queued and saved even when unchanged.
    bool setRewarded(PresentType type, unsigned value);
    // Stores every record (then the all-done flag when every present is done) and sends
    // "PresentChange"; false, without the event, when the list could not be stored.
    bool savePresents();

private:
    Present();
    PresentInfo* find(int32_t type);
    bool takeReward(PresentInfo& info, uint32_t value);

    std::vector<PresentInfo> presents;
};
