// marivell-levels report [--runs K] [--jobs J] [--out DIR]: plays every level and training map K
// times on seeds the calibration never uses and writes report.csv, report.md and winrate.png.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/levels/Commands.h"
#include "tools/levels/calibrate/BatchFlags.h"
#include "tools/levels/calibrate/Calibration.h"
#include "tools/levels/calibrate/LevelRows.h"
#include "tools/levels/calibrate/SimRunner.h"
#include "tools/levels/calibrate/Workspace.h"
#include "tools/levels/report/LevelReport.h"
#include "tools/levels/report/WinratePlot.h"

namespace fs = std::filesystem;

namespace {

// The same seed and run count go to the batch and to the figures, so the report describes the runs
// that were played.
constexpr uint32_t kFirstSeed = 1001;
constexpr int kRuns = 100;
constexpr const char* kDefaultOut = "level-report";

int fail(const std::string& error) {
    std::fprintf(stderr, "marivell-levels report: %s\n", error.c_str());
    return 1;
}

// A failed open leaves the stream in a failed state, so the write does nothing and the one check
// after it reports that case too. Binary mode keeps line ends as the text has them.
bool writeText(const std::string& path, const std::string& text, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) *error = "cannot write " + path;
    return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for bad flags, 1 for a later failure and 0 once all three files are written. Inputs
// are all read before the workspace is built, so a bad table stops the command before the slow
// part.
int runReport(const std::vector<std::string>& args) {
    std::string error;
    const auto flags = parseBatchFlags(args, &error);
    if (!flags) {
        std::fprintf(stderr, "marivell-levels report: %s\nusage: marivell-levels report [--runs K] [--jobs J] [--out DIR]\n",
                     error.c_str());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto table = DesignTable::read(flags->table, &error);
    if (!table) return fail(error);
    // The training maps come from the level table's own folder: data/levels.csv is paired with
    // data/training.csv.
    const auto training = DesignTable::read(fs::path(flags->table).parent_path().string() + "/training.csv", &error);
    const auto rows = readLevelRows(*table, &error);
    const auto bands = BandSettings::read(flags->bands, &error);
    if (!training || !rows || !bands) return fail(error);

    // The batch runs on paths inside this workspace, so it has to live until runBatch has
    // returned.
    std::optional<Workspace> workspace = Workspace::create(&error);
    if (!workspace || !workspace->buildFromRepository(&error)) return fail(error);
    // Time levels are played by the slower player the calibration fitted them with.
    SimTask moves, timed{{}, 0, 0, kTimeThink};
    // Only the kind "time" goes to the slower player; step and boss levels share the other task.
    for (const LevelRow& row : *rows) (row.kind == "time" ? timed : moves).levels.push_back(row.level);
    // The tasks are copied here, so both level lists must be filled before this line.
    std::vector<SimTask> tasks = {moves, timed};
    // Training maps are numbered from 1 and get a task each: three rows give maps 1, 2 and 3.
    for (size_t map = 1; map <= training->size(); ++map) tasks.push_back({{}, static_cast<int>(map), 0});
    // Zero stands for no --runs flag and gives 100 runs.
    const int runs = flags->runs ? flags->runs : kRuns;
    const BatchOptions batch{besideThisProgram("marivell-sim"), workspace->runtimeDir(), workspace->workDir(),
                             kFirstSeed, runs, flags->jobs, true};
    const auto records = runBatch(tasks, batch, &error);
    if (!records) return fail(error);

    const auto figures = reportFigures(*table, *bands, *records, kFirstSeed, runs, &error);
    if (!figures) return fail(error);
    const std::string out = flags->out.empty() ? kDefaultOut : flags->out;
    // The error code keeps a failure here from throwing; a folder that could not be made shows up
    // when report.csv cannot be opened.
    std::error_code ec;
    fs::create_directories(out, ec);
    if (!writeText(out + "/report.csv", reportCsv(*figures), &error) ||
        !writeText(out + "/report.md", reportMarkdown(*figures), &error) ||
        !saveWinratePlot(figures->levels, out + "/winrate.png", &error))
        return fail(error);
    // The clock started before the tables were read, so the time includes building the workspace.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("report with %d jobs: %s\n", flags->jobs, batchFigures(*records, seconds).c_str());
    return 0;
}
