// The map headless: building the whole chart (854 slots over one 16-slot section repeated, with the
// background and the buttons over it), and one background recycling after a jump from the bottom of
// the chart to its top.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/CommonUtils.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/render/Renderer.h"
#include "map/MenuScene.h"

using namespace engine;

namespace {

// The source map file enciphered where the game looks for it, under the shipped storage key.
void installMap() {
    std::string error;
    if (auto settings = Settings::load(std::string(MARIVELL_SOURCE_DIR) + "/assets/settings.json", &error))
        Settings::setCurrent(*settings);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "marivell-map-bench";
    std::filesystem::create_directories(folder);
    std::ifstream in(std::string(MARIVELL_SOURCE_DIR) + "/assets/map/levels.tmx", std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bytes.resize((bytes.size() + 15) / 16 * 16, 0);
    CommonUtils::encrypt(bytes.data(), int(bytes.size()));
    std::ofstream((folder / MenuScene::kMapFile).string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    FileUtils::getInstance()->setSearchPaths({folder.string(), std::string(MARIVELL_SOURCE_DIR) + "/assets"});
}

struct Headless {
    Headless() {
        Director::reset();
        Director::getInstance()->setRenderer(&renderer);
        Director::getInstance()->runWithScene(Scene::create());
        installMap();
    }
    ~Headless() { Director::reset(); }
    NullRenderer renderer;
};

void BM_MapInit(benchmark::State& state) {
    Headless headless;
    for (auto _ : state) {
        auto* map = new MenuScene();
        benchmark::DoNotOptimize(map->init());
        state.counters["slots"] = double(map->levelY.size());
        map->release();
    }
}
BENCHMARK(BM_MapInit)->Unit(benchmark::kMillisecond);

void BM_ScrollToTop(benchmark::State& state) {
    Headless headless;
    auto* map = new MenuScene();
    map->init();
    for (auto _ : state) {
        state.PauseTiming();
        map->mapScrollTo(0, false);
        map->scrollViewDidScroll(map->mapView);
        map->mapScrollTo(int(map->levelY.size()) - 1, false);
        state.ResumeTiming();
        map->scrollViewDidScroll(map->mapView);
    }
    map->release();
}
BENCHMARK(BM_ScrollToTop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
