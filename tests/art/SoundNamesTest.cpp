// Every sound name the code can hand to the audio service is in the one list the sound tool makes
// sounds for. The names are found in the sources where they are written: the literal of a
// playEffect call and the tables that feed the calls (prop, clear and praise sounds, the level's
// preload list); the numbered names come from the code that builds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "common/SoundNames.h"
#include "level/rules/RunRules.h"

namespace {

namespace fs = std::filesystem;

struct Found {
    std::set<std::string> effects, music;
};

std::string textOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void matchAll(const std::string& text, const std::regex& pattern, std::set<std::string>* out) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        out->insert((*it)[1].str());
}

Found namesInSources() {
    static const std::regex effectPatterns[] = {
        std::regex(R"re(playEffect(?:OneByOne)?\(\s*"([^"]+)")re"),   // AudioEngine::playEffect("swap", …)
        std::regex(R"re(Sound\{"([^"]+)"\})re"),                     // mark::Sound{"clear_hv"}
        std::regex(R"re(\.?sound = "([^"]+)")re"),                   // {.sound = "breakice_1"}
        std::regex(R"re(StartProp\{"[^"]*", "[^"]*", "([^"]+)"\})re"),
        std::regex(R"re(burst\(k\w+, "([^"]+)"\))re"),                // the boss hit's bursts
        std::regex(R"re(\{"(v_[a-z]+)", "word-)re"),                   // the praise words
        std::regex(R"re(kSkillEnd = "([^"]+)")re"),
    };
    static const std::regex musicPattern(R"re(kMusic = "([^"]+)")re");
    static const std::regex preloadList(R"re(kEffects\[\] = \{([^}]*)\})re");
    static const std::regex literal(R"re("([^"]+)")re");
    Found found;
    for (const char* folder : {"app", "common", "ui", "model", "level", "map", "screens", "server"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(MARIVELL_SOURCE_DIR) / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            if (entry.path().filename() == "SoundNames.cpp") continue;
            const std::string text = textOf(entry.path());
            for (const std::regex& pattern : effectPatterns) matchAll(text, pattern, &found.effects);
            matchAll(text, musicPattern, &found.music);
            std::set<std::string> lists;
            matchAll(text, preloadList, &lists);
            for (const std::string& list : lists) matchAll(list, literal, &found.effects);
        }
    }
    for (int combo = 0; combo < 16; ++combo) found.effects.insert(RunRules::comboSound(combo));
    for (int star = 1; star <= 3; ++star) found.effects.insert("star_" + std::to_string(star));   // the win's stars
    return found;
}

TEST(SoundNamesTest, EveryNameTheCodePlaysIsListed) {
    const Found found = namesInSources();
    // The patterns must keep finding the calls: a rename that hid them all would pass silently.
    for (const char* known : {"swap", "clear_hv", "breakice_1", "sp_torch", "bosshit", "v_good", "bossskillend"})
        EXPECT_TRUE(found.effects.count(known)) << known << " is no longer found in the sources";
    EXPECT_TRUE(found.music.count("bgm_game"));
    for (const std::string& name : found.effects) EXPECT_TRUE(sound_names::isEffect(name)) << name;
    for (const std::string& name : found.music) EXPECT_TRUE(sound_names::isMusic(name)) << name;
}

TEST(SoundNamesTest, TheListsHoldNoNameTwice) {
    for (const auto& list : {sound_names::effects(), sound_names::music()}) {
        const std::set<std::string_view> unique(list.begin(), list.end());
        EXPECT_EQ(unique.size(), list.size());
    }
}

}  // namespace
