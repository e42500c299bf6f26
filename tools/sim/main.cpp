// marivell-sim: plays a level headless by always taking the hint move and prints each run's end.
//
//   marivell-sim --level N [--seed S] [--runs K] [--think T] [--assets DIR] [--settings F]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/LevelLoading.h"
#include "app/LoadingScene.h"
#include "desktop/Options.h"
#include "desktop/Startup.h"
#include "engine/base/Director.h"
#include "engine/io/Settings.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "level/GameScene.h"
#include "tools/sim/LevelSimulator.h"

namespace fs = std::filesystem;

namespace {

struct SimArguments {
    int level = 0;
    uint32_t seed = 1;
    int runs = 1;
    float think = 2.5f;
    std::string assets;
    std::string settings;
};

constexpr const char* kUsage =
    "usage: marivell-sim --level N [--seed S] [--runs K] [--think T] [--assets DIR] [--settings F]\n";

std::optional<long> number(const std::string& text, long low, long high) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<SimArguments> parse(const std::vector<std::string>& args, std::string* error) {
    SimArguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) {
            *error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        std::optional<long> n;
        if (name == "--level" && (n = number(value, 1, 800))) parsed.level = static_cast<int>(*n);
        else if (name == "--seed" && (n = number(value, 0, 4294967295L))) parsed.seed = static_cast<uint32_t>(*n);
        else if (name == "--runs" && (n = number(value, 1, 100000))) parsed.runs = static_cast<int>(*n);
        else if (name == "--think") {
            char* end = nullptr;
            parsed.think = std::strtof(value.c_str(), &end);
            if (value.empty() || *end != '\0' || !(parsed.think >= 0 && parsed.think <= 600)) {
                *error = "--think takes seconds from 0 to 600";
                return std::nullopt;
            }
        } else if (name == "--assets") parsed.assets = value;
        else if (name == "--settings") parsed.settings = value;
        else {
            *error = "unknown or bad argument " + name + " " + value;
            return std::nullopt;
        }
    }
    if (parsed.level == 0) {
        *error = "--level is required";
        return std::nullopt;
    }
    return parsed;
}

// One run in a fresh player's folder of its own, thrown away afterwards.
std::optional<SimRun> runOnce(const SimArguments& args, uint32_t seed, const std::string& programFolder,
                              std::string* error) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "marivell-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        *error = "cannot make a data folder under " + fs::temp_directory_path(ec).string();
        return std::nullopt;
    }
    DesktopOptions options;
    options.headless = true;
    options.assets = args.assets;
    options.settings = args.settings;
    options.data = pattern;
    options.level = args.level;
    options.seed = seed;
    std::optional<SimRun> run;
    if (applyOptions(options, programFolder, error)) {
        // No server: a loopback port where nothing listens, so every request fails at once and
        // nothing the play does waits on one.
        engine::Settings settings = engine::Settings::current();
        settings.serverHost = "127.0.0.1:1";
        settings.shareHost = "127.0.0.1:1";
        engine::Settings::setCurrent(settings);

        startGame();
        auto* director = engine::Director::getInstance();
        director->replaceScene(LevelLoading::create(args.level - 1, false, false, false));
        SimOptions simOptions;
        simOptions.thinkSeconds = args.think;
        LevelSimulator simulator([director] { return dynamic_cast<GameScene*>(director->getRunningScene()); },
                                 [director](float dt) { director->mainLoop(dt); }, simOptions);
        run = simulator.play();
        engine::HttpClient::getInstance()->cancelAll();
        engine::Downloader::getInstance()->cancelAll();
        engine::Director::reset();
        stopGame();
    }
    fs::remove_all(pattern, ec);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto args = parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!args) {
        std::cerr << "marivell-sim: " << error << "\n" << kUsage;
        return 2;
    }
    std::error_code ec;
    const std::string programFolder = fs::canonical("/proc/self/exe", ec).parent_path().string();
    std::vector<SimRun> runs;
    for (int i = 0; i < args->runs; ++i) {
        const uint32_t seed = args->seed + static_cast<uint32_t>(i);
        const std::optional<SimRun> run = runOnce(*args, seed, programFolder, &error);
        if (!run) {
            std::cerr << "marivell-sim: " << error << "\n";
            return 2;
        }
        std::cout << LevelSimulator::runLine(seed, *run) << std::endl;
        runs.push_back(*run);
    }
    std::cout << LevelSimulator::summaryLine(runs) << std::endl;
    return 0;
}
