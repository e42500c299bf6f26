/*
 * Turns rows of the design tables into level documents. DesignFolder loads the shapes once; for
 * each row it fetches a board, applies the row's seeded placement, then translates the other cells
 * into map properties and passes both to TmxWriter. Placement has to come before the properties,
 * because a target of "all" is resolved by counting pieces on the finished board. Each step
 * reports failure through nullopt and a sentence in `error`, and the callers pass it on.
 */
#include "tools/levels/LevelDesign.h"

#include <fstream>
#include <sstream>

#include "level/file/PieceNames.h"
#include "tools/levels/Placement.h"
#include "tools/levels/PieceCatalog.h"
#include "tools/levels/TmxWriter.h"

namespace {

std::optional<std::string> readText(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Table lists use ';' because ',' already separates cells, while the properties use ','. Splitting
// and joining turns "100;200;300" into "100,200,300".
std::string joined(const std::vector<std::string>& items, char separator = ',') {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += separator;
        out += item;
    }
    return out;
}

// Accepts digits only, so signs and blanks are refused. Eighteen digits stay below the 64-bit
// limit of about 1.8 × 10^19, so stoull cannot throw for range.
std::optional<uint64_t> seedOf(const std::string& cell) {
    if (cell.empty() || cell.size() > 18 || cell.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoull(cell);
}

// "Element": the colours unweighted (they share what the extras leave), then the weighted extras.
std::optional<std::string> elementProperty(const std::string& colours, const std::string& refill, std::string* error) {
    std::vector<std::string> entries = splitList(colours);
    for (const std::string& colour : entries) {
        const std::optional<ElementType> type = PieceNames::refill(colour);
        // A known refill piece is not enough here: types after FishWhite are no colours and may
        // enter only through the refill list, with a weight.
        if (!type || *type > FishWhite) {
            *error = "no colour fish: " + colour;
            return std::nullopt;
        }
    }
    for (const std::string& extra : splitList(refill)) {
        const std::vector<std::string> parts = splitList(extra, ':');
        // The size is tested first, so parts[0] exists when it is read. The weight itself is
        // copied as text without a check.
        if (parts.size() != 2 || !PieceNames::refill(parts[0])) {
            *error = "bad refill entry " + extra;
            return std::nullopt;
        }
        entries.push_back(extra);
    }
    return joined(entries);
}

std::optional<std::string> targetProperty(const DesignBoard& board, const std::string& goal, const std::string& targets,
                                          std::string* error) {
    std::vector<std::string> entries;
    for (const std::string& target : splitList(targets)) {
        const std::vector<std::string> parts = splitList(target, ':');
        // A boss goal takes bare names, while other goals need name:amount, so "x:5" fails on a
        // boss level and "x" fails elsewhere. The empty test comes first because an empty item, as
        // in "a;;b", splits into no parts.
        if (parts.empty() || !PieceNames::target(parts[0]) || parts.size() > 2 || (goal == "boss") != (parts.size() == 1)) {
            *error = "bad target " + target + " on a " + goal + " level";
            return std::nullopt;
        }
        // "all" becomes the number on this board: a name counted 12 times is written as name:12.
        // Zero is refused, as the level would ask for nothing. Other amounts are copied as they
        // stand.
        if (parts.size() == 2 && parts[1] == "all") {
            const std::optional<int> count = boardCount(board, parts[0]);
            if (!count || *count == 0) {
                *error = "the board holds no " + parts[0] + " for " + target;
                return std::nullopt;
            }
            entries.push_back(parts[0] + ":" + std::to_string(*count));
        } else {
            entries.push_back(target);
        }
    }
    return joined(entries);
}

}  // namespace

// Counts what the board holds towards one target. Colours and unknown names give nullopt, which
// differs from 0, a countable piece that is not on the board.
std::optional<int> boardCount(const DesignBoard& board, const std::string& target) {
    const std::optional<ElementType> kind = PieceNames::target(target);
    if (!kind || *kind <= FishWhite) return std::nullopt;
    int count = 0;
    for (const std::vector<int>& stack : board.stacks) {
        // Reset for each cell, so a cell naming both a snail and the begin of a way adds 1, not 2.
        bool snail = false;
        for (int gid : stack) {
            const std::optional<ElementSpec> spec = PieceNames::piece(PieceCatalog::tile(gid).name);
            // Gids whose tile name is no piece are passed over and do not make the count fail.
            if (!spec) continue;
            if (*kind == Snail) {
                // A way's begin holds its snail whatever else the cell names.
                snail = snail || spec->type == Snail || (spec->type == SnailWayEnds && spec->status == 0);
            } else if (spec->type == *kind) {
                ++count;
            } else if (*kind == Jellyfish && spec->type == JellyfishPink) {
                // A pink jellyfish is worth two towards the Jellyfish target: one plain and one
                // pink give 1 + 2 = 3. When pink itself is the target, the branch above counts it
                // as one.
                count += 2;
            }
        }
        count += snail ? 1 : 0;
    }
    return count;
}

// Only shapes.txt is read here, and one bad shape fails the load. Literal boards are read when a
// row asks for them, so their errors appear later.
std::optional<DesignFolder> DesignFolder::load(const std::string& dir, std::string* error) {
    DesignFolder folder;
    folder.dir_ = dir;
    const std::optional<std::string> text = readText(dir + "/shapes.txt", error);
    if (!text) return std::nullopt;
    auto shapes = parseShapes(*text, error);
    if (!shapes) {
        *error = "shapes.txt: " + *error;
        return std::nullopt;
    }
    folder.shapes_ = std::move(*shapes);
    return folder;
}

std::optional<DesignBoard> DesignFolder::board(const std::string& cell, std::string* error) const {
    // A leading '@' names a literal board, so "@cave" reads boards/cave.txt under the design
    // folder; any other text, even an empty one, is looked up as a shape name.
    if (!cell.empty() && cell[0] == '@') {
        const std::string path = dir_ + "/boards/" + cell.substr(1) + ".txt";
        const std::optional<std::string> text = readText(path, error);
        if (!text) return std::nullopt;
        std::optional<DesignBoard> board = parseBoardText(*text, error);
        if (!board) *error = path + ": " + *error;
        return board;
    }
    const auto found = shapes_.find(cell);
    if (found == shapes_.end()) {
        *error = "no shape " + cell;
        return std::nullopt;
    }
    // Returns a copy, so placing pieces for one level leaves the shared shape unchanged for the
    // next.
    return found->second;
}

std::optional<DesignBoard> DesignFolder::placedBoard(const DesignTable& table, size_t i, std::string* error) const {
    std::optional<DesignBoard> board = this->board(table.cell(i, "board"), error);
    if (!board) return std::nullopt;
    const std::optional<uint64_t> seed = seedOf(table.cell(i, "seed"));
    if (!seed) {
        *error = "bad seed " + table.cell(i, "seed");
        return std::nullopt;
    }
    // Works on the board in place, after the seed has been checked, so the seed cell must hold a
    // valid number on every row.
    if (!applyPlacement(*board, table.cell(i, "pieces"), *seed, error)) return std::nullopt;
    return board;
}

std::optional<std::string> DesignFolder::levelDocument(const DesignTable& levels, size_t i, std::string* error) const {
    const std::optional<DesignBoard> board = placedBoard(levels, i, error);
    if (!board) return std::nullopt;
    const std::string& kind = levels.cell(i, "kind");
    const std::string& goal = levels.cell(i, "goal");
    if (kind != "step" && kind != "time" && kind != "boss") {
        *error = "bad kind " + kind;
        return std::nullopt;
    }
    if (goal != "collect" && goal != "score" && goal != "boss") {
        *error = "bad goal " + goal;
        return std::nullopt;
    }
    // The pushes below follow alphabetical order, as in trainingDocument, so a new property
    // belongs at its place in that order and not at the end.
    MapProperties properties;
    const std::vector<std::string> boss = splitList(levels.cell(i, "boss"));
    // Boss and Props are left out when their cells are empty, whereas Limit is written whatever
    // its cell holds.
    if (!boss.empty()) properties.push_back({"Boss", joined(boss)});
    const std::optional<std::string> element = elementProperty(levels.cell(i, "colours"), levels.cell(i, "refill"), error);
    if (!element) return std::nullopt;
    properties.push_back({"Element", *element});
    properties.push_back({"Limit", levels.cell(i, "limit")});
    if (!levels.cell(i, "props").empty()) properties.push_back({"Props", levels.cell(i, "props")});
    properties.push_back({"Score", joined(splitList(levels.cell(i, "stars")))});
    // A score goal has no Target property, so its targets cell is not even checked.
    if (goal != "score") {
        const std::optional<std::string> target = targetProperty(*board, goal, levels.cell(i, "targets"), error);
        if (!target) return std::nullopt;
        properties.push_back({"Target", *target});
    }
    // Only timed levels carry a Type; step and boss levels are written without one.
    if (kind == "time") properties.push_back({"Type", "Time"});
    return TmxWriter::levelDocument(*board, properties);
}

std::optional<std::string> DesignFolder::trainingDocument(const DesignTable& training, size_t i,
                                                          std::string* error) const {
    // A training row goes through the same placement as a level, so it needs a seed too, but its
    // kind, goal, limit and targets are not read.
    const std::optional<DesignBoard> board = placedBoard(training, i, error);
    if (!board) return std::nullopt;
    const std::optional<std::string> element =
        elementProperty(training.cell(i, "colours"), training.cell(i, "refill"), error);
    if (!element) return std::nullopt;
    // Alphabetical, as Tiled writes properties.
    return TmxWriter::levelDocument(*board, {{"Element", *element}, {"Score", joined(splitList(training.cell(i, "stars")))}});
}
