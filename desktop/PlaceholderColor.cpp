#include "desktop/PlaceholderColor.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// Lower-case words of a name: "fish-sick-r_remove2.png" gives fish, sick, r, remove, png; camel case
// splits too ("FishRed" gives fish, red).
std::vector<std::string> wordsOf(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (char ch : name) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (!std::isalpha(c)) {
            flush();
            continue;
        }
        if (std::isupper(c) && !word.empty()) flush();
        word += static_cast<char>(std::tolower(c));
    }
    flush();
    return words;
}

const std::map<std::string, engine::Color3B>& fishColors() {
    static const std::map<std::string, engine::Color3B> colors = {
        {"red", {230, 60, 50}},     {"green", {70, 190, 80}},   {"blue", {50, 110, 230}},
        {"yellow", {245, 210, 50}}, {"purple", {160, 80, 200}}, {"white", {240, 240, 240}},
    };
    return colors;
}

// The colour letters of the fish animations.
const std::map<std::string, std::string>& colorLetters() {
    static const std::map<std::string, std::string> letters = {
        {"r", "red"}, {"g", "green"}, {"b", "blue"}, {"y", "yellow"}, {"p", "purple"}, {"w", "white"},
    };
    return letters;
}

// The marks drawn over a fish ("fish-mark-sad.png") stand out from every fish colour: dark by
// default, in a colour of their own for the fish states.
const std::map<std::string, engine::Color3B>& markColors() {
    static const std::map<std::string, engine::Color3B> colors = {
        {"sad", {120, 70, 30}},
        {"colourful", {255, 110, 210}},
        {"frozen", {170, 235, 255}},
        {"paralysis", {10, 10, 10}},
    };
    return colors;
}

constexpr engine::Color3B kMarkColor{35, 35, 50};
constexpr engine::Color3B kColourless{150, 150, 150};   // the colour bomb belongs to no colour

engine::Color3B fromHue(float hue) {
    // A saturated, mid-light colour: easy to see on the dark sea and on white.
    float h = hue * 6;
    float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
        case 0: r = 1, g = x; break;
        case 1: r = x, g = 1; break;
        case 2: g = 1, b = x; break;
        case 3: g = x, b = 1; break;
        case 4: r = x, b = 1; break;
        default: r = 1, b = x; break;
    }
    auto channel = [](float v) { return static_cast<uint8_t>(60 + v * 160); };
    return {channel(r), channel(g), channel(b)};
}

}  // namespace

engine::Color3B placeholderColor(const std::string& name) {
    const auto words = wordsOf(name);
    // Colour letters count in the fish pictures: "fish-r-body.png", "game-fish-r-sick.png".
    const bool fish = !words.empty() && (words[0] == "fish" || (words.size() > 1 && words[0] == "game" &&
                                                                 words[1] == "fish"));
    if (fish) {
        for (const auto& word : words) {
            if (word != "mark") continue;
            for (const auto& state : words)
                if (auto it = markColors().find(state); it != markColors().end()) return it->second;
            return kMarkColor;
        }
        for (const auto& word : words)
            if (word == "starfish") return kColourless;
    }
    for (const auto& word : words) {
        if (auto it = fishColors().find(word); it != fishColors().end()) return it->second;
        if (fish)
            if (auto letter = colorLetters().find(word); letter != colorLetters().end())
                return fishColors().at(letter->second);
    }
    uint32_t hash = 2166136261u;   // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return fromHue(static_cast<float>(hash % 360) / 360.0f);
}
