/*
 * Splits simulation tasks into small calls, runs each as a child process and merges the CSV files
 * they write. The parent keeps up to `jobs` children alive, and as one ends it reads that child's
 * records and starts the next call. The first failure stops new starts, but the children already
 * running are still waited for. Records are returned only when every call succeeded and the total
 * matches the number of runs asked for.
 */
#include "tools/levels/calibrate/SimRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Format.h"

namespace fs = std::filesystem;

namespace {

// Levels per worker call: small enough that the workers end together, large enough that start-up
// stays cheap.
constexpr size_t kLevelsPerCall = 4;

// Holds either a list of levels or one training map. A zero limit or think time leaves that option
// off the command line.
struct Call {
    std::vector<int> levels;
    int training = 0;
    int limit = 0;
    float think = 0;
};

std::string levelList(const std::vector<int>& levels) {
    std::string text;
    for (const int level : levels) text += (text.empty() ? "" : ",") + std::to_string(level);
    return text;
}

std::vector<std::string> arguments(const Call& call, const BatchOptions& options, const std::string& csv) {
    std::vector<std::string> args = {options.simulator};
    if (call.training) args.insert(args.end(), {"--training", std::to_string(call.training)});
    else args.insert(args.end(), {"--levels", levelList(call.levels)});
    if (call.limit > 0) args.insert(args.end(), {"--limit", std::to_string(call.limit)});
    if (call.think > 0) args.insert(args.end(), {"--think", engine::format("%g", call.think)});
    // Every call gets the same first seed and run count, so how the levels are split does not
    // change which seeds a level is played with.
    args.insert(args.end(), {"--seed", std::to_string(options.firstSeed), "--runs", std::to_string(options.runs),
                             "--assets", options.assets, "--csv", csv});
    return args;
}

// Starts one worker with its folder as its temporary folder and its output in a log there.
pid_t start(const std::vector<std::string>& args, const std::string& folder) {
    const pid_t pid = fork();
    // The parent leaves here with the child's id, or with -1 when the fork failed; the rest runs
    // in the child.
    if (pid != 0) return pid;
    setenv("TMPDIR", folder.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int log = open((folder + "/worker.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // If the log cannot be opened, the worker still runs and writes to the output it inherited.
    if (log >= 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        close(log);
    }
    std::vector<char*> argv;
    // The pointers borrow from `args`, which stays alive until the new program replaces this
    // process. The list must end with a null pointer.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when the program could not be started. The non-zero status makes the parent
    // count the call as failed, and `_exit` skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
}

// On a bad line the records read before it stay in `records`; the caller then gives up the whole
// batch.
bool readRecords(const std::string& csv, std::vector<RunRecord>* records) {
    std::ifstream in(csv);
    std::string line;
    if (!in || !std::getline(in, line) || line != kRunCsvHeader) return false;
    while (std::getline(in, line)) {
        const std::optional<RunRecord> record = parseRunCsvLine(line);
        if (!record) return false;
        records->push_back(*record);
    }
    return true;
}

}  // namespace

std::string besideThisProgram(const std::string& name) {
    std::error_code ec;
    // Resolves the link to the running executable, so the result does not depend on the working
    // folder.
    return (fs::canonical("/proc/self/exe", ec).parent_path() / name).string();
}

std::optional<std::vector<RunRecord>> runBatch(const std::vector<SimTask>& tasks, const BatchOptions& options,
                                               std::string* error) {
    std::deque<Call> calls;
    size_t expected = 0;
    for (const SimTask& task : tasks) {
        if (task.training) {
            calls.push_back({{}, task.training, 0, task.think});
            expected += static_cast<size_t>(options.runs);
            continue;
        }
        // Ten levels become calls of 4, 4 and 2. The last call takes what is left.
        for (size_t i = 0; i < task.levels.size(); i += kLevelsPerCall) {
            const auto end = task.levels.begin() + static_cast<long>(std::min(task.levels.size(), i + kLevelsPerCall));
            calls.push_back({std::vector<int>(task.levels.begin() + static_cast<long>(i), end), 0, task.limit, task.think});
        }
        expected += task.levels.size() * static_cast<size_t>(options.runs);
    }
    const size_t total = calls.size();
    std::vector<RunRecord> records;
    std::map<pid_t, std::string> running;   // worker → its folder
    int next = 0;
    bool failed = false;
    // After a failure this goes on only while workers run, so none is left unreaped.
    while (!running.empty() || (!calls.empty() && !failed)) {
        // A `jobs` of 0 or less still runs one worker.
        while (!failed && !calls.empty() && static_cast<int>(running.size()) < std::max(1, options.jobs)) {
            const std::string folder = options.workDir + "/worker-" + std::to_string(next++);
            fs::create_directories(folder);
            const pid_t pid = start(arguments(calls.front(), options, folder + "/runs.csv"), folder);
            if (pid < 0) {
                *error = "cannot start " + options.simulator;
                failed = true;
                break;
            }
            running[pid] = folder;
            calls.pop_front();
        }
        // Nothing is left to wait for when the very first start of a round failed.
        if (running.empty()) break;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        const auto found = running.find(done);
        // The wait takes any child of this process, so one that is not a worker here is passed
        // over.
        if (found == running.end()) continue;
        const std::string folder = found->second;
        running.erase(found);
        // The file is read only after a normal exit with status 0. A failed worker's folder is
        // left in place, since the message points to its log.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !readRecords(folder + "/runs.csv", &records)) {
            if (!failed) *error = "a simulator worker failed; its log is " + folder + "/worker.log";
            failed = true;
            continue;
        }
        std::error_code ec;
        fs::remove_all(folder, ec);
        if (options.progress)
            std::fprintf(stderr, "\r%zu of %zu simulator calls done", total - calls.size() - running.size(), total);
    }
    if (options.progress) std::fprintf(stderr, "\n");
    if (failed) return std::nullopt;
    // A worker can exit with 0 and still have written too few lines, which only the count shows.
    if (records.size() != expected) {
        *error = "the workers wrote " + std::to_string(records.size()) + " runs of " + std::to_string(expected);
        return std::nullopt;
    }
    // Workers finish in any order, so sorting is what makes the result independent of `jobs`.
    std::sort(records.begin(), records.end(), runRecordBefore);
    return records;
}
