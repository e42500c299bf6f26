/*
 * Decides whether a level document can be built into a scene, by giving it to GameScene::create
 * and looking for a non-null result. open() first points the engine's process-wide singletons, the
 * settings and the random source at a temporary setup; accepts() then replaces the level texts
 * with the document under test and may be called any number of times. The destructor undoes the
 * text and random sources and resets the singletons. Because this state is global, only one
 * instance should be alive at a time.
 */
#include "tools/levels/check/LevelSceneLoadCheck.h"

#include <cstdlib>

#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "engine/base/GLView.h"
#include "engine/core/Ref.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Scene.h"
#include "level/scene/GameScene.h"
#include "level/file/LevelSource.h"
#include "tools/levels/RepositoryPaths.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrameWidth = 1080, kFrameHeight = 1920;
constexpr float kDesignWidth = 768, kDesignHeight = 1366;
constexpr uint32_t kSeed = 1;

}  // namespace

std::unique_ptr<LevelSceneLoadCheck> LevelSceneLoadCheck::open(const std::string& assetsDir, std::string* error) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "marivell-levels-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so from here on pattern holds the real folder
    // name.
    if (!mkdtemp(pattern.data())) {
        *error = "cannot make a data folder under " + fs::temp_directory_path(ec).string();
        return nullptr;
    }
    std::unique_ptr<LevelSceneLoadCheck> check(new LevelSceneLoadCheck());
    check->dataDir_ = pattern;

    // The resets come first, so that the paths and the view below are set on the instances the
    // checks will use.
    engine::Director::reset();
    engine::FileUtils::reset();
    engine::UserDefault::reset();
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(assetsDir);
    files->setWritablePath(pattern + "/");
    // The sources hold no pictures: the scene finds the built ones, as the game does in its asset folder.
    if (fs::is_directory(builtPicturesDir(), ec)) files->addSearchPath(builtPicturesDir());
    // The stores under a key of their own: nothing here is ever read by the game.
    engine::Settings settings;
    settings.storageKey = "LevelCheckKey-0017";
    settings.serverHost = "127.0.0.1:1";
    engine::Settings::setCurrent(settings);
    engine::Device::setLanguageCode("en");

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::createWithRect("Marivell", engine::Rect(0, 0, kFrameWidth, kFrameHeight));
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    // The director gets a pointer to a member of the check. The destructor body resets the
    // director before renderer_ is destroyed, and that order has to stay.
    director->setRenderer(&check->renderer_);
    director->runWithScene(engine::Scene::create());
    RandomDevice::setSource([] { return kSeed; });
    return check;
}

// The folder is removed last, after the stores that were pointed at it are reset. The error_code
// overload keeps a failed removal from throwing out of the destructor.
LevelSceneLoadCheck::~LevelSceneLoadCheck() {
    LevelSource::setLevelTexts(nullptr);
    LevelSource::setTrainingTexts(nullptr);
    RandomDevice::setSource(nullptr);
    engine::Director::reset();
    engine::UserDefault::reset();
    engine::FileUtils::reset();
    std::error_code ignored;
    fs::remove_all(dataDir_, ignored);
}

bool LevelSceneLoadCheck::accepts(const std::string& text, int number, bool training) {
    // Both sources answer with this text whatever number or type is asked for, so the scene cannot
    // pick up another document.
    LevelSource::setLevelTexts([&text](int) { return text; });
    LevelSource::setTrainingTexts([&text](TrainingType) { return text; });
    // Level numbers count from 1 and the scene takes an index from 0, so level 12 is created as
    // 11. The training branch does not use the number.
    GameScene* scene = training ? GameScene::create(MoveMode) : GameScene::create(number - 1, false, false, false);
    const bool accepted = scene != nullptr;
    // The scene was only built to be looked at; let it go before the next one.
    engine::AutoreleasePool::getInstance().drain();
    return accepted;
}
