#pragma once
// The level scene's own load check, run headless for the content check: a director with the null
// renderer on a phone frame, the repository's assets, and a data folder of its own that is thrown
// away afterwards (the scene stores the kinds it shows). A document passes when GameScene::create
// accepts it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

class LevelSceneLoadCheck {
public:
    // Nothing when no data folder can be made.
    static std::unique_ptr<LevelSceneLoadCheck> open(const std::string& assetsDir, std::string* error);
    ~LevelSceneLoadCheck();
    LevelSceneLoadCheck(const LevelSceneLoadCheck&) = delete;
    LevelSceneLoadCheck& operator=(const LevelSceneLoadCheck&) = delete;

    // Level number N, or training map N when `training`.
    bool accepts(const std::string& text, int number, bool training);

private:
    LevelSceneLoadCheck() = default;
    std::filesystem::path dataDir_;
    engine::NullRenderer renderer_;
};
