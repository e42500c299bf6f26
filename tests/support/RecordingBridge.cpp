/*
 * Stands in for the static methods of one Java class and writes each call to a single list, in
 * call order. Methods are registered by name and signature, so a name answers only for the
 * signature it was registered with. The handlers append to this object's list, which ties their
 * life to it.
 */
#include "tests/support/RecordingBridge.h"

#include "engine/platform/JavaBridge.h"

namespace testing_support {

using engine::JavaBridge;

RecordingBridge::RecordingBridge(std::string classPath) : _classPath(std::move(classPath)) {}

RecordingBridge::~RecordingBridge() {
    // The handlers capture this, so they must be gone before the call list is destroyed.
    JavaBridge::unregisterAll();
}

void RecordingBridge::recordVoid(const std::vector<std::string>& methods) {
    for (const auto& method : methods)
        JavaBridge::registerStaticVoid(_classPath, method, VOID_SIGNATURE, [this, method] {
            _calls.push_back({method, ""});
        });
}

void RecordingBridge::recordText(const std::vector<std::string>& methods) {
    for (const auto& method : methods)
        JavaBridge::registerStaticVoidText(_classPath, method, TEXT_ARGUMENT_SIGNATURE,
                                           [this, method](const std::string& text) {
                                               _calls.push_back({method, text});
                                           });
}

void RecordingBridge::answer(const std::string& method, const std::string& answer) {
    // The reply is copied into the handler and stays the same on each call.
    JavaBridge::registerStaticText(_classPath, method, TEXT_RESULT_SIGNATURE, [this, method, answer] {
        _calls.push_back({method, ""});
        return answer;
    });
}

std::vector<std::string> RecordingBridge::methodsCalled() const {
    std::vector<std::string> methods;
    for (const auto& call : _calls) methods.push_back(call.method);
    return methods;
}

}  // namespace testing_support
