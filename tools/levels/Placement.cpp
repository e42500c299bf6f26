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

bool isPlain(const DesignBoard& board, int column, int row) {
    if (column < 0 || column >= board.columns || row < 0 || row >= board.rows) return false;
    const size_t cell = size_t(board.index(column, row));
    return board.present[cell] && board.stacks[cell].size() == 1 && board.stacks[cell][0] == *PieceCatalog::gidOf("Random");
}

struct Rule {
    std::vector<int> gids;
    int count = 0;
    int lowRow = 0;
    int highRow = 8;
};

std::optional<int> number(const std::string& text) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(text);
}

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
        if (!low || !high || *low > *high) {
            *error = "bad row range in " + text;
            return std::nullopt;
        }
        rule.lowRow = *low;
        rule.highRow = *high;
    }
    return rule;
}

std::vector<int> overlay(const std::string& token) { return *parseCellToken(token); }

// A line of cells along a row ("row3") or a column ("col4"), every cell present; nothing when the
// line names no full line of the board.
std::optional<std::vector<int>> lineCells(const DesignBoard& board, const std::string& line) {
    const bool row = line.rfind("row", 0) == 0;
    const bool column = line.rfind("col", 0) == 0;
    const std::optional<int> at = line.size() > 3 ? number(line.substr(3)) : std::nullopt;
    if ((!row && !column) || !at || *at >= (row ? board.rows : board.columns)) return std::nullopt;
    std::vector<int> cells;
    for (int i = 0; i < (row ? board.columns : board.rows); ++i) {
        const int cell = row ? board.index(i, *at) : board.index(*at, i);
        if (!board.present[size_t(cell)] || board.stacks[size_t(cell)].empty()) return std::nullopt;
        cells.push_back(cell);
    }
    return cells;
}

// "conveyor:LINE:DIRECTION": a belt over the whole line, its first end tile pointing against it.
bool placeConveyor(DesignBoard& board, const std::vector<std::string>& parts, std::string* error) {
    static const std::map<std::string, std::pair<std::string, std::string>> kBelts = {
        {"right", {"cr", "er"}}, {"left", {"cl", "el"}}, {"up", {"cu", "eu"}}, {"down", {"cd", "ed"}}};
    static const std::map<std::string, std::string> kAgainst = {
        {"right", "el"}, {"left", "er"}, {"up", "ed"}, {"down", "eu"}};
    std::optional<std::vector<int>> cells = parts.size() == 3 ? lineCells(board, parts[1]) : std::nullopt;
    const auto belt = parts.size() == 3 ? kBelts.find(parts[2]) : kBelts.end();
    if (!cells || belt == kBelts.end()) {
        *error = "a conveyor rule is conveyor:rowN|colN:right|left|up|down";
        return false;
    }
    if (parts[2] == "left" || parts[2] == "down") std::reverse(cells->begin(), cells->end());
    for (size_t i = 0; i < cells->size(); ++i) {
        std::vector<int>& stack = board.stacks[size_t((*cells)[i])];
        for (int gid : overlay(belt->second.first)) stack.push_back(gid);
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
        if (i == 0) stack = overlay("sl+swb");
        else stack.push_back(overlay(i + 1 == cells->size() ? "swe" : "sw")[0]);
    }
    return true;
}

// "crt:N" / "col:N": pearl creators above N columns, collectors below N columns.
bool placeEdge(DesignBoard& board, const std::vector<std::string>& parts, PlacementRandom& random, std::string* error) {
    const int count = parts.size() == 2 ? number(parts[1]).value_or(-1) : -1;
    const bool creators = parts[0] == "crt";
    std::vector<int>& chosen = creators ? board.creatorColumns : board.collectorColumns;
    std::vector<int> free;
    for (int column = 0; column < board.columns; ++column) {
        const int edgeRow = creators ? board.rows - 1 : 0;
        if (board.present[size_t(board.index(column, edgeRow))] &&
            std::find(chosen.begin(), chosen.end(), column) == chosen.end()) {
            free.push_back(column);
        }
    }
    if (count < 0 || count > int(free.size())) {
        *error = "no room for " + parts[0] + ":" + (parts.size() > 1 ? parts[1] : "");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const size_t pick = random.below(free.size());
        chosen.push_back(free[pick]);
        free.erase(free.begin() + long(pick));
    }
    std::sort(chosen.begin(), chosen.end());
    return true;
}

}  // namespace

uint64_t PlacementRandom::next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool applyPlacement(DesignBoard& board, const std::string& rules, uint64_t seed, std::string* error) {
    PlacementRandom random(seed);
    for (const std::string& text : splitList(rules)) {
        const std::vector<std::string> parts = splitList(text, ':');
        if (parts[0] == "conveyor") {
            if (!placeConveyor(board, parts, error)) return false;
            continue;
        }
        if (parts[0] == "snail") {
            if (!placeSnailWay(board, parts, error)) return false;
            continue;
        }
        if (parts[0] == "crt" || parts[0] == "col") {
            if (!placeEdge(board, parts, random, error)) return false;
            continue;
        }
        const std::optional<Rule> rule = parseRule(text, error);
        if (!rule) return false;
        bool big = false, fills = false;
        for (int gid : rule->gids) {
            const std::optional<ElementSpec> spec = specOf(gid);
            if (!spec) continue;
            big = big || PieceKinds::isBigPiece(spec->type);
            fills = fills || PieceKinds::fillsCell(spec->type, spec->status);
        }
        for (int copy = 0; copy < rule->count; ++copy) {
            std::vector<int> candidates;
            for (int row = rule->lowRow; row <= rule->highRow && row < board.rows; ++row) {
                for (int column = 0; column < board.columns; ++column) {
                    const bool free = big ? isPlain(board, column, row) && isPlain(board, column + 1, row) &&
                                                isPlain(board, column, row + 1) && isPlain(board, column + 1, row + 1)
                                          : isPlain(board, column, row);
                    if (free) candidates.push_back(board.index(column, row));
                }
            }
            if (candidates.empty()) {
                *error = "no plain cell left for " + text;
                return false;
            }
            const int cell = candidates[random.below(candidates.size())];
            std::vector<int>& stack = board.stacks[size_t(cell)];
            if (big) {
                stack = rule->gids;
                for (int covered : {cell + 1, cell + board.columns, cell + board.columns + 1}) {
                    board.stacks[size_t(covered)].clear();
                }
            } else if (fills) {
                stack = rule->gids;
            } else {
                stack.insert(stack.end(), rule->gids.begin(), rule->gids.end());
            }
        }
    }
    return true;
}
