// The rules of the lesson boards (their lessons check cells after falls, so the board must carry
// them as drawn) and of the training maps (of which only the refill and the scores are read).
#include "level/rules/LessonRules.h"
#include "level/rules/MoveSearch.h"
#include "level/rules/RunRules.h"
#include "tools/levels/check/LevelRules.h"

namespace content_rules {

void checkLessonBoard(const CheckedLevel& level, int levelNumber, Violations& out) {
    const std::string where = levelPlace(levelNumber);
    if (level.columns != kMaxSide || level.rows != kMaxSide) out.push_back({where, "lesson", "the board is not 9 × 9"});
    if (level.hasProperty("Props")) out.push_back({where, "lesson", "a level booster would change the board first"});
    // The first lesson rings the target icons, and a score goal has none.
    if (level.targetType != TargetCollect) out.push_back({where, "lesson", "a lesson level without collect targets"});
    for (const LevelObject& object : level.objects) {
        if (object.spec.type == Random) {
            out.push_back({where, "lesson", "a Random cell at cell " + std::to_string(object.cell)});
            break;
        }
    }
    const BoardState state = level.board.state();
    if (!RunRules::findRuns(state).empty()) out.push_back({where, "lesson", "the initial board holds a run"});
    if (!MoveSearch::find(state, level.board.swapBarriers, false).found())
        out.push_back({where, "lesson", "the initial board offers no move"});
    // The scripted lessons of the first levels open on the board as drawn.
    if (levelNumber <= 3) {
        LessonPlay play;
        play.levelIndex = levelNumber - 1;
        const LessonDecision first = LessonRules::dispatch(play, state, level.board.swapBarriers);
        if (first.answer != LessonAnswer::Shown)
            out.push_back({where, "lesson", "the first lesson step does not show on the initial board"});
    }
}

Violations checkTraining(const CheckedLevel& level, int mapNumber) {
    Violations out;
    const std::string where = trainingPlace(mapNumber);
    for (const auto& [name, value] : level.map->getProperties()) {
        if (name != "Element" && name != "Score") out.push_back({where, "training", "\"" + name + "\" is never read"});
    }
    if (!level.map->getObjectGroup(LevelObjects::kGroupName)) out.push_back({where, "training", "no \"Elements\" group"});
    const size_t colours = level.refillTable.levelColours.size();
    if (colours < 5 || colours > 6) out.push_back({where, "training", std::to_string(colours) + " colours, not 5-6"});
    if (!threeAscendingScores(level))
        out.push_back({where, "score", "\"" + level.property("Score") + "\" is not three ascending positive scores"});
    if (!fitsBoardArea(level)) out.push_back({where, "size", "the board does not fit 9 × 9"});
    const std::string missing = missingTiledAttribute(level.mapTag);
    if (!missing.empty()) out.push_back({where, "tiled", "the map element lacks " + missing});
    if (!boardBuilds(level)) out.push_back({where, "board", "the board building makes no cell or finds no colour"});
    checkMechanisms(level, where, out);
    return out;
}

}  // namespace content_rules
