// A real crash, many times over: a child process writes counters into three stores, acknowledging
// each round of writes on a pipe, and is killed with SIGKILL at a random moment. After each kill a
// fresh process reads the stores. None may be lost, reset or failing its digest, and none may hold
// a value older than the last acknowledged write.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/core/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;
constexpr auto kTimeBudget = std::chrono::seconds(90);
constexpr int kListLength = 4;   // the list store keeps the last few counters

struct Counters {
    long player = -1;   // -1: absent
    long props = -1;
    long listLast = -1;
    long listSize = 0;
};

void useFolder(const std::string& folder) {
    engine::Settings settings;
    settings.storageKey = "kill-test-key-17c";
    settings.serverHost = "127.0.0.1:1";
    engine::Settings::setCurrent(settings);
    engine::FileUtils::getInstance()->setWritablePath(folder);
}

long readNumber(const std::string& text) { return text.empty() ? -1 : std::strtol(text.c_str(), nullptr, 10); }

Counters readStores() {
    InfoUtils* infos = InfoUtils::getInstance();
    Counters counters;
    counters.player = readNumber(infos->stringForKey("Player", "counter"));
    counters.props = readNumber(infos->stringForKey("Props", "counter"));
    const engine::Value list = infos->valueForKey("Passed", "counters");
    if (list.getType() == engine::Value::Type::VECTOR && !list.asValueVector().empty()) {
        counters.listSize = static_cast<long>(list.asValueVector().size());
        counters.listLast = readNumber(CommonUtils::decrypt(list.asValueVector().back().asString().c_str()));
    }
    return counters;
}

bool writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The writer: from `start` on, one round of writes per counter value, each acknowledged once all
// three stores have it. It runs until it is killed.
[[noreturn]] void writer(const std::string& folder, long start, int ackFd) {
    useFolder(folder);
    InfoUtils* infos = InfoUtils::getInstance();
    engine::ValueVector list;
    const engine::Value stored = infos->valueForKey("Passed", "counters");
    if (stored.getType() == engine::Value::Type::VECTOR) list = stored.asValueVector();
    for (long value = start;; ++value) {
        const std::string text = std::to_string(value);
        list.emplace_back(CommonUtils::encrypt(text.c_str()));
        if (list.size() > kListLength) list.erase(list.begin());
        const bool written = infos->setStringForKey("Player", "counter", text) &&
                             infos->setStringForKey("Props", "counter", text) &&
                             infos->setValueForKey("Passed", "counters", engine::Value(list));
        if (!written || !writeAll(ackFd, &value, sizeof value)) _exit(3);
    }
}

// A fresh process reads the stores and reports them.
std::optional<Counters> readInFreshProcess(const std::string& folder) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        useFolder(folder);
        const Counters counters = readStores();
        _exit(writeAll(fds[1], &counters, sizeof counters) ? 0 : 3);
    }
    close(fds[1]);
    Counters counters;
    const bool read = ::read(fds[0], &counters, sizeof counters) == static_cast<ssize_t>(sizeof counters);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return counters;
}

TEST(StoreKill, NoKillLosesResetsOrRollsBackAStore) {
    char pattern[] = "/tmp/marivell-kill-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> acksBeforeKill(0, 3);
    std::uniform_int_distribution<int> microsecondsAfter(0, 4000);

    const auto deadline = std::chrono::steady_clock::now() + kTimeBudget;
    long acknowledged = -1;                  // the last value all three stores were written with
    std::array<long, 3> floors = {-1, -1, -1};   // per store: what it held or was acknowledged with
    int kills = 0;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        const long start = *std::max_element(floors.begin(), floors.end()) + 1;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writer(folder, start, fds[1]);
        }
        close(fds[1]);
        // Wait for a few acknowledgements, then kill at a random moment of the next writes.
        long value = 0;
        for (int acks = acksBeforeKill(random); acks > 0; --acks) {
            ASSERT_EQ(read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value)) << "the writer died";
            acknowledged = value;
        }
        usleep(static_cast<useconds_t>(microsecondsAfter(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself after " << acknowledged;
        // Acknowledgements already in the pipe were sent before the kill.
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) acknowledged = value;
        close(fds[0]);

        const std::optional<Counters> found = readInFreshProcess(folder);
        ASSERT_TRUE(found) << "the reader failed after kill " << kills;
        SCOPED_TRACE("kill " + std::to_string(kills) + ", last acknowledged " + std::to_string(acknowledged));
        // The writer was at most one value past its last acknowledgement (or at its start).
        const long newest = std::max(acknowledged + 1, start);
        const std::array<long, 3> stored = {found->player, found->props, found->listLast};
        for (size_t s = 0; s < stored.size(); ++s) {
            floors[s] = std::max(floors[s], acknowledged);
            if (floors[s] < 0 && stored[s] < 0) continue;   // killed before its first write
            ASSERT_GE(stored[s], floors[s]) << "store " << s << " was lost, reset or rolled back";
            ASSERT_LE(stored[s], newest) << "store " << s;
            floors[s] = stored[s];
        }
        if (found->listLast >= 0) {
            ASSERT_EQ(found->listSize, std::min<long>(found->listLast + 1, kListLength));
        }
    }
    EXPECT_GE(kills, 100) << "too few kills in the time budget";
    RecordProperty("kills", kills);
    std::printf("store kill test: %d kills, counters reached %ld\n", kills, acknowledged);
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
}

}  // namespace
