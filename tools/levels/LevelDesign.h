#pragma once
// From a design row to its document: the board (a shape or a literal board with its placement
// rules applied) and the map properties the row's cells give.
#include <map>
#include <optional>
#include <string>

#include "tools/levels/DesignBoard.h"
#include "tools/levels/DesignTable.h"

class DesignFolder {
public:
    // Reads shapes.txt of the folder; literal boards are read from boards/ when a row names one.
    static std::optional<DesignFolder> load(const std::string& dir, std::string* error);

    const std::string& dir() const { return dir_; }
    // A shape name, or "@name" for boards/name.txt.
    std::optional<DesignBoard> board(const std::string& cell, std::string* error) const;

    // The document of levels.csv's row i.
    std::optional<std::string> levelDocument(const DesignTable& levels, size_t i, std::string* error) const;
    // The document of training.csv's row i: only "Element", "Score" and the pieces are read.
    std::optional<std::string> trainingDocument(const DesignTable& training, size_t i, std::string* error) const;

private:
    std::optional<DesignBoard> placedBoard(const DesignTable& table, size_t i, std::string* error) const;

    std::string dir_;
    std::map<std::string, DesignBoard> shapes_;
};

// How many pieces of a target kind the board holds, as "Name:all" counts them; nothing for kinds
// that have no count on the board (the colours).
std::optional<int> boardCount(const DesignBoard& board, const std::string& target);
