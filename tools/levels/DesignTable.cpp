/*
 * Reads a comma-separated table, gives out cells by row number and column name, and writes the
 * table back with little disturbed. Each row is held twice, as its raw line and as split cells;
 * lookups use the cells, output uses the raw lines, and replaceCell keeps the two in step. parse
 * makes every row as wide as the header, and the later lookups rely on that. splitList does the
 * splitting for lines and cells here and for the lists inside cells elsewhere.
 */
#include "tools/levels/DesignTable.h"

#include <fstream>
#include <sstream>

// Empty items between separators are kept: "a;;b" gives three items and "a;" gives two, the second
// empty. Only a wholly empty text gives none. Row widths depend on this, as an empty cell must
// still count.
std::vector<std::string> splitList(const std::string& cell, char separator) {
    std::vector<std::string> items;
    if (cell.empty()) return items;
    size_t start = 0;
    while (true) {
        const size_t end = cell.find(separator, start);
        items.push_back(cell.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return items;
}

std::optional<DesignTable> DesignTable::parse(const std::string& text, std::string* error) {
    DesignTable table;
    std::vector<std::string> lines = splitList(text, '\n');
    // A text ending in a newline splits into one extra empty item, so "h\na\n" gives "h", "a" and
    // "". That item is dropped, and its absence is remembered so that text() adds no newline the
    // file did not have.
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    } else {
        table.finalNewline_ = false;
    }
    if (lines.empty()) {
        *error = "the table is empty";
        return std::nullopt;
    }
    table.header_ = lines[0];
    table.columns_ = splitList(lines[0], ',');
    for (size_t i = 0; i < table.columns_.size(); ++i) {
        // emplace refuses a name already present, so each name leads to exactly one cell position.
        if (!table.index_.emplace(table.columns_[i], i).second) {
            *error = "the header names column " + table.columns_[i] + " twice";
            return std::nullopt;
        }
    }
    for (size_t n = 1; n < lines.size(); ++n) {
        DesignRow row{lines[n], splitList(lines[n], ',')};
        if (row.cells.size() != table.columns_.size()) {
            *error = "line " + std::to_string(n + 1) + " has " + std::to_string(row.cells.size()) +
                     " cells, the header " + std::to_string(table.columns_.size());
            return std::nullopt;
        }
        table.rows_.push_back(std::move(row));
    }
    return table;
}

std::optional<DesignTable> DesignTable::read(const std::string& path, std::string* error) {
    // Binary mode here and in write stops the library from translating line ends, which would
    // change bytes outside the replaced cells.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<DesignTable> table = parse(text.str(), error);
    if (!table) *error = path + ": " + *error;
    return table;
}

const std::string& DesignTable::cell(size_t i, const std::string& column) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    const auto found = index_.find(column);
    // Only the column is checked; for a known column, i must be below size().
    return found == index_.end() ? kNone : rows_[i].cells[found->second];
}

bool DesignTable::replaceCell(size_t i, const std::string& column, const std::string& value, std::string* error) {
    const auto found = index_.find(column);
    if (found == index_.end() || i >= rows_.size()) {
        *error = "no cell " + column + " in row " + std::to_string(i + 1);
        return false;
    }
    // A comma or line end would change how the line splits when the file is next read, so it is
    // refused before anything is altered.
    if (value.find_first_of(",\n\r") != std::string::npos) {
        *error = "a cell cannot hold a comma or a line end: " + value;
        return false;
    }
    DesignRow& row = rows_[i];
    // The cell's place in the raw line: after as many commas as cells before it.
    size_t start = 0;
    // For column 1 of "a,bb,c" the comma at 1 gives start 2 and the next comma gives end 4, so
    // "bb" is replaced. The search finds enough commas because parse matched the row's width to
    // the header.
    for (size_t c = 0; c < found->second; ++c) start = row.raw.find(',', start) + 1;
    const size_t end = row.raw.find(',', start);
    row.raw.replace(start, (end == std::string::npos ? row.raw.size() : end) - start, value);
    // The split copy must follow the raw line, or cell() would go on returning the old value.
    row.cells[found->second] = value;
    return true;
}

std::string DesignTable::text() const {
    std::string out = header_;
    for (const DesignRow& row : rows_) {
        out += '\n';
        out += row.raw;
    }
    // Newlines are put before rows rather than after them, so the last one depends only on how the
    // file ended.
    if (finalNewline_) out += '\n';
    return out;
}

bool DesignTable::write(const std::string& path, std::string* error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string all = text();
    if (!out || !out.write(all.data(), static_cast<std::streamsize>(all.size()))) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}
