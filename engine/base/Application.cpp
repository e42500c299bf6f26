/*
 * Tracks the current application in a global pointer. A destructor clears it only if it still
 * points to that object, so destroying an older application leaves a newer one current.
 */
#include "engine/base/Application.h"

namespace engine {

namespace {
Application* g_current = nullptr;
}

Application::Application() { g_current = this; }

Application::~Application() {
    if (g_current == this) g_current = nullptr;
}

Application* Application::getInstance() { return g_current; }

}  // namespace engine
