#pragma once
// One broken content rule: where ("level 12", "training 3", "map", "set"), which rule, and what
// exactly is wrong. Printed as "where: rule: detail".
#include <string>
#include <vector>

struct Violation {
    std::string where;
    std::string rule;
    std::string detail;

    std::string line() const { return where + ": " + rule + ": " + detail; }
    bool operator==(const Violation&) const = default;
};

using Violations = std::vector<Violation>;

// "level N" and "training N", as the lines name them.
std::string levelPlace(int levelNumber);
std::string trainingPlace(int mapNumber);
