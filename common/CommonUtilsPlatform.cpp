// Platform calls: device id, app version, clipboard, store page and sharing.
#include "common/CommonUtils.h"
#include "common/JavaHelper.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr const char* kShareCallbackKey = "CommonUtilsShareCallback";
constexpr float kShareCallbackDelay = 0.1f;

std::string shareLink() { return "http://" + Settings::current().shareHost + "/marivell"; }

}  // namespace

std::string CommonUtils::getDeviceUID() { return JavaHelper::text("getMobileId"); }

std::string CommonUtils::getAppVersion() {
    // The Java method is looked up before it is called; when it is absent or returns an empty
    // text, the version reads "1.0".
    std::string version = JavaHelper::hasTextMethod("getVersion") ? JavaHelper::text("getVersion") : "";
    return version.empty() ? "1.0" : version;
}

void CommonUtils::copyToPasteboard(const std::string& text) { JavaHelper::call("setClipboard", text); }

// The result is true regardless of what the Java call did, so it does not tell whether a store
// page opened.
bool CommonUtils::rateUs() {
    JavaHelper::call("skipMarket");
    return true;
}

// Only the text and the callback are used. The link is appended without a separator, so the text
// must bring its own space, and the callback reports no outcome: it runs after the delay whether
// or not anything was shared.
void CommonUtils::share(const Vec2&, const std::string& text, const std::string&, const std::function<void()>& callback,
                        bool, bool) {
    JavaHelper::call("appShare", text + shareLink());
    if (!callback) return;
    // Frame time: while the share sheet keeps the game in the background the callback waits.
    auto run = [callback](float) { callback(); };
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        scene->scheduleOnce(run, kShareCallbackDelay, kShareCallbackKey);
    } else {
        // Only the address matters: it gives the scheduler a target when no scene exists, and
        // being static it stays valid after the return.
        static const char noSceneTarget = 0;
        Director::getInstance()->getScheduler()->schedule(run, &noSceneTarget, 0, 0, kShareCallbackDelay, false,
                                                          kShareCallbackKey);
    }
}
