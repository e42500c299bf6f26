// Every shipped document opens in Tiled: its command-line renderer draws each one to a picture
// (it exits 1 on a document Tiled cannot read).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(MARIVELL_SOURCE_DIR) / "assets";

TEST(TiledRenderTest, TmxrasterizerDrawsEveryShippedDocument) {
    // `command -v` exits 0 only when the shell finds the program, so a missing renderer gives one
    // clear failure instead of one for each document.
    ASSERT_EQ(std::system("command -v tmxrasterizer >/dev/null 2>&1"), 0)
        << "tmxrasterizer is not installed (scripts/setup installs Debian's tiled)";
    // The map file and the 822 level and training documents, 823 in all. The list is complete
    // before the workers start and they only read it.
    std::vector<fs::path> documents = {kAssets / "map" / "levels.tmx"};
    for (int n = 1; n <= 800; ++n) documents.push_back(kAssets / "levels" / ("level_" + std::to_string(n) + ".tmx"));
    for (int n = 1; n <= 22; ++n) documents.push_back(kAssets / "levels" / ("training_" + std::to_string(n) + ".tmx"));
    const fs::path out = fs::temp_directory_path() / ("marivell-tiled-" + std::to_string(::getpid()));
    fs::create_directories(out);

    // One renderer process a document, several at a time.
    std::atomic<size_t> next{0};
    // Guards `failures`, which all workers append to; they are reported from the test's own thread
    // after the join.
    std::mutex failuresLock;
    std::vector<std::string> failures;
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker; a worker stops when it
        // draws an index past the end.
        for (size_t i = next++; i < documents.size(); i = next++) {
            const fs::path picture = out / (std::to_string(i) + ".png");
            // The offscreen platform lets the Qt program run without a display.
            const std::string command = "QT_QPA_PLATFORM=offscreen tmxrasterizer '" + documents[i].string() + "' '" +
                                        picture.string() + "' >/dev/null 2>&1";
            const int status = std::system(command.c_str());
            std::error_code ec;
            // An exit code of 0 is not enough: the picture must also exist and hold bytes. The
            // status is the raw one from system(), so on Linux an exit code of 1 reads as 256.
            if (status != 0 || !fs::exists(picture, ec) || fs::file_size(picture, ec) == 0) {
                std::lock_guard<std::mutex> lock(failuresLock);
                failures.push_back(documents[i].filename().string() + " (status " + std::to_string(status) + ")");
            }
        }
    };
    std::vector<std::thread> workers;
    // Between 2 and 8 workers: 4 hardware threads give 4, 32 give 8, and an unknown count,
    // reported as 0, gives 2.
    for (unsigned i = 0; i < std::max(2u, std::min(8u, std::thread::hardware_concurrency())); ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    std::error_code ignored;
    fs::remove_all(out, ignored);
    for (const std::string& failure : failures) ADD_FAILURE() << "tmxrasterizer cannot draw " << failure;
}

}  // namespace
