/*
 * Keeps the effect and music names in two compile-time tables and answers whether a name is in one
 * of them. The spans handed out point at static arrays, so a caller may hold them for the whole
 * run.
 */
#include "common/SoundNames.h"

#include <algorithm>

namespace sound_names {

namespace {

// The sound tool reads the names between the braces of these two lists.
constexpr std::string_view kEffects[] = {
    "blackpearl", "bonus_fly", "bonus_score", "bossdead", "bosshit", "bosshitfly", "bossskill", "bossskillend",
    "breakegg_1", "breakegg_2", "breakice_1", "breakice_2", "cheer", "clear_bomb", "clear_hv", "clear_magic",
    "click", "combo_0", "combo_1", "combo_2", "combo_3", "combo_4", "combo_5", "combo_6", "combo_7", "coralnew",
    "create_bomb", "create_hv", "create_magic", "dolphin", "eleemove", "fail", "fire", "full", "gamestart",
    "getprops", "getstar", "grassclear", "highscore", "jellyfishcreate", "jellyfishmove", "lottery", "nostep",
    "p_anchor", "p_magic", "p_net", "p_shuffle", "pop", "relife", "rolesick", "seagrassoff", "seagrasson",
    "sharkmove", "shellopen", "snailmove", "sp_addstep", "sp_defibrillator", "sp_depressant", "sp_double",
    "sp_hammer", "sp_incubator", "sp_psychedelic", "sp_shovel", "sp_somnifacient", "sp_sonar", "sp_spongia",
    "sp_sucker", "sp_torch", "sp_weeder", "star_1", "star_2", "star_3", "stepless", "swap", "tips", "unswap",
    "v_amazing", "v_bonustime", "v_excellent", "v_good", "v_great", "v_unbelievable", "venomclear", "venommove",
    "win",
};

// No name stands in both lists, so a music name answers false to isEffect and an effect name false
// to isMusic.
constexpr std::string_view kMusic[] = {
    "bgm_game", "bgm_menu",
};

// Compares whole names, case included: "star_1" is found, "star" and "Star_1" are not. The search
// is linear, so the lists need no sorting.
bool listed(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The span takes its length from the array, so adding a name needs no count changed here.
std::span<const std::string_view> effects() { return kEffects; }
std::span<const std::string_view> music() { return kMusic; }
bool isEffect(std::string_view name) { return listed(kEffects, name); }
bool isMusic(std::string_view name) { return listed(kMusic, name); }

}  // namespace sound_names
