#pragma once
// Registers stand-in static methods of one Java class that record their calls; text methods answer
// what the test told them. Everything registered is removed when the object goes.
#include <string>
#include <vector>

namespace testing_support {

class RecordingBridge {
public:
    static constexpr const char* VOID_SIGNATURE = "()V";
    static constexpr const char* TEXT_ARGUMENT_SIGNATURE = "(Ljava/lang/String;)V";
    static constexpr const char* TEXT_RESULT_SIGNATURE = "()Ljava/lang/String;";

    struct Call {
        std::string method;
        std::string argument;   // "" for calls without one
        bool operator==(const Call&) const = default;
    };

    explicit RecordingBridge(std::string classPath);
    ~RecordingBridge();
    RecordingBridge(const RecordingBridge&) = delete;
    RecordingBridge& operator=(const RecordingBridge&) = delete;

    // "()V" methods that only record.
    void recordVoid(const std::vector<std::string>& methods);
    // "(Ljava/lang/String;)V" methods that record their argument.
    void recordText(const std::vector<std::string>& methods);
    // A "()Ljava/lang/String;" method that records and answers `answer`.
    void answer(const std::string& method, const std::string& answer);

    const std::vector<Call>& calls() const { return _calls; }
    std::vector<std::string> methodsCalled() const;
    void clear() { _calls.clear(); }

private:
    std::string _classPath;
    std::vector<Call> _calls;
};

}  // namespace testing_support
