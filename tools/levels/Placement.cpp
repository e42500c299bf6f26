/*
 * Works through a row's rule list from left to right and changes the board in place. Whole
 * mechanisms go to their own functions; a scattering rule is parsed and its copies are put one by
 * one on cells drawn from the candidates left. Later rules see what earlier ones did: a cell that
 * has been built on is no longer plain, and creators and pearls need collector columns set before
 * them. One generator serves the whole list, so changing a rule can move the pieces of those after
 * it.
 */
#include "tools/levels/Placement.h"

#include <algorithm>
#include <map>
#include <optional>

#include "level/file/PieceNames.h"
#include "level/rules/PieceKinds.h"
#include "tools/levels/DesignTable.h"
#include "tools/levels/PieceCatalog.h"

namespace {

std::optional<ElementSpec> specOf(int gid) { return PieceNames::piece(PieceCatalog::tile(gid).name); }

// Coordinates off the board are answered with false, so callers may probe the neighbours of an
// edge cell without checking first.
bool isPlain(const DesignBoard& board, int column, int row) {
    if (column < 0 || column >= board.columns || row < 0 || row >= board.rows) return false;
    const size_t cell = size_t(board.index(column, row));
    return board.present[cell] && board.stacks[cell].size() == 1 && board.stacks[cell][0] == *PieceCatalog::gidOf("Random");
}

// Rows are inclusive and counted from the bottom. The default reaches row 8; candidateCells cuts
// the range at the board's top.
struct Rule {
    std::vector<int> gids;
    int count = 0;
    int lowRow = 0;
    int highRow = 8;
};

// Accepts digits alone, without sign or blanks; four at most, so stoi cannot overflow.
std::optional<int> number(const std::string& text) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(text);
}

// For example "i3:4:0-2" gives the gids of i3, four copies and rows 0 to 2. Without the third part
// the default rows stay.
std::optional<Rule> parseRule(const std::string& text, std::string* error) {
    const std::vector<std::string> parts = splitList(text, ':');
    Rule rule;
    std::optional<std::vector<int>> gids = parts.empty() ? std::nullopt : parseCellToken(parts[0]);
    std::optional<int> count = parts.size() >= 2 ? number(parts[1]) : std::nullopt;
    if (parts.size() < 2 || parts.size() > 3 || !gids || !count) {
        *error = "bad placement rule " + text;
        return std::nullopt;
    }
    rule.gids = *gids;
    rule.count = *count;
    if (parts.size() == 3) {
        const std::vector<std::string> range = splitList(parts[2], '-');
        const std::optional<int> low = range.size() == 2 ? number(range[0]) : std::nullopt;
        const std::optional<int> high = range.size() == 2 ? number(range[1]) : std::nullopt;
        // Equal ends are allowed: "3-3" is the single row 3.
        if (!low || !high || *low > *high) {
            *error = "bad row range in " + text;
            return std::nullopt;
        }
        rule.lowRow = *low;
        rule.highRow = *high;
    }
    return rule;
}

// The result is dereferenced unchecked, so pass just tokens the code itself spells and the catalog
// holds, not text from a design row.
std::vector<int> overlay(const std::string& token) { return *parseCellToken(token); }

// A line of cells along a row ("row3") or a column ("col4"), every cell present; nothing when the
// line names no full line of the board.
std::optional<std::vector<int>> lineCells(const DesignBoard& board, const std::string& line) {
    const bool row = line.rfind("row", 0) == 0;
    const bool column = line.rfind("col", 0) == 0;
    // The number follows the three letters and counts from 0, so "row0" is the bottom row and a
    // bare "row" is refused.
    const std::optional<int> at = line.size() > 3 ? number(line.substr(3)) : std::nullopt;
    if ((!row && !column) || !at || *at >= (row ? board.rows : board.columns)) return std::nullopt;
    std::vector<int> cells;
    for (int i = 0; i < (row ? board.columns : board.rows); ++i) {
        const int cell = row ? board.index(i, *at) : board.index(*at, i);
        // A hole in the line, or a cell emptied under a 2 × 2 piece, makes the whole line
        // unusable.
        if (!board.present[size_t(cell)] || board.stacks[size_t(cell)].empty()) return std::nullopt;
        cells.push_back(cell);
    }
    return cells;
}

// "conveyor:LINE:DIRECTION": a belt over the whole line, its first end tile pointing against it.
bool placeConveyor(DesignBoard& board, const std::vector<std::string>& parts, std::string* error) {
    // For each direction: the belt tile laid on every cell, then the end tile for the last one.
    static const std::map<std::string, std::pair<std::string, std::string>> kBelts = {
        {"right", {"cr", "er"}}, {"left", {"cl", "el"}}, {"up", {"cu", "eu"}}, {"down", {"cd", "ed"}}};
    static const std::map<std::string, std::string> kAgainst = {
        {"right", "el"}, {"left", "er"}, {"up", "ed"}, {"down", "eu"}};
    std::optional<std::vector<int>> cells = parts.size() == 3 ? lineCells(board, parts[1]) : std::nullopt;
    // A wrong number of parts leaves both lookups empty, so one test below covers every malformed
    // rule.
    const auto belt = parts.size() == 3 ? kBelts.find(parts[2]) : kBelts.end();
    if (!cells || belt == kBelts.end()) {
        *error = "a conveyor rule is conveyor:rowN|colN:right|left|up|down";
        return false;
    }
    // lineCells lists cells left to right or bottom to top. Reversing makes index 0 the cell where
    // the belt starts: on a row of 9 running left, that is column 8.
    if (parts[2] == "left" || parts[2] == "down") std::reverse(cells->begin(), cells->end());
    for (size_t i = 0; i < cells->size(); ++i) {
        // The belt goes on top of what the cell holds, which also stops the cell from being plain
        // for later rules.
        std::vector<int>& stack = board.stacks[size_t((*cells)[i])];
        for (int gid : overlay(belt->second.first)) stack.push_back(gid);
        // On a right-hand belt the first cell gets cr and el, the last cr and er; a line of one
        // cell gets both ends.
        if (i == 0) stack.push_back(overlay(kAgainst.at(parts[2]))[0]);
        if (i + 1 == cells->size()) stack.push_back(overlay(belt->second.second)[0]);
    }
    return true;
}

// "snail:LINE": a snail way over the whole line, the snail at its first cell.
bool placeSnailWay(DesignBoard& board, const std::vector<std::string>& parts, std::string* error) {
    const std::optional<std::vector<int>> cells = parts.size() == 2 ? lineCells(board, parts[1]) : std::nullopt;
    if (!cells) {
        *error = "a snail rule is snail:rowN|colN over a full line";
        return false;
    }
    for (size_t i = 0; i < cells->size(); ++i) {
        std::vector<int>& stack = board.stacks[size_t((*cells)[i])];
        // The snail's cell loses its former pieces, while the others keep theirs and get the way
        // on top. On a line of one cell the beginning wins and no end is laid.
        if (i == 0) stack = overlay("sl+swb");
        else stack.push_back(overlay(i + 1 == cells->size() ? "swe" : "sw")[0]);
    }
    return true;
}

bool present(const DesignBoard& board, int column, int row) {
    return column >= 0 && column < board.columns && row >= 0 && row < board.rows &&
           board.present[size_t(board.index(column, row))];
}

bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// On 9 columns, 0 and 8 swap and 4 is its own mirror.
int mirrorColumn(const DesignBoard& board, int column) { return board.columns - 1 - column; }

// Picks `count` of `free` columns; a mirrored pick takes the column and its mirror together when
// both are free. False when too few are free.
bool pickColumns(const DesignBoard& board, std::vector<int> free, int count, bool mirrored, PlacementRandom& random,
                 std::vector<int>* chosen) {
    // The free list is a copy that shrinks with each pick, so no column is drawn twice. On failure
    // the columns picked so far remain in chosen.
    while (count > 0) {
        if (free.empty()) return false;
        const int column = free[random.below(free.size())];
        const int twin = mirrorColumn(board, column);
        std::vector<int> picks = {column};
        // A pair needs two copies left, or the count would be overshot; an odd last one goes in
        // singly.
        if (mirrored && twin != column && contains(free, twin) && count >= 2) picks.push_back(twin);
        for (int pick : picks) {
            chosen->push_back(pick);
            free.erase(std::find(free.begin(), free.end(), pick));
            --count;
        }
    }
    // Sorting also covers columns from earlier rules and makes the order independent of the draws.
    std::sort(chosen->begin(), chosen->end());
    return true;
}

// A column with a cell in every row: a pearl made at its top falls all the way down.
bool fullColumn(const DesignBoard& board, int column) {
    for (int row = 0; row < board.rows; ++row)
        if (!present(board, column, row)) return false;
    return true;
}

// "crt:N" / "col:N": collectors below N columns that run unbroken from the top row to the bottom
// row, creators above N of the collector columns (a pearl made elsewhere would never arrive).
bool placeEdge(DesignBoard& board, const std::vector<std::string>& parts, bool mirrored, PlacementRandom& random,
               std::string* error) {
    // A missing or unreadable number becomes -1 and ends in the error below; 0 is valid and adds
    // nothing.
    const int count = parts.size() == 2 ? number(parts[1]).value_or(-1) : -1;
    const bool creators = parts[0] == "crt";
    std::vector<int>& chosen = creators ? board.creatorColumns : board.collectorColumns;
    std::vector<int> free;
    for (int column = 0; column < board.columns; ++column) {
        // Creators draw from the collector columns alone, so "col" has to come before "crt" in the
        // rule list.
        const bool open = creators ? contains(board.collectorColumns, column) : fullColumn(board, column);
        if (open && !contains(chosen, column)) free.push_back(column);
    }
    if (count < 0 || !pickColumns(board, free, count, mirrored, random, &chosen)) {
        *error = "no room for " + parts[0] + ":" + (parts.size() > 1 ? parts[1] : "") +
                 (creators ? " over the collector columns" : "");
        return false;
    }
    return true;
}

// "channel:N": N channels that carry pieces down across the board's gaps, each from the lowest
// cell above a gap to the highest cell below it in the same column.
bool placeChannels(DesignBoard& board, const std::vector<std::string>& parts, bool mirrored, PlacementRandom& random,
                   std::string* error) {
    const int count = parts.size() == 2 ? number(parts[1]).value_or(-1) : -1;
    std::map<int, std::pair<int, int>> gaps;   // column → entrance row, exit row
    for (int column = 0; column < board.columns; ++column) {
        // The scan runs from the top and stops at the first gap, so a column offers one channel at
        // most. With cells in rows 8, 7, 3 and 2, the entrance is row 7 and the exit row 3. Row 0
        // is not tried, as nothing lies below it.
        for (int row = board.rows - 1; row > 0; --row) {
            if (!present(board, column, row) || present(board, column, row - 1)) continue;
            int exit = row - 1;
            while (exit >= 0 && !present(board, column, exit)) --exit;
            // A column whose cells simply end above the bottom has no exit and is not offered.
            if (exit >= 0) gaps.emplace(column, std::make_pair(row, exit));
            break;
        }
    }
    std::vector<int> free, chosen;
    for (const auto& [column, rows] : gaps) free.push_back(column);
    // Each channel needs a group of its own to pair its ends, and the catalog has tiles for
    // kChannelGroups of them.
    if (count < 1 || count > PieceCatalog::kChannelGroups || !pickColumns(board, free, count, mirrored, random, &chosen)) {
        *error = "no room for " + parts[0] + ":" + (parts.size() > 1 ? parts[1] : "") + " across the board's gaps";
        return false;
    }
    int group = 0;
    // The chosen columns are sorted, so groups are numbered from 1 from left to right.
    for (int column : chosen) {
        ++group;
        const auto [entrance, exit] = gaps.at(column);
        board.stacks[size_t(board.index(column, entrance))].push_back(overlay("in" + std::to_string(group))[0]);
        board.stacks[size_t(board.index(column, exit))].push_back(overlay("out" + std::to_string(group))[0]);
    }
    return true;
}

bool holdsPearl(const std::vector<int>& gids) {
    return std::any_of(gids.begin(), gids.end(), [](int gid) {
        const std::optional<ElementSpec> spec = specOf(gid);
        return spec && spec->type == BlackPearl;
    });
}

// The plain cells a copy of the rule may take: for a 2 × 2 piece its four cells are plain, and a
// pearl only goes where a collector waits below the column.
std::vector<int> candidateCells(const DesignBoard& board, const Rule& rule, bool big) {
    // One pearl in a stacked token ties the whole token to the collector columns.
    const bool pearl = holdsPearl(rule.gids);
    std::vector<int> candidates;
    // The row range applies to a piece's own cell, so the upper half of a 2 × 2 piece may reach
    // one row above highRow. Cells are listed in a fixed order because the random draw is an index
    // into this list.
    for (int row = rule.lowRow; row <= rule.highRow && row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            const bool free = big ? isPlain(board, column, row) && isPlain(board, column + 1, row) &&
                                        isPlain(board, column, row + 1) && isPlain(board, column + 1, row + 1)
                                  : isPlain(board, column, row);
            if (free && (!pearl || contains(board.collectorColumns, column))) candidates.push_back(board.index(column, row));
        }
    }
    return candidates;
}

void placeCopy(DesignBoard& board, const Rule& rule, int cell, bool big, bool fills) {
    std::vector<int>& stack = board.stacks[size_t(cell)];
    if (big) {
        stack = rule.gids;
        // The three covered cells stay on the board but hold nothing, so isPlain refuses them from
        // now on. On 9 columns, a piece at cell 10 clears 11, 19 and 20.
        for (int covered : {cell + 1, cell + board.columns, cell + board.columns + 1}) board.stacks[size_t(covered)].clear();
    } else if (fills) {
        stack = rule.gids;
    } else {
        // The piece below stays, but with more than one entry the cell is no longer plain and
        // takes no second copy.
        stack.insert(stack.end(), rule.gids.begin(), rule.gids.end());
    }
}

// The cell a copy's mirror image takes: across the middle column, a 2 × 2 piece by its far edge.
int mirrorCell(const DesignBoard& board, int cell, bool big) {
    // Cells count along the rows. A 2 × 2 piece at column 1 of 9 covers 1 and 2; its image covers
    // 6 and 7, so its own cell is column 6, not 7.
    const int column = cell % board.columns, row = cell / board.columns;
    return board.index(mirrorColumn(board, column) - (big ? 1 : 0), row);
}

}  // namespace

// Unsigned arithmetic wraps the same way on every platform, so a seed always gives the same
// series. Changing a constant or a shift would move the pieces of existing designs.
uint64_t PlacementRandom::next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// On false the board keeps what was placed up to then, so the caller should drop it.
bool applyPlacement(DesignBoard& board, const std::string& rules, uint64_t seed, std::string* error) {
    PlacementRandom random(seed);
    bool mirrored = false;
    for (const std::string& text : splitList(rules)) {
        const std::vector<std::string> parts = splitList(text, ':');
        if (parts[0] == "mirror" && parts.size() == 1) {
            // This holds for the rules that follow; those before it stay unmirrored. Conveyors and
            // snail ways ignore it.
            mirrored = true;
            continue;
        }
        if (parts[0] == "conveyor") {
            if (!placeConveyor(board, parts, error)) return false;
            continue;
        }
        if (parts[0] == "snail") {
            if (!placeSnailWay(board, parts, error)) return false;
            continue;
        }
        // These two names are also catalog tokens, so they must be caught before parseRule, which
        // would scatter them over the board as pieces.
        if (parts[0] == "crt" || parts[0] == "col") {
            if (!placeEdge(board, parts, mirrored, random, error)) return false;
            continue;
        }
        if (parts[0] == "channel") {
            if (!placeChannels(board, parts, mirrored, random, error)) return false;
            continue;
        }
        const std::optional<Rule> rule = parseRule(text, error);
        if (!rule) return false;
        bool big = false, fills = false;
        // One big or filling piece decides for the whole stacked token. A tile without a spec
        // counts as neither.
        for (int gid : rule->gids) {
            const std::optional<ElementSpec> spec = specOf(gid);
            if (!spec) continue;
            big = big || PieceKinds::isBigPiece(spec->type);
            fills = fills || PieceKinds::fillsCell(spec->type, spec->status);
        }
        for (int left = rule->count; left > 0;) {
            // The list is made anew for each round, since the last copy has used up cells.
            const std::vector<int> candidates = candidateCells(board, *rule, big);
            if (candidates.empty()) {
                *error = "no plain cell left for " + text;
                return false;
            }
            // A mirrored copy prefers a cell whose image is free too; the middle column is its own.
            std::vector<int> paired;
            if (mirrored)
                for (int cell : candidates)
                    if (contains(candidates, mirrorCell(board, cell, big)) &&
                        (left >= 2 || mirrorCell(board, cell, big) == cell))
                        paired.push_back(cell);
            // With one copy left, just a cell that is its own image counts as paired. If no cell
            // qualifies, any candidate is taken and the copy stays single.
            const std::vector<int>& pool = paired.empty() ? candidates : paired;
            const int cell = pool[random.below(pool.size())];
            placeCopy(board, *rule, cell, big, fills);
            --left;
            const int twin = mirrorCell(board, cell, big);
            // The first copy may have taken cells its image needs. On 9 columns a 2 × 2 piece at
            // column 3 has its image at column 4, and both need column 4. The image is then
            // dropped and the next round places the copy still owed.
            if (!paired.empty() && twin != cell && contains(candidateCells(board, *rule, big), twin)) {
                placeCopy(board, *rule, twin, big, fills);
                --left;
            }
        }
    }
    return true;
}
