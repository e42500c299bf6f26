/*
 * Turns props and piece records into plain data by table lookups and board scans. A prop's kind
 * selects both its timeline entry and the test a cell must pass to be listed for its effect.
 * Records of new pieces become sorted rows whose drawn piece and status may differ from the
 * record, and the text key is built from such a row. Nothing is kept between calls; the random
 * engine passed in is used for one prop alone.
 */
#include "level/rules/StartRules.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "level/rules/PieceKinds.h"

namespace {

// The two statuses ice is drawn with in the new-piece box. A record's status is mapped to one of
// them, so the text key of an ice row ends in 2 or 5.
constexpr int32_t kThinIceDrawn = 2;
constexpr int32_t kThickIceDrawn = 5;

// Does not look at whether the cell exists; callers test that first.
bool hasOverlay(const BoardCell& cell, ElementType kind) {
    return std::any_of(cell.overlays.begin(), cell.overlays.end(),
                       [kind](const PieceRecord& overlay) { return overlay.kind == kind; });
}

bool mainIs(const BoardCell& cell, std::initializer_list<ElementType> kinds) {
    return cell.exists && cell.mainPiece &&
           std::find(kinds.begin(), kinds.end(), cell.mainPiece->kind) != kinds.end();
}

bool fishWithStatus(const BoardCell& cell, int32_t status) {
    return cell.exists && cell.mainPiece && PieceKinds::isFish(cell.mainPiece->kind) &&
           cell.mainPiece->status == status;
}

}  // namespace

// Step, Time and Double have an entry here but no case in propCells, so their start reaches no
// cells.
std::optional<StartProp> StartRules::prop(PropsType type) {
    switch (type) {
    case Step: return StartProp{"props-step.csb", "Panel_1", "sp_addstep"};
    case Time: return StartProp{"props-time.csb", "Panel_1", "sp_addstep"};
    case Double: return StartProp{"props-double.csb", "Panel_1", "sp_double"};
    case Defibrillator: return StartProp{"props-elect1.csb", "Panel_1", "sp_defibrillator"};
    case Sonar: return StartProp{"props-sonar.csb", "Panel_1", "sp_sonar"};
    case Depressant: return StartProp{"props-antidote.csb", "Panel_1", "sp_depressant"};
    case Torch: return StartProp{"props-fire.csb", "Panel_2", "sp_torch"};
    case Hammer: return StartProp{"props-hammer.csb", "Panel_1", "sp_hammer"};
    case Incubator: return StartProp{"props-incubator.csb", "Panel_2", "sp_incubator"};
    case Shovel: return StartProp{"props-shovel.csb", "Panel_1", "sp_shovel"};
    case Somnifacient: return StartProp{"props-pill.csb", "Panel_2", "sp_somnifacient"};
    case Spongia: return StartProp{"props-spongia.csb", "Panel_1", "sp_spongia"};
    case Psychedelic: return StartProp{"props-shell.csb", "Panel_1", "sp_psychedelic"};
    case Sucker: return StartProp{"props-sucker.csb", "Panel_1", "sp_sucker"};
    case Weeder: return StartProp{"props-super.csb", "Panel_1", "sp_weeder"};
    default: return std::nullopt;
    }
}

StartPropCells StartRules::propCells(PropsType type, const BoardState& board, RandomEngine& random) {
    StartPropCells cells;
    for (const BoardCell& cell : board.cells) {
        const int index = cell.index;
        switch (type) {
        case Defibrillator:
            if (mainIs(cell, {Hedgehog}) && cell.mainPiece->status <= 1) cells.changed.push_back(index);
            break;
        case Sonar:
            if (fishWithStatus(cell, Paralysis)) cells.changed.push_back(index);
            break;
        case Depressant:
        case Psychedelic:
            if (fishWithStatus(cell, type == Depressant ? Sad : Normal)) cells.changed.push_back(index);
            break;
        case Torch:
            // An ice overlay is listed as changed and ice as the main piece as hit, so one cell
            // can be in both lists.
            if (cell.exists && hasOverlay(cell, IceBlock)) cells.changed.push_back(index);
            if (mainIs(cell, {IceBlock})) cells.hit.push_back(index);
            break;
        case Shovel:
            if (cell.exists && hasOverlay(cell, SeaGrass)) cells.changed.push_back(index);
            break;
        case Somnifacient:
            if (mainIs(cell, {Shark, Octopus})) cells.changed.push_back(index);
            break;
        case Weeder:
            if (mainIs(cell, {Snail})) cells.changed.push_back(index);
            break;
        case Hammer:
            if (mainIs(cell, {HermitCrab})) cells.hit.push_back(index);
            break;
        case Incubator:
            if (mainIs(cell, {TortoiseEgg})) cells.hit.push_back(index);
            break;
        case Spongia:
            if (mainIs(cell, {Jellyfish, JellyfishPink, JellyfishColor})) cells.hit.push_back(index);
            break;
        case Sucker:
            if (mainIs(cell, {Venom})) cells.hit.push_back(index);
            break;
        default:
            break;
        }
    }
    // Shuffling and then cutting gives a random choice without repeats: of 25 plain fish 10
    // remain, of 6 all remain. The minimum matters because resize would otherwise pad a short list
    // with zeros, which name cell 0. These cells stay in drawn order, not index order.
    if (type == Psychedelic) {
        random.shuffle(cells.changed);
        cells.changed.resize(std::min(cells.changed.size(), static_cast<size_t>(kPsychedelicFish)));
    }
    return cells;
}

int StartRules::roleBonus(GameLimitType limitType, int bonusMoves, int bonusSeconds) {
    return limitType == LimitTime ? bonusSeconds : bonusMoves;
}

// A time level with chinese set gives start-time-cn.png; a move level without it gives
// start-move-en.png.
std::string StartRules::bonusPicture(GameLimitType limitType, bool chinese) {
    return engine::format("start-%s-%s.png", limitType == LimitTime ? "time" : "move", chinese ? "cn" : "en");
}

std::vector<NewElementRow> StartRules::newElementRows(std::vector<ElementSpec> records) {
    // The list was taken by value, so the caller's order is untouched. The stable sort keeps
    // records of one kind in their given order, and duplicates each get a row.
    std::stable_sort(records.begin(), records.end(),
                     [](const ElementSpec& a, const ElementSpec& b) { return a.type < b.type; });
    std::vector<NewElementRow> rows;
    for (const ElementSpec& record : records) {
        NewElementRow row;
        row.kind = record.type;
        row.drawn = record.type;
        switch (record.type) {
        case SadFish: row.drawn = FishRed; row.drawnStatus = Sad; break;
        case ColorfulFish: row.drawn = FishRed; row.drawnStatus = Colorful; break;
        // Status 1 or 2 is drawn as 2, and 3 or more as 5.
        case IceBlock: row.drawnStatus = record.status <= kThinIceDrawn ? kThinIceDrawn : kThickIceDrawn; break;
        case Line: row.scale = 0.8f; row.drop = 13; break;
        case BlackPearlCollector: row.drop = 28; break;
        default: break;
        }
        rows.push_back(row);
    }
    return rows;
}

// The key takes the record's kind, not the drawn one: a sad fish is drawn as FishRed but keeps
// SadFish in its key. Kinds that newElementRows gives no drawn status end in 0.
std::string StartRules::rowTextKey(const NewElementRow& row) {
    return engine::format("Course_Element_%d_%d", static_cast<int>(row.kind), static_cast<int>(row.drawnStatus));
}
