/*
 * Gives the model tests control over stores, language, the change queue and the notice bar. The
 * functions work on process-wide singletons and hooks, so what one test sets stays in force until
 * it is undone. Stored text is enciphered, and the helpers translate it so that tests can compare
 * plain strings. Write failures are produced through the atomic-write hook, which holds one
 * function at a time.
 */
#include "tests/support/ModelTestSupport.h"

#include <memory>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "server/ServerTimers.h"
#include "server/SyncInfo.h"
#include "tests/support/Harness.h"

// GoogleTest finds this by argument type, so it has to stay in the namespace of QueuedChange;
// failed comparisons then print type|key|value.
void PrintTo(const QueuedChange& change, std::ostream* out) {
    *out << change.type << "|" << change.key << "|" << change.value;
}

namespace model_test {

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// Searches depth first: a child's whole subtree is tried before its next sibling. The node itself
// is not tested.
engine::Label* labelIn(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
        if (auto* label = labelIn(child)) return label;
    }
    return nullptr;
}

}  // namespace

void useStores(const std::string& storageKey, const std::string& writablePath) {
    // Replaces the whole settings object, so a server host set earlier is lost. Point the settings
    // at a local server only after this call.
    engine::Settings settings;
    settings.storageKey = storageKey;
    settings.serverHost = "server.test:1";
    engine::Settings::setCurrent(settings);
    engine::FileUtils::getInstance()->setWritablePath(writablePath);
}

void useSourceAssets(const std::string& sourceDir) {
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(sourceDir + "/assets");
}

void useEnglish() {
    engine::Device::setLanguageCode("en");
    // Dropped after the code is set, so that the next instance is built for "en" and does not keep
    // tables loaded earlier.
    LocalLanguage::destroyInstance();
}

void dropEnglish() {
    LocalLanguage::destroyInstance();
    engine::Device::setLanguageCode("");
}

void forgetStores() {
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
}

std::vector<QueuedChange> queuedChanges() {
    std::vector<QueuedChange> changes;
    for (const SyncInfo& info : Sync::getInstance()->infos)
        changes.push_back({info.type, CommonUtils::decrypt(info.key.c_str()), CommonUtils::decrypt(info.value.c_str())});
    return changes;
}

void clearQueue() {
    Sync::getInstance()->infos.clear();
    // Without saving, a queue loaded again from the device would bring the old changes back.
    Sync::getInstance()->saveInfos();
}

bool syncArmed() { return scheduler()->isScheduled("SyncInfo", server_timers::target()); }

void disarmSync() { scheduler()->unschedule("SyncInfo", server_timers::target()); }

std::vector<std::string> decipheredList(const engine::Value& list) {
    std::vector<std::string> entries;
    if (list.getType() != engine::Value::Type::VECTOR) return entries;
    for (const engine::Value& entry : list.asValueVector())
        entries.push_back(CommonUtils::decrypt(entry.asString().c_str()));
    return entries;
}

engine::ValueVector encipheredList(const std::vector<std::string>& plainTexts) {
    engine::ValueVector entries;
    for (const std::string& text : plainTexts) entries.emplace_back(CommonUtils::encrypt(text.c_str()));
    return entries;
}

void failStoreWritesAfter(const std::string& probeStore, int writes) {
    // How many file renames one store write takes, measured rather than assumed.
    int renames = 0;
    // Counts renames and lets every step pass. It holds a reference to a local variable, so it
    // must be replaced before this function returns.
    engine::setAtomicWriteFaultHook([&renames](engine::AtomicWriteStep step) {
        if (step == engine::AtomicWriteStep::RENAME) ++renames;
        return true;
    });
    InfoUtils::getInstance()->setStringForKey(probeStore, "probe", "1");
    // If one store write takes 2 renames, writes = 3 allows 6 and the seventh fails. The counter
    // is shared because the hook outlives this call and copies of it must count together.
    auto allowed = std::make_shared<int>(renames * writes);
    engine::setAtomicWriteFaultHook([allowed](engine::AtomicWriteStep step) {
        if (step != engine::AtomicWriteStep::RENAME) return true;
        return (*allowed)-- > 0;
    });
}

void failStoreWrites() {
    // Only the rename is refused, so a write fails at the point where the new file would take its
    // final name.
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
}

void allowStoreWrites() { engine::setAtomicWriteFaultHook({}); }

// A bar that holds no label also gives "".
std::string noticeText(engine::Scene* scene) {
    engine::Node* bar = findNodeByPath(scene, "MyGlobalTipsBar");
    engine::Label* label = bar ? labelIn(bar) : nullptr;
    return label ? label->getString() : "";
}

}  // namespace model_test
