// The rules of a level's properties: size, kind, goal, limit, scores, refill, booster, targets
// and boss.
#include "tools/levels/check/LevelRules.h"

#include <algorithm>
#include <array>

#include "level/file/LevelText.h"
#include "level/file/PieceNames.h"
#include "level/rules/LessonRules.h"

namespace content_rules {
namespace {

// Boss kinds (BossInfo::bossKind) whose skills matter to the content.
constexpr int kCrab = 1, kTurtle = 2, kShark = 4, kStarfish = 5, kPagurian = 8, kOctopus = 9, kJellyfishBoss = 11;

// Holds references only, so the place and the list must outlive it. Checks that take the list
// directly append to the same one, which keeps the violations in the order the checks run.
struct Report {
    const std::string& where;
    Violations& out;
    void add(const std::string& rule, const std::string& detail) const { out.push_back({where, rule, detail}); }
};

// The goal is tested first, so a boss kind left in the record of a level with another goal does
// not count.
bool bossIs(const CheckedLevel& level, int kind) {
    return level.targetType == TargetBoss && level.boss.bossKind == kind;
}

void checkSize(const CheckedLevel& level, const Report& report) {
    if (!fitsBoardArea(level))
        report.add("size", std::to_string(level.columns) + " × " + std::to_string(level.rows) + " cells, not 1-9 a side");
    const engine::Size tile = level.map->getTileSize();
    if (tile.width != kCellSide || tile.height != kCellSide) report.add("tiled", "tiles are not 84 × 84");
    const std::string missing = missingTiledAttribute(level.mapTag);
    if (!missing.empty()) report.add("tiled", "the map element lacks " + missing);
    if (!boardBuilds(level)) report.add("board", "the board building makes no cell or finds no colour");
}

// Compares chart and document in both directions, so a missing boss and an unexpected one are both
// reported. Outside the time slots the mere presence of "Type" is a violation, even with an empty
// text.
void checkKind(const CheckedLevel& level, int levelNumber, const Report& report) {
    const MapNodeKind kind = chartKind(levelNumber);
    const bool boss = level.targetType == TargetBoss;
    const std::string type = level.property("Type");
    if (kind == MapNodeBoss && !boss) report.add("kind", "the chart has a boss level here, the document no \"Boss\"");
    if (kind != MapNodeBoss && boss) report.add("kind", "a boss on a level the chart does not give a boss");
    if (kind == MapNodeTime && type != "Time") report.add("kind", "the chart has a time level here, \"Type\" is not \"Time\"");
    if (kind != MapNodeTime && level.hasProperty("Type"))
        report.add("kind", "a moves level with a \"Type\" property (\"" + type + "\")");
}

// Both ends are allowed: 8 and 60 moves pass, 7 and 61 do not; 30 and 300 seconds pass, 29 and 301
// do not. The message quotes the property as written, while the comparison uses the parsed number.
void checkLimit(const CheckedLevel& level, const Report& report) {
    const bool time = level.limitType == LimitTime;
    const int low = time ? 30 : 8, high = time ? 300 : 60;
    if (level.limit < low || level.limit > high)
        report.add("limit", "\"" + level.property("Limit") + "\" is not " + std::to_string(low) + "-" +
                                std::to_string(high) + (time ? " seconds" : " moves"));
}


// Names are looked up from the raw list, because the refill table holds kinds and weights but not
// the names as written. The colour count and the weights are then judged on the table itself,
// where refillTypes and refillWeights share an index.
void checkRefill(const CheckedLevel& level, const Report& report) {
    for (const std::string& entry : LevelText::splitList(level.property("Element"))) {
        const std::string name = LevelText::splitEntry(entry).name;
        if (!PieceNames::refill(name)) report.add("element", "\"" + name + "\" is no refill name");
    }
    const size_t colours = level.refillTable.levelColours.size();
    if (colours < 3 || colours > 6) report.add("element", std::to_string(colours) + " colours, not 3-6");
    for (size_t i = 0; i < level.refillTable.refillWeights.size(); ++i) {
        if (level.refillTable.refillWeights[i] <= 0)
            report.add("element", "kind " + std::to_string(level.refillTable.refillTypes[i]) + " has no positive weight");
    }
}

// Whether the level holds, or its boss makes, what the booster acts on.
bool boosterActs(const CheckedLevel& level, PropsType booster) {
    auto holds = [&level](ElementType kind) { return level.placesOnBoard(kind); };
    // A case can be met by pieces drawn on the board, by the refill or by the boss in play. The
    // refill is asked only for Hedgehog and SadFish; Psychedelic looks at the targets instead of
    // the board. A booster without a case counts as having nothing to act on.
    switch (booster) {
    case Defibrillator: return holds(Hedgehog) || level.refills(Hedgehog);
    case Sonar: return holds(ElectricEel) || bossIs(level, kStarfish);
    case Depressant: return holds(SadFish) || level.refills(SadFish) || bossIs(level, kCrab);
    case Torch: return holds(IceBlock);
    case Hammer: return holds(HermitCrab) || bossIs(level, kPagurian);
    case Incubator: return holds(TortoiseEgg);
    case Shovel: return holds(SeaGrass) || holds(SeaGrassStack);
    case Somnifacient: return holds(Shark) || holds(Octopus) || bossIs(level, kShark);
    case Spongia: return holds(Jellyfish) || holds(JellyfishPink) || holds(JellyfishColor) || bossIs(level, kJellyfishBoss);
    case Sucker: return holds(Venom) || holds(Octopus) || bossIs(level, kOctopus);
    case Weeder: return holds(Snail);
    case Psychedelic: return level.targets.count(FishWhite) != 0;
    default: return false;
    }
}

void checkBooster(const CheckedLevel& level, const Report& report) {
    if (!level.hasProperty("Props")) return;
    const std::string name = level.property("Props");
    // The optional is empty when "Props" is there but names no booster, so this test must come
    // before the dereference in the next branch.
    if (!level.booster) report.add("props", "\"" + name + "\" names no level booster");
    else if (!boosterActs(level, *level.booster)) report.add("props", name + " finds nothing to act on");
}

// A way counts once it has at least two cells: ways of 4, 1 and 3 cells give 2.
int completeSnailWays(const CheckedLevel& level) {
    int complete = 0;
    for (const std::vector<int>& way : level.board.snailWays) complete += way.size() > 1 ? 1 : 0;
    return complete;
}

// What the board holds of a kind that never refills.
int boardSupply(const CheckedLevel& level, ElementType kind) {
    // A JellyfishPink supplies two towards the target: 3 Jellyfish and 2 JellyfishPink make 3 + 2
    // * 2 = 7, so a target of 7 passes and one of 8 fails.
    if (kind == Jellyfish) return level.countOnBoard(Jellyfish) + 2 * level.countOnBoard(JellyfishPink);
    return level.countOnBoard(kind);
}

// Tests whether one target can be met from the board, the refill or the boss level's pieces. A
// boss level passes a count of 0, since its targets are bare kinds, so each case must also fail on
// an empty supply and not only on one that is too small.
void checkTarget(const CheckedLevel& level, ElementType kind, int count, const std::string& name, const Report& report) {
    auto fail = [&](const std::string& why) { report.add("target", name + ": " + why); };
    // The range test relies on the fish colours lying next to each other in ElementType, from
    // FishRed to FishWhite.
    if (kind >= FishRed && kind <= FishWhite) {
        const auto& colours = level.refillTable.levelColours;
        if (std::find(colours.begin(), colours.end(), kind) == colours.end()) fail("the colour is not in the refill");
        return;
    }
    switch (kind) {
    case Hedgehog:
    case Numismatics:
        // One source is enough here, and the count is not compared with what the board holds,
        // since the refill can bring more.
        if (!level.placesOnBoard(kind) && !level.refills(kind)) fail("none on the board or in the refill");
        return;
    case Snail:
        if (completeSnailWays(level) == 0) fail("no complete snail way");
        return;
    case BlackPearl:
        if (level.board.pearlCollectorColumns.empty()) fail("no collector");
        // A creator lifts the demand on the pearls already placed. Without one the board must hold
        // the whole count, and at least one pearl on a boss level, where the count is 0.
        if (level.board.pearlCreatorColumns.empty() && level.board.blackPearlsOnBoard < std::max(count, 1))
            fail("no creator and too few pearls on the board");
        return;
    case Venom:
        // With an Octopus on the board the Venom count is not held to the pieces drawn; without
        // one Venom falls through to the same supply test as the kinds below.
        if (level.placesOnBoard(Octopus)) return;
        [[fallthrough]];
    case IceBlock:
    case Shark:
    case HermitCrab:
    case ElectricEel:
    case TortoiseEgg:
    case Jellyfish: {
        const int supply = boardSupply(level, kind);
        // The zero test stands apart because on a boss level 0 > 0 is false, and a kind the board
        // lacks would pass.
        if (supply == 0 || count > supply)
            fail(std::to_string(count) + " asked, the board holds " + std::to_string(supply));
        return;
    }
    default: return;
    }
}

void checkTargets(const CheckedLevel& level, const Report& report) {
    const std::vector<std::string> entries = LevelText::splitList(level.property("Target"));
    if (level.targetType == TargetScore) return;
    const bool boss = level.targetType == TargetBoss;
    for (const std::string& entry : entries) {
        const LevelText::Entry parts = LevelText::splitEntry(entry);
        const std::optional<ElementType> kind = PieceNames::target(parts.name);
        if (!kind) {
            report.add("target", "\"" + parts.name + "\" is no target name");
            continue;
        }
        // True when the form is wrong for the goal: a boss level's entry with a count, or a
        // collect level's entry without one. The entry is then skipped, so the code below sees a
        // count exactly when the level has no boss.
        if (boss != !parts.value) {
            report.add("target", parts.name + (boss ? ": a boss level lists bare kinds" : ": no count"));
            continue;
        }
        // A count that cannot be read becomes 0 and is reported by the next line, just like a
        // written 0.
        const int count = parts.value ? LevelText::readInt(*parts.value).value_or(0) : 0;
        if (!boss && count < 1) report.add("target", parts.name + ": the count is not a positive number");
        checkTarget(level, *kind, count, parts.name, report);
    }
    // A turtle boss needs at least two targets, any other level one. The parsed targets are
    // counted here, not the entries of the text.
    const size_t low = bossIs(level, kTurtle) ? 2 : 1;
    if (level.targets.size() < low || level.targets.size() > 4)
        report.add("target", std::to_string(level.targets.size()) + " targets, not " + std::to_string(low) + "-4");
}

void checkBoss(const CheckedLevel& level, const Report& report) {
    if (level.targetType != TargetBoss) return;
    const std::string text = level.property("Boss");
    const std::vector<std::string> entries = LevelText::splitList(text);
    // The size test comes first and guards the three index accesses. A level or hp that is no
    // number reads as 0 and fails its own lower bound.
    const bool good = entries.size() == 3 && PieceNames::bossKind(entries[0]) &&
                      LevelText::readInt(entries[1]).value_or(0) >= 1 && LevelText::readInt(entries[2]).value_or(0) > 0;
    if (!good) report.add("boss", "\"" + text + "\" is not Boss_K,level,hp with K 1-12, level 1 on and hp above 0");
    if (level.limitType != LimitMove) report.add("boss", "a boss level is a moves level");
}

}  // namespace

// Both the written list and the parsed scores must have three entries. The order is strict: 100,
// 100, 200 fails at the second score. For the first score the test i == 0 keeps the code from
// reading before the start.
bool threeAscendingScores(const CheckedLevel& level) {
    bool good = LevelText::splitList(level.property("Score")).size() == 3 && level.stars.size() == 3;
    for (size_t i = 0; good && i < level.stars.size(); ++i)
        good = level.stars[i] > 0 && (i == 0 || level.stars[i] > level.stars[i - 1]);
    return good;
}

bool fitsBoardArea(const CheckedLevel& level) {
    return level.columns >= 1 && level.columns <= kMaxSide && level.rows >= 1 && level.rows <= kMaxSide;
}

// A missing colour fails the board even when it has cells, and a board with no existing cell fails
// even when the colours are there.
bool boardBuilds(const CheckedLevel& level) {
    const auto& cells = level.board.cells;
    return !level.board.colourMissing &&
           std::any_of(cells.begin(), cells.end(), [](const BuiltCell& cell) { return cell.exists; });
}

MapNodeKind chartKind(int levelNumber) {
    // Built once, on the first call, by walking the slots and turning them round into a table by
    // level.
    static const std::array<MapNodeKind, kLevelCount> kinds = [] {
        std::array<MapNodeKind, kLevelCount> byLevel{};
        for (int slot = 0; slot < map_slots::kSlotCount; ++slot) {
            const MapNodeKind kind = map_slots::kMapNodeKinds[size_t(slot)];
            // The number of levels before a slot is the zero-based index of its level: 0 before
            // means level 1. A slot that is no level can share that number with the level after
            // it, so isLevel must keep it from overwriting the entry.
            const int index = map_slots::levelsBefore(slot);
            if (map_slots::isLevel(kind) && index >= 0 && index < kLevelCount) byLevel[size_t(index)] = kind;
        }
        return byLevel;
    }();
    // A number outside 1-800 gives MapNodeBox, which checkKind treats like a moves level.
    return levelNumber >= 1 && levelNumber <= kLevelCount ? kinds[size_t(levelNumber - 1)] : MapNodeBox;
}

bool isLessonLevel(int levelNumber) {
    // Lessons are looked up by zero-based index, so level 4 asks for index 3.
    return (levelNumber >= 1 && levelNumber <= 3) || LessonRules::propLesson(levelNumber - 1).has_value();
}

bool hasLessonCells(int levelNumber) {
    if (levelNumber >= 1 && levelNumber <= 3) return true;
    const std::optional<PropLesson> lesson = LessonRules::propLesson(levelNumber - 1);
    // The prop lesson's third step is where it works on the board; the Reset lesson has none.
    return lesson && LessonRules::propStep(2, *lesson).has_value();
}

// Runs the checks one after another on one list; none stops the others, so a document with several
// mistakes shows them all in one run.
Violations checkLevel(const CheckedLevel& level, int levelNumber) {
    Violations out;
    const std::string where = levelPlace(levelNumber);
    const Report report{where, out};
    checkSize(level, report);
    checkKind(level, levelNumber, report);
    checkLimit(level, report);
    if (!threeAscendingScores(level))
        report.add("score", "\"" + level.property("Score") + "\" is not three ascending positive scores");
    checkRefill(level, report);
    checkBooster(level, report);
    checkTargets(level, report);
    checkBoss(level, report);
    checkMechanisms(level, where, out);
    checkReach(level, where, out);
    // Asks for lesson cells and not just for a lesson: a level whose prop lesson has no step on
    // the board may keep its random cells.
    if (hasLessonCells(levelNumber)) checkLessonBoard(level, levelNumber, out);
    return out;
}

}  // namespace content_rules
