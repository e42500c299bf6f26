/*
 * Sets up engine-wide state in the order its steps depend on, then hands the director a first
 * scene. The frame's width picks the picture folder and texture scale, and the search paths and
 * texture settings are in place before the shared sheet is loaded. Server calls go through the
 * functions stored in _server, both in the launch and in the moves to the background and back. The
 * return to the foreground starts frames and sound again and repeats the handshake, since the move
 * to the background disconnected.
 */
#include "app/AppDelegate.h"

#include <string>
#include <vector>

#include "app/LoadingScene.h"
#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/MenuScene.h"
#include "screens/LoginScene.h"
#include "server/Server.h"

using namespace engine;

namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr float kHighResolutionScale = 2;

// Asks for the notification reminder once the game has been installed for a while.
void rememberInstallTime() {
    if (CommonUtils::appInstalledRegist()) CommonUtils::scheduleLocalNotification();
}

}  // namespace

AppDelegate::ServerLink AppDelegate::defaultServerLink() {
    return {Server::serverHandshake, Server::serverDisconnect, Server::isPassportChose};
}

AppDelegate::AppDelegate(ServerLink server) : _server(std::move(server)) {}

AppDelegate::~AppDelegate() {
    AudioEngine::end();
    InfoUtils::getInstance()->flushDigests();
}

void AppDelegate::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // The design size depends on the shape of the view's frame, so the view comes first.
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("Marivell"));
    GLView* view = director->getOpenGLView();
    const Size design = CommonUtils::designSize();

    director->setAnimationInterval(kFrameInterval);

    std::vector<std::string> searchPaths = {"sound", "data"};
    // Exactly one picture folder is searched. With a design 768 wide, a 1080 frame takes fhd,
    // while a 640 frame takes hd, as does a frame of exactly 768. The scale of 2 makes a 200-pixel
    // fhd picture measure 100 design units, so positions need no change between the folders.
    if (view->getFrameSize().width > design.width) {
        searchPaths.push_back("fhd");
        director->setContentScaleFactor(kHighResolutionScale);
    } else {
        searchPaths.push_back("hd");
    }
    FileUtils::getInstance()->setSearchPaths(searchPaths);

    // FIXED_HEIGHT keeps the design height and lets the width follow the frame's shape, so the
    // width in use can differ from design.width.
    view->setDesignResolutionSize(design.width, design.height, ResolutionPolicy::FIXED_HEIGHT);

    AudioEngine::setEffectsEnable(CommonUtils::getSoundAvailable());
    AudioEngine::setBackgroundMusicEnable(CommonUtils::getMusicAvailable());
    AudioEngine::preloadEffect("click");
    AudioEngine::preloadEffect("getprops");

    // Both settings are global and apply while a PVR image is decoded, so they must be set before
    // the sheet below is loaded.
    TextureOptions::setPVRImagesHavePremultipliedAlpha(true);
    const auto& key = Settings::current().textureKey;
    TextureOptions::setPvrEncryptionKey(key[0], key[1], key[2], key[3]);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("texture.plist");

    _server.handshake();
    rememberInstallTime();

    Scene* scene = firstScene();
    if (scene) director->runWithScene(scene);
    else logDebug("main", "the first scene could not be built");
    return true;
}

Scene* AppDelegate::firstScene() const {
    if (!_server.isPassportChose()) return createAutoreleased<LoginScene>();
    LoadingScene* loading = createAutoreleased<LoadingScene>();
    if (!loading) return nullptr;
    // The loader is stored inside the scene it captures, so a plain pointer is enough; a counted
    // one would form a cycle and keep the scene alive. nextScene holds a reference, which keeps
    // the autoreleased map from being freed.
    loading->loader = [loading] { loading->nextScene = createAutoreleased<MenuScene>(); };
    return loading;
}

void AppDelegate::applicationDidEnterBackground() {
    Director* director = Director::getInstance();
    director->stopAnimation();
    AudioEngine::pauseBackgroundMusic();
    AudioEngine::pauseAllEffects();
    director->getEventDispatcher()->dispatchCustomEvent(kEnterBackgroundEvent);
    // After the models' own saves at this event: the game may be killed in the background.
    InfoUtils::getInstance()->flushDigests();
    _server.disconnect();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    AudioEngine::resumeBackgroundMusic();
    AudioEngine::resumeAllEffects();
    _server.handshake();
    rememberInstallTime();
}
