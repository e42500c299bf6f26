// marivell-levels calibrate [--jobs J]: fits every automatic limit, score goal and star score of the
// design table to its band from seeded simulator runs, writes them into the table's `auto` cells,
// then regenerates and checks the documents.
#include <chrono>
#include <cstdio>
#include <vector>

#include "tools/levels/Commands.h"
#include "tools/levels/calibrate/BatchFlags.h"
#include "tools/levels/calibrate/Calibration.h"
#include "tools/levels/calibrate/Workspace.h"

namespace {

// Both passes use the same batch options, so both start from this seed.
constexpr uint32_t kFirstSeed = 1;
// Applies when --runs is absent, which the flags show as 0.
constexpr int kRuns = 50;

int fail(const std::string& error) {
    std::fprintf(stderr, "marivell-levels calibrate: %s\n", error.c_str());
    return 1;
}

// The steady clock never jumps when the system time is changed.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Returns 2 for bad arguments, 1 when a step or the final check fails, and 0 on success.
int runCalibrate(const std::vector<std::string>& args) {
    std::string error;
    const auto flags = parseBatchFlags(args, &error);
    // The shared parser accepts --out, so it has to be refused here.
    if (!flags || !flags->out.empty()) {
        std::fprintf(stderr, "marivell-levels calibrate: %s\nusage: marivell-levels calibrate [--jobs J]\n",
                     flags ? "--out is report's" : error.c_str());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::optional<DesignTable> table = DesignTable::read(flags->table, &error);
    if (!table) return fail(error);
    const auto rows = readLevelRows(*table, &error);
    const auto bands = BandSettings::read(flags->bands, &error);
    if (!rows || !bands) return fail(error);

    // The order matters: the workspace must exist before anything is copied or written into it,
    // and its table must be in place before the build. The chain stops at the first failure,
    // leaving that step's message in error.
    std::optional<Workspace> workspace = Workspace::create(&error);
    if (!workspace || !workspace->copyAssets(&error) || !table->write(workspace->tablePath(), &error) ||
        !workspace->build(&error))
        return fail(error);
    BatchOptions batch{besideThisProgram("marivell-sim"), workspace->runtimeDir(), workspace->workDir(), kFirstSeed,
                       flags->runs ? flags->runs : kRuns, flags->jobs, true};

    std::fprintf(stderr, "limits and score goals, under raised limits\n");
    const auto first = runBatch(firstPassTasks(*rows), batch, &error);
    if (!first) return fail(error);
    std::map<int, LevelFit> fits = fitFirstPass(*rows, *first, *bands);

    // The first fits go into a copy, and the copy into the workspace, so the design table on disk
    // stays as it was while the second pass can still fail.
    DesignTable fitted = *table;
    // Without this rebuild the second pass would still play the documents built from the table
    // before fitting, and the star scores would not match the new limits.
    if (!writeFits(*rows, fits, &fitted, &error) || !fitted.write(workspace->tablePath(), &error) ||
        !workspace->build(&error))
        return fail(error);
    std::fprintf(stderr, "star scores, under the fitted limits\n");
    const auto second = runBatch(secondPassTasks(*rows), batch, &error);
    if (!second) return fail(error);
    // Adds to the fits of the first pass, so the writeFits call below receives the results of
    // both.
    fitSecondPass(*rows, *second, &fits);

    // The first write to the design table itself. An error in either pass returns earlier and
    // leaves that file untouched.
    if (!writeFits(*rows, fits, &*table, &error) || !table->write(flags->table, &error)) return fail(error);
    // Lists, in ascending level order, the levels whose fit carries a reason, and tells apart
    // those that still got a limit from those that got none.
    for (const auto& [level, fit] : fits)
        if (!fit.reason.empty())
            std::printf("level %d: %s%s\n", level, fit.reason.c_str(),
                        fit.limit ? ", at the end of the limit range" : ", limit left unchanged");

    // The printed figures cover the runs of both passes. The time counts from before the table was
    // read, so it includes the two workspace builds and lowers the runs per second accordingly.
    std::vector<RunRecord> all = *first;
    all.insert(all.end(), second->begin(), second->end());
    std::printf("calibrate with %d jobs: %s\n", flags->jobs, batchFigures(all, secondsSince(start)).c_str());
    // Regenerating has to come before the check, which would otherwise look at documents made from
    // the old table. Both run without arguments, so they use their own default folders whatever
    // --table named.
    if (runGenerate({}) != 0) return fail("generate failed on the calibrated table");
    return runCheck({}) == 0 ? 0 : 1;
}
