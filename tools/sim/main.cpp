// marivell-sim: plays levels or a training map headless by always taking the hint move (and
// following the lessons shown) and prints each run's end; --csv writes one line per run.
//
//   marivell-sim (--level N | --levels A-B|A,B,... | --training N) [--seed S] [--runs K] [--think T]
//                [--limit N] [--csv FILE] [--assets DIR] [--settings F]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/LevelLoading.h"
#include "app/LoadingScene.h"
#include "common/CommonUtils.h"
#include "common/TrainingMaps.h"
#include "desktop/Options.h"
#include "desktop/Startup.h"
#include "engine/base/Director.h"
#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Settings.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "level/GameScene.h"
#include "level/LevelSource.h"
#include "tools/sim/LevelLimit.h"
#include "tools/sim/LevelSimulator.h"
#include "tools/sim/RunRecord.h"
#include "tools/sim/SimArguments.h"

namespace fs = std::filesystem;

namespace {

// The splash that opens the training map, as the training screen opens it.
engine::Scene* trainingLoading() {
    LoadingScene* loading = engine::createAutoreleased<LoadingScene>();
    if (loading) loading->loader = [loading] { loading->nextScene = GameScene::create(MoveMode); };
    return loading;
}

// One run in a fresh player's folder of its own, thrown away afterwards. `level` is 0 on the
// training map.
std::optional<SimRun> runOnce(const SimArguments& args, int level, uint32_t seed, const std::string& programFolder,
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
    options.level = level;
    options.seed = seed;
    std::optional<SimRun> run;
    if (applyOptions(options, programFolder, error)) {
        // No server: a loopback port where nothing listens, so every request fails at once and
        // nothing the play does waits on one.
        engine::Settings settings = engine::Settings::current();
        settings.serverHost = "127.0.0.1:1";
        settings.shareHost = "127.0.0.1:1";
        engine::Settings::setCurrent(settings);

        if (args.limit > 0) {
            const int limit = args.limit;
            LevelSource::setLevelTexts([limit](int number) {
                const std::string text = CommonUtils::getLevelInfo(number);
                return withLimit(text, limit).value_or(text);
            });
        }
        TrainingMaps::setPickedMap(args.training);
        startGame();
        auto* director = engine::Director::getInstance();
        director->replaceScene(level ? LevelLoading::create(level - 1, false, false, false) : trainingLoading());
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

// The run in a child process of its own: the game keeps its players' stores and models in
// singletons, so a run in this process would start from what the runs before it left there.
std::optional<SimRun> runApart(const SimArguments& args, int level, uint32_t seed, const std::string& programFolder,
                               std::string* error) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        *error = "cannot make a pipe";
        return std::nullopt;
    }
    std::cout.flush();
    const pid_t pid = fork();
    if (pid < 0) {
        *error = "cannot start a run";
        return std::nullopt;
    }
    if (pid == 0) {
        close(pipeEnds[0]);
        std::string failure;
        const std::optional<SimRun> run = runOnce(args, level, seed, programFolder, &failure);
        const std::string answer = run ? run->result + "\n" + runCsvLine(runRecord(level, args.training, seed, *run))
                                       : "error\n" + failure;
        const bool written = write(pipeEnds[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const size_t newline = answer.find('\n');
    const std::string result = answer.substr(0, newline);
    const std::string rest = newline == std::string::npos ? "" : answer.substr(newline + 1);
    if (result == "error") {
        *error = rest;
        return std::nullopt;
    }
    const std::optional<RunRecord> record = parseRunCsvLine(rest);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !record) {
        *error = engine::format("the run of seed %u ended without its result", seed);
        return std::nullopt;
    }
    return SimRun{result,         record->moves,      record->finalScore, record->stars,
                  record->seconds, record->checkScore, record->light};
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto args = parseSimArguments(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!args) {
        std::cerr << "marivell-sim: " << error << "\n" << kSimUsage;
        return 2;
    }
    std::ofstream csv;
    if (!args->csv.empty()) {
        csv.open(args->csv, std::ios::binary | std::ios::trunc);
        if (!csv) {
            std::cerr << "marivell-sim: cannot write " << args->csv << "\n";
            return 2;
        }
        csv << kRunCsvHeader << "\n";
    }
    // Every run's player folder is thrown away after the run: its stores need not wait for the disk.
    engine::setAtomicWritesDurable(false);
    std::error_code ec;
    const std::string programFolder = fs::canonical("/proc/self/exe", ec).parent_path().string();
    const std::vector<int> levels = args->training ? std::vector<int>{0} : args->levels;
    for (const int level : levels) {
        std::vector<SimRun> runs;
        for (int i = 0; i < args->runs; ++i) {
            const uint32_t seed = args->seed + static_cast<uint32_t>(i);
            const std::optional<SimRun> run = runApart(*args, level, seed, programFolder, &error);
            if (!run) {
                std::cerr << "marivell-sim: " << error << "\n";
                return 2;
            }
            std::cout << LevelSimulator::runLine(seed, *run) << std::endl;
            if (csv.is_open()) csv << runCsvLine(runRecord(level, args->training, seed, *run)) << "\n" << std::flush;
            runs.push_back(*run);
        }
        if (levels.size() > 1) std::cout << "level=" << level << " ";
        std::cout << LevelSimulator::summaryLine(runs) << std::endl;
    }
    if (csv.is_open() && !csv) {
        std::cerr << "marivell-sim: cannot write " << args->csv << "\n";
        return 2;
    }
    return 0;
}
