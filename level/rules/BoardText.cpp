/*
 * Converts boards to text and back for BoardText. Reading goes from lines to blank-separated
 * tokens, then to the parts between overlay marks, then to a kind and its marked numbers; a part
 * that cannot be read fails the whole board. Writing walks the same levels in the other direction.
 * Both share the kind table and the mark characters, so a change to either alters the two
 * directions together.
 */
#include <charconv>
#include <sstream>

#include "level/rules/BoardState.h"

namespace {

constexpr const char* kNoCell = ".";
constexpr const char* kEmpty = "_";
constexpr char kOverlay = '+';
constexpr char kHidden = '~';

// Index = ElementType value; "" where no kind has the value. The colour fish are one letter
// so that a board of fish reads at a glance.
constexpr const char* kKindCodes[] = {
    "?",          "R",           "G",           "B",         "Y",          "P",         "W",
    "SadFish",    "ColorfulFish", "",           "",          "Hedgehog",   "Shark",     "IceBlock",
    "SnowBlock",  "HermitCrab",  "ElectricEel", "ElectricEelHouse", "Shell", "CoralSeed", "Coral",
    "TortoiseEgg", "Numismatics", "Snail",      "SnailWay",  "SnailWayEnds", "SeaGrass", "SeaGrassStack",
    "Dolphin",    "FireStack",   "Butterfly",   "BlackPearl", "BlackPearlCollector", "Venom", "Octopus",
    "Conveyor",   "ConveyorEnd", "Channel",     "Door",      "Jellyfish",  "JellyfishPink", "JellyfishColor",
    "Line",       "Piranha",     "Reef",
};
// An entry's position is its kind's value, so a name inserted in the middle would shift each kind
// after it. The 45 entries cover 0 to 44; values from 45 up are written as numbers.
constexpr int kKindCount = sizeof kKindCodes / sizeof kKindCodes[0];

std::optional<int32_t> readNumber(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    // The whole text has to be one number: "5x" stops before its end, and a value beyond 32 bits
    // sets the fault. A leading minus is accepted, a leading plus is not.
    if (fault != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<ElementType> readKind(std::string_view code) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (*kKindCodes[kind] && code == kKindCodes[kind]) return static_cast<ElementType>(kind);
    }
    // Kinds without a name are written as their number; a named kind must use its name.
    const std::optional<int32_t> number = readNumber(code);
    // One kind has one spelling: "12" is refused because that value is Shark, while "45" lies
    // beyond the table and is taken as it stands.
    if (number && (*number < 0 || *number >= kKindCount || !*kKindCodes[*number])) {
        return static_cast<ElementType>(*number);
    }
    return std::nullopt;
}

bool isMark(char c) { return c == ':' || c == '*' || c == '^' || c == '#'; }

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline gives no last part after a closing separator. Adding the empty one keeps "R+" from
    // passing as a plain "R": its second part then fails to parse as a piece.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

std::vector<std::string> tokensOf(const std::string& line) {
    std::vector<std::string> tokens;
    std::istringstream in(line);
    // Splitting on any run of whitespace lets columns be aligned freely, and a blank line gives no
    // tokens.
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// Reads one cell's token into `cell`; false for a token that names no cell form.
bool readCell(const std::string& token, BoardCell& cell, int& nextId) {
    if (token == kNoCell) return true;
    // The first part is the main piece or the empty mark, the rest are overlays.
    // "G+SnailWay+Line:3" on a fresh count gives G id 1, SnailWay id 2 and Line id 3. On failure
    // the cell may be half filled, so the caller has to drop the board.
    const std::vector<std::string> parts = splitOn(token, kOverlay);
    if (parts.empty()) return false;
    cell.exists = true;
    if (parts[0] != kEmpty) {
        std::optional<PieceRecord> piece = BoardText::parsePiece(parts[0]);
        if (!piece) return false;
        piece->id = nextId++;
        cell.mainPiece = *piece;
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        std::optional<PieceRecord> overlay = BoardText::parsePiece(parts[i]);
        if (!overlay) return false;
        overlay->id = nextId++;
        cell.overlays.push_back(*overlay);
    }
    return true;
}

}  // namespace

std::string BoardText::formatPiece(const PieceRecord& piece) {
    const int kind = piece.kind;
    // The range test comes before the table lookup, since a record may hold a negative or larger
    // kind.
    std::string token = kind >= 0 && kind < kKindCount && *kKindCodes[kind] ? kKindCodes[kind] : std::to_string(kind);
    if (piece.status != 0) token += ":" + std::to_string(piece.status);
    if (piece.multiple != 0) token += "*" + std::to_string(piece.multiple);
    if (piece.trainingExtra != 0) token += "^" + std::to_string(piece.trainingExtra);
    if (piece.tag != 0) token += "#" + std::to_string(piece.tag);
    if (piece.hidden) token += kHidden;
    return token;
}

std::optional<PieceRecord> BoardText::parsePiece(const std::string& written) {
    // The cover mark is taken off first, so it counts only as the last character; left in the
    // middle it would spoil the kind or a number.
    const bool hidden = !written.empty() && written.back() == kHidden;
    const std::string token = hidden ? written.substr(0, written.size() - 1) : written;
    size_t at = 0;
    while (at < token.size() && !isMark(token[at])) ++at;
    const std::optional<ElementType> kind = readKind(std::string_view(token).substr(0, at));
    if (!kind) return std::nullopt;
    PieceRecord piece;
    piece.kind = *kind;
    piece.hidden = hidden;
    // One flag per mark, so a repeated mark such as "R:5:1" is refused instead of the last one
    // winning. The order of the marks is free here, though formatPiece writes them in a fixed one.
    bool seen[4] = {};
    while (at < token.size()) {
        const char mark = token[at];
        // Each value runs to the next mark. In "IceBlock:4#2" the first pass reads 4 into status
        // and stops at '#', the second reads 2 into tag. A mark with nothing behind it fails in
        // readNumber.
        size_t end = at + 1;
        while (end < token.size() && !isMark(token[end])) ++end;
        const std::optional<int32_t> value = readNumber(std::string_view(token).substr(at + 1, end - at - 1));
        const int slot = mark == ':' ? 0 : mark == '*' ? 1 : mark == '^' ? 2 : 3;
        if (!value || seen[slot]) return std::nullopt;
        seen[slot] = true;
        int32_t* fields[4] = {&piece.status, &piece.multiple, &piece.trainingExtra, &piece.tag};
        *fields[slot] = *value;
        at = end;
    }
    return piece;
}

std::optional<BoardState> BoardText::parse(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<BoardState> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> tokens = tokensOf(line);
        // Dropping lines without tokens also allows blank lines between rows, and it ensures that
        // the first line kept gives at least one column.
        if (!tokens.empty()) lines.push_back(std::move(tokens));
    }
    if (lines.empty()) return fail("no rows");
    const int rows = static_cast<int>(lines.size());
    const int columns = static_cast<int>(lines[0].size());
    BoardState board = BoardState::sized(columns, rows);
    int nextId = 1;
    // Ids follow the cell order, bottom row first, so read the rows from the last line up.
    for (int row = 0; row < rows; ++row) {
        // Text runs from the top row down while row 0 is the bottom: with three lines, row 0 reads
        // lines[2]. The row number in the message below therefore counts from the bottom too.
        const std::vector<std::string>& tokens = lines[rows - 1 - row];
        if (static_cast<int>(tokens.size()) != columns) {
            return fail("row " + std::to_string(row) + " has " + std::to_string(tokens.size()) + " cells, not " +
                        std::to_string(columns));
        }
        for (int col = 0; col < columns; ++col) {
            if (!readCell(tokens[col], board.cells[board.indexOf(row, col)], nextId)) {
                return fail("unreadable cell \"" + tokens[col] + "\"");
            }
        }
    }
    return board;
}

std::string BoardText::format(const BoardState& board) {
    std::string text;
    for (int row = board.rows - 1; row >= 0; --row) {
        for (int col = 0; col < board.columns; ++col) {
            const BoardCell& cell = board.cells[board.indexOf(row, col)];
            if (col > 0) text += ' ';
            if (!cell.exists) {
                // A cell that does not exist is written as the bare mark, so a piece or overlay
                // still stored in it is not kept in the text.
                text += kNoCell;
                continue;
            }
            text += cell.mainPiece ? formatPiece(*cell.mainPiece) : kEmpty;
            for (const PieceRecord& overlay : cell.overlays) text += kOverlay + formatPiece(overlay);
        }
        if (row > 0) text += '\n';
    }
    return text;
}
