#pragma once
// The rules over the whole chart, as a new player meets the levels in order: which kinds each
// level introduces (the rows of its new-piece box), one new kind a level, their reuse, the
// colours, bosses after the kinds their skills make, and that everything of the format occurs.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/levels/check/CheckedLevel.h"
#include "tools/levels/check/Violation.h"

namespace chart_rules {

// The kinds a new player has met: tutorial keys (BoardBuilder::newElementKey).
using MetKinds = std::set<int>;

// The levels passed after which training map n is on offer (TrainingMaps::mapsOnOffer).
int trainingOfferedAt(int mapNumber);

// One mechanism counts as one kind: eel and house, snail way and snail, pearl and collector,
// seagrass and grower, coral seed and coral. The key of the mechanism's first piece.
int kindGroup(int key);
bool isColourKey(int key);

// The key of a box row's kind name: a piece name, or a kind name that stands for its stages and
// directions ("Hedgehog", "Door", "Conveyor"); the two ice rows are "IceBlockThin" and
// "IceBlockThick". Nothing for a name that is no kind or stands for two rows ("IceBlock").
std::optional<int> kindNameKey(const std::string& name);
// The keys an "introduces" cell names; the names that are no kind go to `unknown`.
std::set<int> introducedKeys(const std::string& cell, std::vector<std::string>* unknown);

// The chart read in order, each level against the kinds met before it; whole when levels[i] is
// level i + 1 for all 800.
struct Chart {
    std::vector<CheckedLevel> levels;
    std::vector<int> numbers;                // each level's shown number
    std::vector<std::set<int>> introduced;   // keys of each level's box rows
    std::map<int, MetKinds> metAfter;        // met kinds after that many levels, for the training maps
};

// The rules over the chart. `introduces`, when not empty, holds each level's design cell.
Violations checkChart(const Chart& chart, const std::vector<std::string>& introduces);
// Training map n (read against the kinds met after its offer) brings no new row.
Violations checkTrainingIntroduces(const CheckedLevel& map, int mapNumber);

}  // namespace chart_rules
