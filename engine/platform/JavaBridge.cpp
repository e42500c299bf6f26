/*
 * Keeps a table of callable functions, keyed by class path, method name and signature, and looks
 * them up by key and kind at each call. The register methods all go through add and the call
 * methods through find, which share one registry behind one mutex. The language code is separate
 * state with its own mutex: an override if one is set, otherwise a value worked out from the
 * environment. Debug lines go straight to standard error.
 */
#include "engine/platform/JavaBridge.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <tuple>
#include <variant>

namespace engine {

namespace {

using MethodKey = std::tuple<std::string, std::string, std::string>;
using Method = std::variant<JavaBridge::VoidMethod, JavaBridge::VoidTextMethod, JavaBridge::TextMethod>;

// The variant in each entry records which of the three kinds of function was registered. The
// signature text is only part of the key and is not checked against that kind.
struct Registry {
    std::mutex mutex;
    std::map<MethodKey, Method> methods;
};

Registry& registry() {
    static Registry r;
    return r;
}

void add(const std::string& classPath, const std::string& method, const std::string& signature, Method fn) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Registering the same three strings again replaces the earlier function, even one of another
    // kind.
    r.methods[{classPath, method, signature}] = std::move(fn);
}

// A copy of the registered function of that kind, or an empty one; the copy is called outside the
// lock so that a method may call or register others.
template <class Fn>
Fn find(const std::string& classPath, const std::string& method, const std::string& signature) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.methods.find({classPath, method, signature});
    if (it == r.methods.end()) return {};
    // A function of another kind under the same key counts as not registered: a VoidMethod asked
    // for as a TextMethod gives an empty function, so callStaticStringMethod returns "".
    if (const Fn* fn = std::get_if<Fn>(&it->second)) return *fn;
    return {};
}

std::mutex languageMutex;
std::string languageOverride;

// The system's language from the locale variables, as the C library looks them up.
std::string systemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An unset or empty variable passes the choice to the next one, but the first with a value
        // decides alone: LC_ALL=C gives "en" even when LANG is de_DE.
        if (!value || !*value) continue;
        std::string code;
        // Reading up to three letters tells a two-letter code from a longer word: "zh_CN.UTF-8"
        // stops at the underscore with "zh", while "POSIX" stops at "pos" and falls back to "en".
        // The casts matter because isalpha and tolower are undefined for negative char values.
        for (const char* p = value; *p && std::isalpha(static_cast<unsigned char>(*p)) && code.size() < 3; ++p)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (code.size() == 2) return code;
        return "en";   // "C", "POSIX" and the like
    }
    return "en";
}

}  // namespace

void JavaBridge::registerStaticVoid(const std::string& classPath, const std::string& method,
                                    const std::string& signature, VoidMethod fn) {
    add(classPath, method, signature, std::move(fn));
}

void JavaBridge::registerStaticVoidText(const std::string& classPath, const std::string& method,
                                        const std::string& signature, VoidTextMethod fn) {
    add(classPath, method, signature, std::move(fn));
}

void JavaBridge::registerStaticText(const std::string& classPath, const std::string& method,
                                    const std::string& signature, TextMethod fn) {
    add(classPath, method, signature, std::move(fn));
}

void JavaBridge::unregisterAll() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.methods.clear();
}

// Looks at the key alone, so true does not promise that a call of a particular kind will find its
// function.
bool JavaBridge::hasStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.methods.count({classPath, method, signature}) > 0;
}

void JavaBridge::callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                      const std::string& signature) {
    if (auto fn = find<VoidMethod>(classPath, method, signature)) fn();
}

void JavaBridge::callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                      const std::string& signature, const std::string& argument) {
    if (auto fn = find<VoidTextMethod>(classPath, method, signature)) fn(argument);
}

std::string JavaBridge::callStaticStringMethod(const std::string& classPath, const std::string& method,
                                               const std::string& signature) {
    if (auto fn = find<TextMethod>(classPath, method, signature)) return fn();
    return "";
}

std::string Device::getLanguageCode() {
    {
        std::lock_guard lock(languageMutex);
        if (!languageOverride.empty()) return languageOverride;
    }
    return systemLanguage();
}

// The code is stored as given, without a check of its length or case, and getLanguageCode returns
// it unchanged.
void Device::setLanguageCode(const std::string& code) {
    std::lock_guard lock(languageMutex);
    languageOverride = code;
}

void logDebug(const std::string& tag, const std::string& text) {
    std::cerr << "D/" << tag << ": " << text << std::endl;
}

}  // namespace engine
