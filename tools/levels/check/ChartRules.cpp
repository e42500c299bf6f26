/*
 * Checks rules that span the whole set of levels: when kinds and colours first appear, how often
 * they return, and whether every piece, boss, booster and target is used somewhere. `checkChart`
 * runs the checks in a fixed order, and they append to one list of violations, so a single call
 * reports everything it finds. They compare kinds by integer key, with related kinds folded
 * together by `kindGroup`. `chart.introduced` runs parallel to `chart.levels`, the entry at index
 * i belonging to level i + 1. Training maps have a check of their own.
 */
#include "tools/levels/check/ChartRules.h"

#include <algorithm>
#include <cctype>

#include "common/TrainingMaps.h"
#include "level/file/GameUtils.h"
#include "level/file/PieceNames.h"
#include "level/rules/PieceKinds.h"
#include "tools/levels/DesignTable.h"
#include "tools/levels/PieceCatalog.h"
#include "tools/levels/check/LevelRules.h"

namespace chart_rules {
namespace {

// A new kind should be in at least 3 of the 15 levels after its first, and in 10 levels altogether
// with the first one counted.
constexpr int kLookAhead = 15;
constexpr int kSoonUses = 3;
constexpr int kUses = 10;
// Boss kinds run from 0 to 11, while the messages name them Boss_1 to Boss_12.
constexpr int kBossKinds = 12;
constexpr int kColourLessons = 3;   // levels 1-3 may bring several colours
constexpr size_t kFirstColours = 5;   // the first lesson board shows five, the sixth comes on level 2 or 3
constexpr size_t kColours = 6;

// The key of a kind with its other two fields at 0, which lets a bare kind be compared with the
// keys of placed pieces.
int keyOf(ElementType kind) { return BoardBuilder::newElementKey({kind, 0, 0}); }

// The kind a boss's skill makes, which the player must have met before it fights.
const std::map<int, int>& bossMakes() {
    // The keys on the left are boss kinds counted from 0. A boss without an entry is not held to
    // the rule that its kind must be met first.
    static const std::map<int, int> makes = {
        {1, keyOf(SadFish)},  {3, keyOf(SnowBlock)},  {4, keyOf(Shark)},  {5, keyOf(ElectricEel)},
        {8, keyOf(HermitCrab)}, {9, keyOf(Venom)}, {10, keyOf(Reef)}, {11, keyOf(Jellyfish)},
    };
    return makes;
}

// The kind groups a level holds: its pieces and the kinds its refill brings.
std::set<int> heldGroups(const CheckedLevel& level) {
    std::set<int> held;
    for (const LevelObject& object : level.objects) {
        // A key of 0 stands for no kind, and such a piece is left out.
        if (const int key = BoardBuilder::newElementKey(object.spec)) held.insert(kindGroup(key));
    }
    // The weight plays no part: a kind listed in the refill counts as held whatever its weight.
    for (const auto& [kind, weight] : level.refill) held.insert(kindGroup(keyOf(kind)));
    return held;
}

std::string keyList(const std::set<int>& keys) {
    std::string text;
    for (int key : keys) text += (text.empty() ? "" : ";") + std::to_string(key);
    return text;
}

// Holds a reference to the caller's list, so a const report can still add to it, but it must not
// outlive that list.
struct ChartReport {
    Violations& out;
    void add(int levelNumber, const std::string& rule, const std::string& detail) const {
        out.push_back({levelPlace(levelNumber), rule, detail});
    }
};

void checkIntroduced(const Chart& chart, const std::vector<std::string>& introduces, const ChartReport& report) {
    for (size_t i = 0; i < chart.levels.size(); ++i) {
        const int number = int(i) + 1;
        const std::set<int>& keys = chart.introduced[i];
        // The list from the design may be shorter than the chart. Levels past its end skip this
        // comparison but still go through the rules below.
        if (i < introduces.size()) {
            std::vector<std::string> unknown;
            // A name that is not recognised is missing from the set, so it can bring a second
            // violation when the sets are compared.
            const std::set<int> designed = introducedKeys(introduces[i], &unknown);
            for (const std::string& name : unknown) report.add(number, "introduces", "\"" + name + "\" is no kind");
            if (designed != keys)
                report.add(number, "introduces", "the design lists " + keyList(designed) + ", the box shows " + keyList(keys));
        }
        std::set<int> groups, colours;
        // Grouping comes before counting, so an ElectricEelHouse and an ElectricEel first shown on
        // the same level count as one new kind.
        for (int key : keys) (isColourKey(key) ? colours : groups).insert(kindGroup(key));
        if (!colours.empty() && number > kColourLessons) report.add(number, "introduction", "a colour first placed after level 3");
        if (number == 1 && colours.size() != kFirstColours)
            report.add(number, "introduction", std::to_string(colours.size()) + " colours, not five");
        if (groups.size() > 1) report.add(number, "introduction", "more than one new kind: " + keyList(groups));
        // On a level that is both a boss and a lesson level, the message says boss.
        const bool boss = chart.levels[i].targetType == TargetBoss;
        if (!groups.empty() && (content_rules::isLessonLevel(number) || boss))
            report.add(number, "introduction", std::string("a new kind on a ") + (boss ? "boss" : "lesson") + " level");
    }
}

void checkAllColours(const Chart& chart, const ChartReport& report) {
    // Keys of other kinds go in as 0, and that single entry is erased before the count.
    std::set<int> colours;
    for (size_t i = 0; i < chart.introduced.size() && int(i) < kColourLessons; ++i)
        for (int key : chart.introduced[i]) colours.insert(isColourKey(key) ? key : 0);
    colours.erase(0);
    if (colours.size() != kColours) report.add(kColourLessons, "introduction", "levels 1-3 place " + std::to_string(colours.size()) + " colours, not all six");
}

void checkReuse(const Chart& chart, const ChartReport& report) {
    std::vector<std::set<int>> held;
    for (const CheckedLevel& level : chart.levels) held.push_back(heldGroups(level));
    // Levels are walked in order and `emplace` does not overwrite, so each group keeps the index
    // of its earliest level.
    std::map<int, size_t> first;
    for (size_t i = 0; i < chart.introduced.size(); ++i)
        for (int key : chart.introduced[i]) first.emplace(kindGroup(key), i);
    for (const auto& [group, at] : first) {
        if (isColourKey(group)) continue;
        int soon = 0, all = 0;
        // The first level counts towards `all` but not towards `soon`, which covers only the 15
        // levels after it.
        for (size_t i = at; i < held.size(); ++i) {
            if (!held[i].count(group)) continue;
            ++all;
            if (i > at && i <= at + kLookAhead) ++soon;
        }
        // Near the end fewer levels remain, so less is asked: a kind first shown on level 49 of 50
        // has one level ahead and needs one further use, and on level 50 it needs none. The total
        // of 10 is not lowered in this way. The subtraction is unsigned and relies on `at` being
        // an index within `held`.
        const int ahead = int(std::min<size_t>(kLookAhead, held.size() - 1 - at));
        if (soon < std::min(kSoonUses, ahead))
            report.add(int(at) + 1, "reuse", "kind " + std::to_string(group) + " is in " + std::to_string(soon) + " of the next 15 levels");
        if (all < kUses) report.add(int(at) + 1, "reuse", "kind " + std::to_string(group) + " is in " + std::to_string(all) + " levels");
    }
}

void checkColoursAndBosses(const Chart& chart, const ChartReport& report) {
    std::set<int> met;
    for (size_t i = 0; i < chart.levels.size(); ++i) {
        const CheckedLevel& level = chart.levels[i];
        const int number = int(i) + 1;
        // Added before the colour test, so a colour that this level itself places may also refill
        // on it.
        met.insert(chart.introduced[i].begin(), chart.introduced[i].end());
        for (ElementType colour : level.refillTable.levelColours) {
            if (!met.count(keyOf(colour))) report.add(number, "colour", "colour " + std::to_string(colour) + " refills before any level places it");
        }
        if (level.targetType != TargetBoss) continue;
        const auto makes = bossMakes().find(level.boss.bossKind);
        // Met before this level: this level's own rows come too late for its boss.
        if (makes != bossMakes().end() && (!met.count(makes->second) || chart.introduced[i].count(makes->second)))
            report.add(number, "boss", "the boss makes kind " + std::to_string(makes->second) + " before any level shows it");
    }
}

// Gathers what all levels use first and compares afterwards, since one use anywhere in the set is
// enough. These violations belong to the place "set" and not to a level.
void checkEverythingOccurs(const Chart& chart, Violations& out) {
    std::set<std::string> placed;
    std::set<int> bosses, boosters, targets;
    for (const CheckedLevel& level : chart.levels) {
        for (const LevelObject& object : level.objects) placed.insert(object.pieceName);
        if (level.targetType == TargetBoss) bosses.insert(level.boss.bossKind);
        if (level.booster) boosters.insert(*level.booster);
        for (const auto& [kind, target] : level.targets) targets.insert(kind);
    }
    // Every catalogue piece must be placed by its exact name; Hedgehog_2 is the one exception.
    for (const CatalogTile& tile : PieceCatalog::tiles()) {
        if (tile.name != "Hedgehog_2" && !placed.count(tile.name))
            out.push_back({"set", "occurs", "no level places " + tile.name});
    }
    for (int kind = 0; kind < kBossKinds; ++kind) {
        if (!bosses.count(kind)) out.push_back({"set", "occurs", "no level fights Boss_" + std::to_string(kind + 1)});
    }
    // Walks the enumerators by value with both ends included, so a booster added outside these two
    // would not be checked.
    for (int booster = Defibrillator; booster <= Weeder; ++booster) {
        if (!boosters.count(booster)) out.push_back({"set", "occurs", "no level has booster " + std::to_string(booster)});
    }
    // Kinds without a target sprite name are passed over, so they raise no violation when no level
    // targets them.
    for (int kind = Random; kind <= Reef; ++kind) {
        if (!GameUtils::targetSpriteFrameName(ElementType(kind)).empty() && !targets.count(kind))
            out.push_back({"set", "occurs", "no level targets kind " + std::to_string(kind)});
    }
}

}  // namespace

// Tries the numbers of passed levels upwards from 0 and returns the first at which the map is on
// offer. A map that is not on offer even with all levels passed gets the level count.
int trainingOfferedAt(int mapNumber) {
    for (int passed = 0; passed <= content_rules::kLevelCount; ++passed)
        if (TrainingMaps::mapsOnOffer(passed) >= mapNumber) return passed;
    return content_rules::kLevelCount;
}

// Maps a companion kind to the kind it belongs with, such as SnailWay to Snail; any other key is
// its own group. It is a single lookup, so a value on the right should not also stand on the left.
int kindGroup(int key) {
    static const std::map<int, int> second = {
        {keyOf(ElectricEelHouse), keyOf(ElectricEel)}, {keyOf(SnailWay), keyOf(Snail)},
        {keyOf(BlackPearlCollector), keyOf(BlackPearl)}, {keyOf(SeaGrassStack), keyOf(SeaGrass)},
        {keyOf(Coral), keyOf(CoralSeed)},
    };
    const auto found = second.find(key);
    return found == second.end() ? key : found->second;
}

// Depends on the colours' keys lying together, with FishRed lowest and FishWhite highest.
bool isColourKey(int key) { return key >= keyOf(FishRed) && key <= keyOf(FishWhite); }

std::optional<int> kindNameKey(const std::string& name) {
    // The two ice rows: thin ice, and ice thick enough to fill its cell.
    if (name == "IceBlockThin") return BoardBuilder::newElementKey(*PieceNames::piece("IceBlock_5"));
    if (name == "IceBlockThick") return BoardBuilder::newElementKey(*PieceNames::piece("IceBlock_0"));
    // A set, so that several stages with the same key count once and the name stays unambiguous.
    std::set<int> keys;
    for (const CatalogTile& tile : PieceCatalog::tiles()) {
        const std::optional<ElementSpec> spec = PieceNames::piece(tile.name);
        if (!spec || !BoardBuilder::newElementKey(*spec)) continue;
        // An exact piece name wins at once, even over stage matches already collected.
        if (tile.name == name) return BoardBuilder::newElementKey(*spec);
        // A kind name stands for its stages and directions: "Hedgehog" for "Hedgehog_0", "Door"
        // for "DoorClose".
        const bool stage = tile.name.size() > name.size() && tile.name.rfind(name, 0) == 0 &&
                           (tile.name[name.size()] == '_' || std::isupper(static_cast<unsigned char>(tile.name[name.size()])));
        // What follows the name must be an underscore or a capital, so "Hedge" does not match
        // "Hedgehog_0". The cast is there because `isupper` is undefined for negative values.
        if (stage) keys.insert(BoardBuilder::newElementKey(*spec));
    }
    // No match, or matches with different keys, gives nothing, so an ambiguous name is treated as
    // unknown.
    if (keys.size() != 1) return std::nullopt;
    return *keys.begin();
}

std::set<int> introducedKeys(const std::string& cell, std::vector<std::string>* unknown) {
    std::set<int> keys;
    for (const std::string& name : splitList(cell)) {
        // Names with the same key fall together in the set. With a null `unknown`, names that are
        // not recognised are dropped without a trace.
        if (const std::optional<int> key = kindNameKey(name)) keys.insert(*key);
        else if (unknown) unknown->push_back(name);
    }
    return keys;
}

Violations checkChart(const Chart& chart, const std::vector<std::string>& introduces) {
    Violations out;
    const ChartReport report{out};
    checkIntroduced(chart, introduces, report);
    checkAllColours(chart, report);
    checkReuse(chart, report);
    checkColoursAndBosses(chart, report);
    checkEverythingOccurs(chart, out);
    return out;
}

Violations checkTrainingIntroduces(const CheckedLevel& map, int mapNumber) {
    Violations out;
    // Every kind the map's board lists as new is a violation, because a map should show only what
    // the levels before it have shown. The number in the text is how many levels must be passed
    // before the map is on offer.
    for (const ElementSpec& spec : map.board.newElements)
        out.push_back({trainingPlace(mapNumber), "introduction",
                       "kind " + std::to_string(BoardBuilder::newElementKey(spec)) + " before level " +
                           std::to_string(trainingOfferedAt(mapNumber)) + " shows it"});
    return out;
}

}  // namespace chart_rules
