// What a play loads before it starts and what the map releases again.
#include "common/AudioEngine.h"
#include "engine/core/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "level/rules/Boss.h"
#include "level/scene/GameScene.h"

using namespace engine;

namespace {

constexpr const char* kMusic = "bgm_game";
constexpr const char* kLowerBackground = "game-bg.jpg";
// Both loading and release walk this list, the first front to back, the second back to front, so a
// sheet added here is covered at both ends.
constexpr const char* kGameSheets[] = {"texturegame.plist", "texturegameext.plist"};
// Counts texturerole0.plist to texturerole5.plist. loadResources does not add these sheets, yet
// clearCache releases them with the rest.
constexpr int kRoleSheets = 6;

constexpr const char* kEffects[] = {
    "combo_0", "combo_1", "combo_2", "combo_3", "combo_4", "combo_5", "combo_6", "combo_7",
    "sp_addstep", "sp_double", "sp_defibrillator", "sp_sonar", "sp_depressant", "sp_torch", "sp_hammer",
    "sp_incubator", "sp_shovel", "sp_somnifacient", "sp_spongia", "sp_psychedelic", "sp_sucker", "sp_weeder",
    "p_magic", "p_anchor", "p_net", "p_shuffle", "gamestart", "full", "swap", "unswap", "seagrasson",
    "seagrassoff", "breakice_1", "breakice_2", "breakegg_1", "breakegg_2", "create_magic", "create_hv",
    "create_bomb", "clear_magic", "clear_hv", "clear_bomb", "v_bonustime", "v_good", "v_great", "v_excellent",
    "v_amazing", "v_unbelievable", "tips", "getstar", "stepless", "nostep", "fail", "relife", "rolesick", "win",
    "star_1", "star_2", "star_3", "highscore", "cheer", "dolphin", "fire", "bonus_score", "bonus_fly",
    "shellopen", "venommove", "venomclear", "jellyfishmove", "jellyfishcreate", "blackpearl", "sharkmove",
    "snailmove", "grassclear", "coralnew", "eleemove", "bosshit", "bosshitfly", "bossdead", "bossskill",
    "bossskillend",
};

std::string backgroundFile(int number) { return format("game-bg%d-bg.jpg", number); }

}  // namespace

// The two formulas meet without a gap: index 780 gives 780 / 15 = 52, 789 still gives 9 / 10 + 52
// = 52, and 790 gives 53. Changing either section length means changing the 52 as well.
int GameScene::backgroundNumber(int levelIndex) {
    // Sections hold 15 levels up to index 780 and 10 beyond it.
    const int section = levelIndex <= 780 ? levelIndex / 15 : (levelIndex - 780) / 10 + 52;
    // Wraps round once the backgrounds run out; the + 1 is there because the picture files are
    // numbered from 1, as clearCache also assumes.
    return section % kBackgroundCount + 1;
}

std::string GameScene::getTopBGSpriteFile() const { return backgroundFile(backgroundNumber(levelIndex)); }

// Loads just the one upper background that levelIndex selects, so levelIndex must be set before
// this runs.
void GameScene::loadResources() {
    TextureCache::getInstance()->addImage(kLowerBackground);
    TextureCache::getInstance()->addImage(getTopBGSpriteFile());
    for (const char* sheet : kGameSheets) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    AudioEngine::preloadBackgroundMusic(kMusic);
    for (const char* effect : kEffects) AudioEngine::preloadEffect(effect);
}

// Drops all numbered backgrounds instead of asking for the current one, so the result does not
// depend on levelIndex still being the value used for loading. The music is not unloaded here.
void GameScene::clearCache() {
    auto* frames = SpriteFrameCache::getInstance();
    for (int role = 0; role < kRoleSheets; ++role) frames->removeSpriteFramesFromFile(format("texturerole%d.plist", role));
    for (auto it = std::rbegin(kGameSheets); it != std::rend(kGameSheets); ++it) frames->removeSpriteFramesFromFile(*it);
    auto* textures = TextureCache::getInstance();
    for (int number = 1; number <= kBackgroundCount; ++number) textures->removeTextureForKey(backgroundFile(number));
    textures->removeTextureForKey(kLowerBackground);
    for (const char* effect : kEffects) AudioEngine::unloadEffect(effect);
}

void GameScene::playMusic() { AudioEngine::playBackgroundMusic(kMusic, 1.0f); }

// A boss kind with an empty name has no sheet to release. The sheet name is built from bossInfo,
// which must therefore still describe the boss of this play.
void GameScene::releaseBossSheet() const {
    const std::string kind = Boss::kindName(bossInfo.bossKind);
    if (!kind.empty()) SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("textureboss-" + kind + ".plist");
}
