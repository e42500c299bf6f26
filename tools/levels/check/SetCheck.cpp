/*
 * Runs the whole content check over the files on disk and returns the findings as one list.
 * checkSet first compares the file names, then readChart parses the levels in order while
 * collecting the kinds a player has met, and the single levels, the chart, the training maps and
 * the map file are judged after that. The training maps depend on readChart: they start from the
 * snapshot of met kinds taken at the level where they are offered. A document that fails to read
 * is reported once and skipped by the later rules.
 */
#include "tools/levels/check/SetCheck.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "tools/levels/DesignTable.h"
#include "tools/levels/check/LevelRules.h"
#include "tools/levels/check/MapFileRules.h"

namespace fs = std::filesystem;
using namespace content_rules;

namespace {

std::string levelPath(const std::string& dir, const char* stem, int number) {
    return (fs::path(dir) / (stem + std::to_string(number) + ".tmx")).string();
}

void append(Violations& out, const Violations& more) { out.insert(out.end(), more.begin(), more.end()); }

// Returns either an empty list or kLevelCount entries with level n at n − 1, whatever the order of
// the rows. An empty path gives the empty list silently, an unreadable table or a missing column
// gives it with a finding. Level cells that are no number become 0 through atoi and are dropped
// with the other numbers out of range.
std::vector<std::string> designIntroduces(const std::string& path, Violations& out) {
    std::vector<std::string> cells;
    if (path.empty()) return cells;
    std::string error;
    const std::optional<DesignTable> table = DesignTable::read(path, &error);
    if (!table || !table->hasColumn("level") || !table->hasColumn("introduces")) {
        out.push_back({"set", "design", path + ": " + (table ? "no level or introduces column" : error)});
        return cells;
    }
    cells.resize(kLevelCount);
    for (size_t i = 0; i < table->size(); ++i) {
        const int level = std::atoi(table->cell(i, "level").c_str());
        if (level >= 1 && level <= kLevelCount) cells[size_t(level - 1)] = table->cell(i, "introduces");
    }
    return cells;
}

}  // namespace

// A file that cannot be opened gives "", the same as an empty one; callers here take an empty text
// as a missing document.
std::string readFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Violations checkFileNames(const std::string& levelsDir) {
    Violations out;
    std::set<std::string> expected, found;
    for (int n = 1; n <= kLevelCount; ++n) expected.insert("level_" + std::to_string(n) + ".tmx");
    for (int n = 1; n <= kTrainingCount; ++n) expected.insert("training_" + std::to_string(n) + ".tmx");
    std::error_code ec;
    // With an error code the iterator of an unreadable folder is simply empty. The folder is then
    // reported, followed by a missing-file finding for each expected name.
    for (const fs::directory_entry& entry : fs::directory_iterator(levelsDir, ec))
        if (entry.path().extension() == ".tmx") found.insert(entry.path().filename().string());
    if (ec) out.push_back({"set", "files", "cannot read " + levelsDir});
    for (const std::string& name : expected)
        if (!found.count(name)) out.push_back({"set", "files", name + " is missing"});
    for (const std::string& name : found)
        if (!expected.count(name)) out.push_back({"set", "files", name + " is no document of the set"});
    return out;
}

// The levels must be read in ascending order, because met grows from one to the next and decides
// which kinds are new. The vectors introduced, levels and numbers are filled together, so one
// index refers to the same level in all three, even when levels were skipped.
chart_rules::Chart readChart(const std::string& levelsDir, Violations& out, NewElementCheck isNewElement) {
    chart_rules::Chart chart;
    chart_rules::MetKinds met;
    // The kinds met are kept here as well, for the training maps, whichever store answers.
    const NewElementCheck meets = [&met, &isNewElement](int key) {
        // The insert happens before the choice of store, so met stays complete even when the
        // caller's isNewElement gives the answer.
        const bool fresh = met.insert(key).second;
        return isNewElement ? isNewElement(key) : fresh;
    };
    std::set<int> offers;
    for (int map = 1; map <= kTrainingCount; ++map) offers.insert(chart_rules::trainingOfferedAt(map));
    // A training map offered at 0 comes before any level, so its snapshot is the still empty set.
    if (offers.count(0)) chart.metAfter[0] = met;
    for (int n = 1; n <= kLevelCount; ++n) {
        const std::string text = readFileText(levelPath(levelsDir, "level_", n));
        // A missing document is the file set's finding.
        if (text.empty()) continue;
        std::optional<CheckedLevel> level = readCheckedLevel(text, false, meets);
        if (!level) {
            out.push_back({levelPlace(n), "read", "the document is no tile map"});
            continue;
        }
        // The keys have to be taken before the level is moved into the chart two lines down.
        std::set<int> keys;
        for (const ElementSpec& spec : level->board.newElements) keys.insert(BoardBuilder::newElementKey(spec));
        chart.introduced.push_back(keys);
        chart.levels.push_back(std::move(*level));
        chart.numbers.push_back(n);
        // Taken after level n was read, so the kinds it introduces count as met. A skipped level
        // leaves no snapshot.
        if (offers.count(n)) chart.metAfter[n] = met;
    }
    return chart;
}

Violations checkSet(const SetSources& sources, const LoadCheck& loadCheck) {
    Violations out = checkFileNames(sources.levelsDir);
    const chart_rules::Chart chart = readChart(sources.levelsDir, out);
    // One unreadable or missing level is enough to switch off the chart-wide rules, which would
    // otherwise judge a chart with gaps.
    const bool complete = chart.levels.size() == size_t(kLevelCount);
    for (size_t i = 0; i < chart.levels.size(); ++i) {
        const int n = chart.numbers[i];
        // The text is read from disk again, since the chart holds only the parsed levels.
        if (loadCheck && !loadCheck(readFileText(levelPath(sources.levelsDir, "level_", n)), n, false))
            out.push_back({levelPlace(n), "load", "the level scene refuses the document"});
        append(out, checkLevel(chart.levels[i], n));
    }
    // The chart-wide rules follow a player through every level.
    if (complete) append(out, chart_rules::checkChart(chart, designIntroduces(sources.designTable, out)));

    for (int map = 1; map <= kTrainingCount; ++map) {
        const std::string text = readFileText(levelPath(sources.levelsDir, "training_", map));
        const auto offered = chart.metAfter.find(chart_rules::trainingOfferedAt(map));
        // A copy of the snapshot, so that kinds met in one training map do not count as met in the
        // next. Without a snapshot the map starts from an empty set.
        chart_rules::MetKinds met = offered == chart.metAfter.end() ? chart_rules::MetKinds{} : offered->second;
        const NewElementCheck meets = [&met](int key) { return met.insert(key).second; };
        // The missing file has already been reported by checkFileNames.
        if (text.empty()) continue;
        std::optional<CheckedLevel> level = readCheckedLevel(text, true, meets);
        if (!level) {
            out.push_back({trainingPlace(map), "read", "the document is no tile map"});
            continue;
        }
        if (loadCheck && !loadCheck(text, map, true))
            out.push_back({trainingPlace(map), "load", "the level scene refuses the document"});
        append(out, checkTraining(*level, map));
        if (complete) append(out, chart_rules::checkTrainingIntroduces(*level, map));
    }
    if (!sources.mapFile.empty())
        append(out, map_file_rules::checkMapFile(readFileText(sources.mapFile), map_file_rules::catalogButtonHeight()));
    return out;
}
