/*
 * Turns the design folder's two text forms, literal boards and shape masks, into DesignBoard
 * values. Both list the top row first while a board counts rows from the bottom, so both parsers
 * flip the row number as they fill cells. A board cell goes from token to gids through
 * parseCellToken, whereas a shape cell receives one fixed piece. On bad input the parsers put a
 * sentence in `error` and return nullopt, never a half-filled result.
 */
#include "tools/levels/DesignBoard.h"

#include <algorithm>
#include <sstream>
#include <tuple>

#include "level/file/PieceNames.h"
#include "tools/levels/DesignTable.h"
#include "tools/levels/PieceCatalog.h"

namespace {

// The limit for both dimensions in both parsers; their error sentences spell it out as 1-9 and
// must change with it.
constexpr int kMaxSide = 9;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// One token per column naming `piece` or "-"; the columns that name it.
std::optional<std::vector<int>> edgeColumns(const std::vector<std::string>& tokens, const std::string& piece,
                                            std::string* error) {
    // Filled from left to right, which gives the ascending order the board's column lists promise.
    std::vector<int> columns;
    for (size_t c = 0; c < tokens.size(); ++c) {
        if (tokens[c] == piece) columns.push_back(int(c));
        else if (tokens[c] != "-") {
            *error = "the row outside the board takes only " + piece + " or -, not " + tokens[c];
            return std::nullopt;
        }
    }
    return columns;
}

}  // namespace

DesignBoard DesignBoard::sized(int columns, int rows) {
    DesignBoard board;
    board.columns = columns;
    board.rows = rows;
    // A new board is all holes with empty stacks, so the parsers touch only the cells that exist.
    board.present.assign(size_t(columns * rows), false);
    board.stacks.assign(size_t(columns * rows), {});
    return board;
}

// The gids keep the order of the token, so "r+i5" gives r's gid before i5's. One unknown piece
// rejects the whole token, and an empty token gives an empty list rather than nullopt.
std::optional<std::vector<int>> parseCellToken(const std::string& token) {
    std::vector<int> gids;
    for (const std::string& piece : splitList(token, '+')) {
        const std::optional<int> gid = PieceCatalog::gidOfToken(piece);
        if (!gid) return std::nullopt;
        gids.push_back(*gid);
    }
    return gids;
}

std::optional<DesignBoard> parseBoardText(const std::string& text, std::string* error) {
    std::vector<std::vector<std::string>> grid;
    std::vector<std::string> above, below;
    for (const std::string& line : splitList(text, '\n')) {
        if (line.empty() || line[0] == '#') continue;
        // The label is six characters long, which substr(6) skips. It must start the line, since
        // an indented one would be read as a board row. A repeated label replaces the earlier row.
        if (startsWith(line, "above:")) above = words(line.substr(6));
        else if (startsWith(line, "below:")) below = words(line.substr(6));
        else if (!words(line).empty()) grid.push_back(words(line));
    }
    const int rows = int(grid.size());
    // The first row sets the width that every other row, and the two edge rows, must match.
    const int columns = rows ? int(grid[0].size()) : 0;
    if (rows < 1 || rows > kMaxSide || columns < 1 || columns > kMaxSide) {
        *error = "a board has 1-9 rows of 1-9 tokens";
        return std::nullopt;
    }
    DesignBoard board = DesignBoard::sized(columns, rows);
    for (int line = 0; line < rows; ++line) {
        if (int(grid[size_t(line)].size()) != columns) {
            *error = "row " + std::to_string(line + 1) + " has " + std::to_string(grid[size_t(line)].size()) +
                     " tokens, the first " + std::to_string(columns);
            return std::nullopt;
        }
        const int row = rows - 1 - line;
        for (int column = 0; column < columns; ++column) {
            const std::string& token = grid[size_t(line)][size_t(column)];
            const int cell = board.index(column, row);
            if (token == "-") continue;
            board.present[size_t(cell)] = true;
            // The cell is already marked present, so a covered cell differs from a hole by that
            // flag alone; both have empty stacks.
            if (token == "=") continue;
            const std::optional<std::vector<int>> gids = parseCellToken(token);
            if (!gids) {
                *error = "unknown token " + token + " in row " + std::to_string(line + 1);
                return std::nullopt;
            }
            board.stacks[size_t(cell)] = *gids;
        }
    }
    // Runs the same checks for both edge rows, each paired with its piece token, its label for
    // errors and the list it fills.
    for (const auto& [tokens, piece, label, out] : {std::tuple{&above, "crt", "above", &board.creatorColumns},
                                                    std::tuple{&below, "col", "below", &board.collectorColumns}}) {
        // A missing edge row is allowed and leaves its column list empty.
        if (tokens->empty()) continue;
        if (int(tokens->size()) != columns) {
            *error = std::string("the ") + label + " row needs one token per column";
            return std::nullopt;
        }
        const std::optional<std::vector<int>> columnsNamed = edgeColumns(*tokens, piece, error);
        if (!columnsNamed) return std::nullopt;
        *out = *columnsNamed;
    }
    return board;
}

std::optional<std::map<std::string, DesignBoard>> parseShapes(const std::string& text, std::string* error) {
    std::map<std::string, DesignBoard> shapes;
    const int randomGid = *PieceCatalog::gidOf("Random");
    std::string name;
    std::vector<std::string> mask;
    // Checks the rows gathered under the current name and stores them as a shape. It runs when the
    // next name appears and once more after the last line; before the first name there is nothing
    // to store, which counts as success.
    auto finish = [&]() -> bool {
        if (name.empty()) return true;
        const int rows = int(mask.size());
        const int columns = rows ? int(mask[0].size()) : 0;
        // The bounds are tested first, so a name with no rows fails here before any row is read.
        if (rows < 1 || rows > kMaxSide || columns < 1 || columns > kMaxSide ||
            std::any_of(mask.begin(), mask.end(), [columns](const std::string& m) { return int(m.size()) != columns; })) {
            *error = "shape " + name + " is not 1-9 rows of one width, 1-9 cells";
            return false;
        }
        DesignBoard board = DesignBoard::sized(columns, rows);
        for (int line = 0; line < rows; ++line) {
            for (int column = 0; column < columns; ++column) {
                const char mark = mask[size_t(line)][size_t(column)];
                if (mark != '#' && mark != '-') {
                    *error = "shape " + name + " holds " + mark + ", not # or -";
                    return false;
                }
                if (mark == '-') continue;
                const int cell = board.index(column, rows - 1 - line);
                board.present[size_t(cell)] = true;
                // A one-piece stack, so every cell of a shape starts filled, unlike the empty
                // stacks sized gives.
                board.stacks[size_t(cell)] = {randomGid};
            }
        }
        // emplace does not overwrite an existing entry, so a second shape of the same name is
        // reported instead of replacing the first.
        if (!shapes.emplace(name, std::move(board)).second) {
            *error = "shape " + name + " is named twice";
            return false;
        }
        return true;
    };
    for (const std::string& line : splitList(text, '\n')) {
        if (line.empty()) continue;
        if (line[0] == '[' && line.back() == ']') {
            // The previous shape must be closed before name and mask are reset, because finish
            // reads both.
            if (!finish()) return std::nullopt;
            name = line.substr(1, line.size() - 2);
            mask.clear();
        } else if (name.empty()) {
            *error = "a mask row before the first [name]";
            return std::nullopt;
        } else {
            mask.push_back(line);
        }
    }
    // No further name line follows the last shape, so it is closed here.
    if (!finish()) return std::nullopt;
    return shapes;
}
