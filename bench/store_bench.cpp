// Store writes and level reads: the two disk paths the game takes while a screen is showing.
//
//   StoreWrite:     one InfoUtils::setStringForKey on a store of 50 keys (digest, stored-settings
//                   flush of the pending digest, plist write, fsyncs).
//   LevelInfoRead:  one CommonUtils::getLevelInfo from a synthetic data.bin of 800 level documents.
//   QueueChange:    one Server::change with 2,000 changes already queued, replacing a queued one
//                   (/0) or adding one (/1): the queue enciphered and stored.
// All report the median and the 99th percentile of single calls, in microseconds; the time
// column is CPU time (the fsync waits are the disk's).
#include <benchmark/benchmark.h>

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "server/Server.h"
#include "server/SyncInfo.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStoreKeys = 50;
constexpr int kLevels = 800;

// A throwaway key: the benchmark needs one of the right length, not a real one.
void useRandomStorageKey() {
    std::mt19937 gen(std::random_device{}());
    std::uniform_int_distribution<int> letter('a', 'z');
    engine::Settings settings;
    for (int i = 0; i < 17; ++i) settings.storageKey.push_back(static_cast<char>(letter(gen)));
    engine::Settings::setCurrent(settings);
}

fs::path freshFolder(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string("marivell-bench-") + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void reportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

template <typename Op>
void timeEach(benchmark::State& state, Op op) {
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        op();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    reportPercentiles(state, micros);
}

void StoreWrite(benchmark::State& state) {
    useRandomStorageKey();
    const fs::path dir = freshFolder("store");
    engine::FileUtils::getInstance()->setWritablePath(dir.string());
    engine::UserDefault::reset();
    InfoUtils::destroyInstance();
    InfoUtils* info = InfoUtils::getInstance();
    for (int k = 0; k < kStoreKeys; ++k) {
        info->setStringForKey("Bench", "key-" + std::to_string(k), "value " + std::to_string(k * 7919) + "|1|0");
    }
    int n = 0;
    timeEach(state, [&] {
        ++n;
        info->setStringForKey("Bench", "key-" + std::to_string(n % kStoreKeys), std::to_string(n));
    });
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
    fs::remove_all(dir);
}
BENCHMARK(StoreWrite)->Unit(benchmark::kMicrosecond)->Iterations(400);

// A level document of a realistic size: a 9 x 9 board of placed objects.
std::string levelDocument(int number) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map width=\"9\" height=\"9\" tilewidth=\"80\" "
                      "tileheight=\"80\">\n <properties>\n  <property name=\"Limit\" value=\"" +
                      std::to_string(20 + number % 15) + "\"/>\n </properties>\n <objectgroup name=\"Elements\">\n";
    for (int i = 0; i < 81; ++i) {
        doc += "  <object id=\"" + std::to_string(i + 1) + "\" gid=\"" + std::to_string(1 + (i * number) % 6) +
               "\" x=\"" + std::to_string(i % 9 * 80) + "\" y=\"" + std::to_string((i / 9 + 1) * 80) +
               "\" width=\"80\" height=\"80\"/>\n";
    }
    return doc + " </objectgroup>\n</map>\n";
}

// data.bin as the asset builder makes it: a ZIP in memory, zero-padded, enciphered raw.
std::string syntheticArchive() {
    std::vector<std::string> docs;
    docs.reserve(kLevels);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    zip_source_keep(memory);
    for (int n = 1; n <= kLevels; ++n) {
        docs.push_back(levelDocument(n));
        zip_source_t* entry = zip_source_buffer(archive, docs.back().data(), docs.back().size(), 0);
        zip_file_add(archive, ("data/level_" + std::to_string(n) + ".tmx").c_str(), entry, 0);
    }
    zip_close(archive);
    std::string bytes;
    zip_source_open(memory);
    char chunk[65536];
    for (zip_int64_t got; (got = zip_source_read(memory, chunk, sizeof chunk)) > 0;) bytes.append(chunk, static_cast<size_t>(got));
    zip_source_close(memory);
    zip_source_free(memory);
    zip_error_fini(&error);
    bytes.resize((bytes.size() + 15) / 16 * 16, '\0');
    CommonUtils::encrypt(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return bytes;
}

void LevelInfoRead(benchmark::State& state) {
    useRandomStorageKey();
    const fs::path dir = freshFolder("levels");
    const std::string archive = syntheticArchive();
    std::ofstream(dir / "data.bin", std::ios::binary) << archive;
    engine::FileUtils::getInstance()->setSearchPaths({dir.string()});
    state.counters["archive_kib"] = static_cast<double>(archive.size()) / 1024;
    int n = 0;
    timeEach(state, [&] {
        if (CommonUtils::getLevelInfo(1 + n++ % kLevels).empty()) state.SkipWithError("level missing");
    });
    fs::remove_all(dir);
}
BENCHMARK(LevelInfoRead)->Unit(benchmark::kMicrosecond)->Iterations(400);

void QueueChange(benchmark::State& state) {
    constexpr int kQueued = 2000;
    const bool adding = state.range(0) != 0;
    useRandomStorageKey();
    const fs::path dir = freshFolder("queue");
    engine::FileUtils::getInstance()->setWritablePath(dir.string());
    engine::UserDefault::reset();
    InfoUtils::destroyInstance();
    Sync::destroyInstance();
    for (int k = 1; k <= kQueued; ++k) Server::change(LevelPassed, std::to_string(k), "1", false);
    int n = 0;
    timeEach(state, [&] {
        ++n;
        const int key = adding ? kQueued + n : 1 + n % kQueued;
        Server::change(LevelPassed, std::to_string(key), std::to_string(n), false);
    });
    Sync::destroyInstance();
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
    fs::remove_all(dir);
}
BENCHMARK(QueueChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
