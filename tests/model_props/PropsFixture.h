#pragma once
// Item tests: the harness with a known storage key, fresh stores and change queue, the item
// events recorded by name, and the achievements and daily tasks that count booster uses.
#include <iosfwd>
#include <string>
#include <vector>

#include "model/PropsType.h"
#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"

// Booster uses as the achievement and today's booster task have counted them.
struct BoosterUses {
    int achievement;
    int task;
    bool operator==(const BoosterUses&) const = default;
};
void PrintTo(const BoosterUses& uses, std::ostream* out);

class PropsFixture : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The change queue as it stands, deciphered.
    static std::vector<QueuedChange> queued();
    // True while a synchronisation is armed for the next frame.
    static bool syncArmed();
    // Forgets the stores held in memory, as a restart would.
    static void restart();
    // Writes a raw count text under a kind's key, as a damaged or older store might hold it.
    static void storeText(PropsType type, const std::string& text);

    // Makes today's daily list hold the booster task, by the server clock.
    static void listBoosterTaskToday();

    std::vector<std::string> events;            // item event names, in order sent
    // The fragments all roles hold.
    static int fragmentsHeld();

    static BoosterUses boosterUses();
};
