#pragma once
// Calls into the app's Java helper class through the platform's Java bridge. A method the platform
// does not have is skipped: a void call does nothing and a text call answers "".
#include <string>

class JavaHelper {
public:
    static constexpr const char* kClassPath = "com/marivell/game/QVUtils";
    static constexpr const char* kVoidSignature = "()V";
    static constexpr const char* kTextSignature = "()Ljava/lang/String;";
    static constexpr const char* kTakesTextSignature = "(Ljava/lang/String;)V";

    static void call(const char* method);
    static void call(const char* method, const std::string& argument);
    static std::string text(const char* method);
    static bool hasTextMethod(const char* method);
};
