// The desktop program from launch to its first frame, headless: `marivell --headless --frames 1`
// on the built asset folder, a returning player's data folder (made by one run before the timing),
// the program and its libraries already in the page cache. Each iteration is one whole process,
// timed on the wall clock from spawn to exit (loading the shared libraries, the launch, one frame,
// the shutdown); run it pinned to one core (taskset), which the child inherits.
// Counters: the child's CPU time (user and system) per start, in milliseconds.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct ChildRun {
    bool ok = false;
    double cpuMillis = 0;
};

double millis(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

ChildRun runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, millis(usage.ru_utime) + millis(usage.ru_stime)};
}

void ColdStartHeadless(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("marivell-bench-start-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    const std::string binary = MARIVELL_BINARY_DIR;
    const std::vector<std::string> command{binary + "/marivell", "--headless", "--frames", "1",
                                           "--assets", binary + "/assets", "--data", data.string()};
    if (!runProgram(command).ok) {
        state.SkipWithError("marivell --headless did not run (build marivell and marivell-assets first)");
        fs::remove_all(data);
        return;
    }
    double cpuMillis = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ChildRun run = runProgram(command);
        const auto end = std::chrono::steady_clock::now();
        if (!run.ok) {
            state.SkipWithError("a start failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        cpuMillis += run.cpuMillis;
    }
    state.counters["child_cpu_ms"] = cpuMillis / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    fs::remove_all(data);
}
BENCHMARK(ColdStartHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
