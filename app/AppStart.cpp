#include "app/AppStart.h"

#include <memory>

#include "common/JavaCallbacks.h"
#include "engine/platform/JavaBridge.h"
#include "model/ModelLinks.h"
#include "server/Server.h"
#include "ui/InviteCode.h"

namespace {
std::unique_ptr<AppDelegate>& heldApplication() {
    static std::unique_ptr<AppDelegate> application;
    return application;
}
}  // namespace

AppDelegate* startApplication(AppDelegate::ServerLink server) {
    engine::logDebug("main", "Marivell starts");
    // The phone's activity calls back into the game for videos and logins from the first frame on.
    JavaCallbacks::install();
    installModelLinks();
    // The settings popup shows the player id as the invite code.
    InviteCode::setSource(&Server::getIDCode);
    heldApplication().reset();
    heldApplication() = std::make_unique<AppDelegate>(std::move(server));
    return heldApplication().get();
}

void destroyApplication() { heldApplication().reset(); }
