#pragma once
// A design table: a comma-separated file with a header line, one row a line, no quoting. Every row
// keeps its raw line, so replacing single cells rewrites only those cells and leaves every other
// byte of the file as it was (calibration writes its figures back this way).
#include <map>
#include <optional>
#include <string>
#include <vector>

struct DesignRow {
    std::string raw;                 // the line as read, without its "\n"
    std::vector<std::string> cells;  // the line split at commas
};

class DesignTable {
public:
    // Parses a table's text; fails on an empty text, a row whose cell count differs from the
    // header's, a blank line or a header that names a column twice.
    static std::optional<DesignTable> parse(const std::string& text, std::string* error);
    static std::optional<DesignTable> read(const std::string& path, std::string* error);

    const std::vector<std::string>& columns() const { return columns_; }
    bool hasColumn(const std::string& column) const { return index_.count(column) != 0; }
    size_t size() const { return rows_.size(); }
    const DesignRow& row(size_t i) const { return rows_[i]; }
    // The cell of row i in the named column; "" when the column is not in the header.
    const std::string& cell(size_t i, const std::string& column) const;

    // Replaces one cell of row i. The value may hold no comma and no line end.
    bool replaceCell(size_t i, const std::string& column, const std::string& value, std::string* error);

    // The whole file: the header and the rows as read, with their replaced cells.
    std::string text() const;
    bool write(const std::string& path, std::string* error) const;

private:
    std::string header_;
    std::vector<std::string> columns_;
    std::map<std::string, size_t> index_;
    std::vector<DesignRow> rows_;
    bool finalNewline_ = true;
};

// Splits a cell list at ';' ("" gives no items).
std::vector<std::string> splitList(const std::string& cell, char separator = ';');
