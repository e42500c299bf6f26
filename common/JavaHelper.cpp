/*
 * Forwards each call to the Java bridge under one class path, with the signature chosen by the
 * call's shape: nothing in or out, one text in, or one text out.
 */
#include "common/JavaHelper.h"

#include "engine/platform/JavaBridge.h"

using engine::JavaBridge;

void JavaHelper::call(const char* method) { JavaBridge::callStaticVoidMethod(kClassPath, method, kVoidSignature); }

void JavaHelper::call(const char* method, const std::string& argument) {
    JavaBridge::callStaticVoidMethod(kClassPath, method, kTakesTextSignature, argument);
}

std::string JavaHelper::text(const char* method) {
    return JavaBridge::callStaticStringMethod(kClassPath, method, kTextSignature);
}

// Asks about the form without arguments that returns a text, the one `text` calls.
bool JavaHelper::hasTextMethod(const char* method) {
    return JavaBridge::hasStaticMethod(kClassPath, method, kTextSignature);
}
