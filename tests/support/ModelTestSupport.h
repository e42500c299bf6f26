#pragma once
// Helpers the player-model fixtures share: a known storage key, the source string tables in
// English, the change queue read in plain text, the next-frame synchronisation, lists stored
// enciphered, store writes made to fail, and the text of the notice bar.
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {
class Scene;
}

// A queued change with its key and value deciphered.
struct QueuedChange {
    int type;
    std::string key;
    std::string value;
    bool operator==(const QueuedChange&) const = default;
};
void PrintTo(const QueuedChange& change, std::ostream* out);

namespace model_test {

// Makes `storageKey` the store cipher key (with a test server host) and `writablePath` the folder
// the stores live in.
void useStores(const std::string& storageKey, const std::string& writablePath);
// Resources from the assets of the source tree at `sourceDir`.
void useSourceAssets(const std::string& sourceDir);
// The English string tables, loaded afresh; dropEnglish undoes it.
void useEnglish();
void dropEnglish();

// Forgets the stores held in memory and the stored settings, as a restart would.
void forgetStores();

// The change queue as it stands, deciphered, in queue order.
std::vector<QueuedChange> queuedChanges();
// Empties the queue, in memory and on the device.
void clearQueue();
// True while a synchronisation is armed for the next frame.
bool syncArmed();
void disarmSync();

// The entries of a stored list value, deciphered; empty when the value is no list.
std::vector<std::string> decipheredList(const engine::Value& list);
// Each text enciphered as one entry, as the models store lists.
engine::ValueVector encipheredList(const std::vector<std::string>& plainTexts);

// Lets `writes` more store writes succeed and fails every later one; `probeStore` takes one
// probe write that measures how many renames a store write takes.
void failStoreWritesAfter(const std::string& probeStore, int writes);
// Every store write from now on fails.
void failStoreWrites();
// Store writes succeed again.
void allowStoreWrites();

// The text of the notice bar in `scene`, "" when none shows.
std::string noticeText(engine::Scene* scene);

}  // namespace model_test
