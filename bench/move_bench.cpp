// Whole moves on the level scene, swap to settled board, headless on the virtual clock: frames of
// 1/60 s through the Director's frame loop, drawing nothing (as the simulator and the headless
// game run); the /drawn variants walk the scene into the null renderer every frame as well.
//
//   LevelSix:    assets/levels/level_6.tmx as it ships (walls, channels, ice, pearls, jellyfish).
//   NineByNine:  a 9 × 9 board of random fish in five colours and nothing else.
//
// Each iteration is one move: the move the hint would show (the move search), made through
// swapBlock with its cell selected, then frames until the scene is no longer busy and the board
// has settled, or the play is decided: a move that wins ends at the win (bonus time follows,
// timed apart, outside the move). A play whose limit is spent, or whose board offers no move, is
// opened afresh with the next seed, outside the timing.
// Counters: moves per second, frames per move and microseconds per frame (the frame loop alone),
// and for the plays won, bonus time's frames and milliseconds per play; all in CPU time, which a
// busy shared machine disturbs less than the wall clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include <time.h>
#include <unistd.h>

#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "level/GameScene.h"
#include "level/LevelSource.h"
#include "level/MoveSearch.h"
#include "level/TargetLayer.h"
#include "model/Role.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;
// Far beyond any move's chains: a move still busy after this many frames is stuck.
constexpr int kMoveFrameBudget = 3600;
constexpr int kStartFrameBudget = 1200;

double threadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// 9 × 9 random fish in five colours, with a limit and a target no benchmark run reaches.
std::string nineByNineLevel() {
    constexpr int kSide = 9;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.2\" orientation=\"orthogonal\" width=\""
        << kSide << "\" height=\"" << kSide << "\" tilewidth=\"80\" tileheight=\"80\">\n <properties>\n"
        << "  <property name=\"Limit\" value=\"500\"/>\n"
        << "  <property name=\"Target\" value=\"FishRed:100000\"/>\n"
        << "  <property name=\"Element\" value=\"FishRed,FishGreen,FishBlue,FishYellow,FishPurple\"/>\n"
        << "  <property name=\"Score\" value=\"1000,2000,3000\"/>\n </properties>\n"
        << " <tileset firstgid=\"1\" name=\"elements\" tilewidth=\"80\" tileheight=\"80\">\n"
        << "  <tile id=\"0\"><properties><property name=\"Type\" value=\"Random\"/></properties></tile>\n"
        << " </tileset>\n <objectgroup name=\"Elements\">\n";
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        out << "  <object id=\"" << cell + 1 << "\" gid=\"1\" x=\"" << (cell % kSide) * 80 << "\" y=\""
            << (kSide - cell / kSide) * 80 << "\" width=\"80\" height=\"80\"/>\n";
    }
    out << " </objectgroup>\n</map>\n";
    return out.str();
}

// The move the hint would show, while the board offers one.
std::optional<std::pair<int, int>> hintMove(const GameScene& scene) {
    if (scene.busy || scene.endState != 0 || scene.playEnd != PlayEnd::None) return std::nullopt;
    const MoveHint hint = MoveSearch::find(scene.boardState(), scene.swapBarriers, scene.exchangeArmed());
    if (!hint.found()) return std::nullopt;
    return std::pair{hint.from, hint.to};
}

bool startPanelShows(const GameScene* scene) {
    for (const Node* child : scene->getChildren())
        if (dynamic_cast<const TargetLayer*>(child)) return true;
    return false;
}

// Not busy, no pass or fall scheduled, and nothing left playing on the board layers: the removal
// of a piece that leaves as the fall starts may outlast the fall that ends the move. (The pieces
// move only through the layers' actions.)
bool settled(const GameScene* scene) {
    if (scene->busy || scene->isScheduled(GameScene::kWaitReadyForClear) || scene->isScheduled(GameScene::kWaitClearing))
        return false;
    for (const Node* layer : {scene->underLayer, scene->pieceLayer, scene->overLayer})
        if (layer && layer->getNumberOfRunningActions() > 0) return false;
    return true;
}

// A Director on the phone frame and design size of the game, the null renderer, stores in a
// private folder, the source tree's assets and English texts: what a level scene needs headless.
class LevelStage {
public:
    LevelStage(std::string levelText, bool draw) : _folder(makeFolder()) {
        Director::reset();
        FileUtils::reset();
        UserDefault::reset();
        Settings settings;
        settings.storageKey = "BenchStoreKey0017";
        settings.serverHost = "server.bench:1";
        Settings::setCurrent(settings);
        FileUtils::getInstance()->setWritablePath(_folder.string() + "/");
        FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
        Device::setLanguageCode("en");
        LocalLanguage::destroyInstance();
        InfoUtils::destroyInstance();
        Role::destroyInstance();
        LevelSource::setLevelTexts([text = std::move(levelText)](int) { return text; });

        Director* director = Director::getInstance();
        GLView* view = GLView::createWithRect("Marivell", Rect(0, 0, 1080, 1920));
        view->setDesignResolutionSize(768, 1366, ResolutionPolicy::FIXED_HEIGHT);
        director->setOpenGLView(view);
        director->setRenderer(draw ? &_renderer : nullptr);
        director->runWithScene(Scene::create());
    }

    ~LevelStage() {
        Director::reset();
        LevelSource::setLevelTexts(nullptr);
        RandomDevice::setSource(nullptr);
        Role::destroyInstance();
        InfoUtils::destroyInstance();
        LocalLanguage::destroyInstance();
        Device::setLanguageCode("");
        UserDefault::reset();
        FileUtils::reset();
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    // A fresh play of the level, its start panel closed; null when refused or never ready.
    GameScene* open(int levelIndex, uint32_t seed) {
        RandomDevice::setSource([seed] { return seed; });
        GameScene* scene = GameScene::create(levelIndex, false, false, false);
        if (!scene) return nullptr;
        Director::getInstance()->replaceScene(scene);
        bool boxTapped = false;
        for (int frame = 0; frame < kStartFrameBudget; ++frame) {
            Director::getInstance()->mainLoop(kFrame);
            // The box of new piece kinds waits for one tap, as a player gives it.
            if (scene->courseLayer && !boxTapped) {
                boxTapped = true;
                EventDispatcher* events = Director::getInstance()->getEventDispatcher();
                events->dispatchTouch(EventTouch::EventCode::BEGAN, 0, Vec2(1, 1));
                events->dispatchTouch(EventTouch::EventCode::ENDED, 0, Vec2(1, 1));
            }
            if (frame > 0 && !startPanelShows(scene) && settled(scene)) return scene;
        }
        return nullptr;
    }

private:
    static fs::path makeFolder() {
        fs::path dir = fs::temp_directory_path() / ("marivell-bench-moves-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }

    fs::path _folder;
    NullRenderer _renderer;
};

// Won, and bonus time not yet over.
bool wonPlaying(const GameScene* scene) { return scene->endState >= 2 && scene->playEnd == PlayEnd::None; }

void playMoves(benchmark::State& state, const std::string& levelText, int levelIndex) {
    LevelStage stage(levelText, state.range(0) != 0);
    uint32_t seed = 7;
    GameScene* scene = nullptr;
    int64_t moves = 0, frames = 0, plays = 0, slidBack = 0, won = 0, bonusFrames = 0;
    double frameMicros = 0, bonusMicros = 0;

    for (auto _ : state) {
        std::optional<std::pair<int, int>> swap;
        if (scene) swap = hintMove(*scene);
        if (!swap) {
            state.PauseTiming();
            for (int attempt = 0; attempt < 20 && !swap; ++attempt) {
                scene = stage.open(levelIndex, seed++);
                if (scene) swap = hintMove(*scene);
            }
            ++plays;
            state.ResumeTiming();
            if (!swap) {
                state.SkipWithError("no play of the level offered a run-making swap");
                break;
            }
        }

        const int movesBefore = scene->movesUsed;
        scene->selectedCell = swap->first;
        scene->swapBlock(swap->first, swap->second);
        int frame = 0;
        const double start = threadCpuMicros();
        for (; frame < kMoveFrameBudget && !settled(scene) && scene->playEnd == PlayEnd::None && !wonPlaying(scene);
             ++frame)
            Director::getInstance()->mainLoop(kFrame);
        frameMicros += threadCpuMicros() - start;
        if (frame == kMoveFrameBudget) {
            state.SkipWithError("a move did not settle within the frame budget");
            break;
        }
        frames += frame;
        ++moves;
        if (scene->movesUsed == movesBefore) ++slidBack;
        if (wonPlaying(scene)) {
            state.PauseTiming();
            const double bonusStart = threadCpuMicros();
            int bonus = 0;
            for (; bonus < kMoveFrameBudget && scene->playEnd == PlayEnd::None; ++bonus)
                Director::getInstance()->mainLoop(kFrame);
            bonusMicros += threadCpuMicros() - bonusStart;
            bonusFrames += bonus;
            ++won;
            state.ResumeTiming();
        }
    }

    if (moves == 0) return;
    state.counters["moves_per_s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["frames_per_move"] = static_cast<double>(frames) / static_cast<double>(moves);
    state.counters["us_per_frame"] = frameMicros / static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["plays"] = static_cast<double>(plays);
    state.counters["slid_back"] = static_cast<double>(slidBack);
    if (won == 0) return;
    state.counters["bonus_frames_per_win"] = static_cast<double>(bonusFrames) / static_cast<double>(won);
    state.counters["bonus_ms_per_win"] = bonusMicros / 1e3 / static_cast<double>(won);
}

void LevelSix(benchmark::State& state) {
    playMoves(state, readText(fs::path(MARIVELL_SOURCE_DIR) / "assets/levels/level_6.tmx"), 5);
}
BENCHMARK(LevelSix)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void NineByNine(benchmark::State& state) { playMoves(state, nineByNineLevel(), 0); }
BENCHMARK(NineByNine)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
