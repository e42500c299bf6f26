#pragma once
// The stand-in for the phone's Java bridge: static methods registered by (class path, method name,
// signature). The desktop program registers the helper class's methods; tests register their own.
// A call to a method that is not registered is skipped (a text result counts as "").
#include <functional>
#include <string>

namespace engine {

class JavaBridge {
public:
    using VoidMethod = std::function<void()>;
    using VoidTextMethod = std::function<void(const std::string&)>;
    using TextMethod = std::function<std::string()>;

    static void registerStaticVoid(const std::string& classPath, const std::string& method,
                                   const std::string& signature, VoidMethod fn);
    static void registerStaticVoidText(const std::string& classPath, const std::string& method,
                                       const std::string& signature, VoidTextMethod fn);
    static void registerStaticText(const std::string& classPath, const std::string& method,
                                   const std::string& signature, TextMethod fn);
    static void unregisterAll();

    static bool hasStaticMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature);
    // "()V"
    static void callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature);
    // "(Ljava/lang/String;)V"
    static void callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, const std::string& argument);
    // "()Ljava/lang/String;"
    static std::string callStaticStringMethod(const std::string& classPath, const std::string& method,
                                              const std::string& signature);
};

// The device's language as a two-letter code ("en", "zh", …); settable for tests and --language.
class Device {
public:
    static std::string getLanguageCode();
    static void setLanguageCode(const std::string& code);   // "" restores the system's
};

// The one debug log line the game writes at start goes here (standard error on the desktop).
void logDebug(const std::string& tag, const std::string& text);

}  // namespace engine
