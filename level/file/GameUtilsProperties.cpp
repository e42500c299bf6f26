/*
 * Turns the text properties of a level map into the typed values a play starts from.
 * analyzeTMXProperties fetches each property and hands its text to one small reader, which cuts it
 * up with LevelText and looks names up in PieceNames. Unknown names and unreadable numbers are
 * skipped or replaced by a default, so reading never fails; levelLoadFault judges the result
 * later. The boss is read before the targets, because the target reader needs to know whether this
 * is a boss level.
 */
#include <optional>
#include <unordered_map>

#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/GameUtils.h"
#include "level/file/LevelText.h"
#include "level/file/PieceNames.h"
#include "level/rules/Boss.h"

using namespace engine;

namespace {

std::string property(const TMXTiledMap& map, const char* name) { return map.getProperty(name).asString(); }

void readBoss(const std::string& text, BossInfo& boss) {
    // The order is kind, level, hit points, as in "Boss_3,2,40". Entry 0 exists even for an empty
    // text, since splitList returns at least one piece.
    const std::vector<std::string> entries = LevelText::splitList(text);
    // A name outside "Boss_1" … "Boss_12" still makes a playable boss level: the first kind.
    boss.bossKind = PieceNames::bossKind(entries[0]).value_or(0);
    boss.bossLevel = entries.size() > 1 ? LevelText::readInt(entries[1]).value_or(0) : 0;
    // Missing or unreadable hit points become 0, which levelLoadFault refuses for a boss level.
    boss.hitPoints = entries.size() > 2 ? LevelText::readInt(entries[2]).value_or(0) : 0;
    boss.damage = 0;
    boss.skillCount = 0;
    boss.skillPeriod = 0;
    boss.skillCounter = 0;
    // Comes last, so that it finds kind and level filled in and the counters cleared.
    Boss::getAttackInfo(boss);
}

// Entries with a count set that target; bare names count on boss levels only, as display-only
// entries. An entry whose count is no number is skipped rather than read as 0.
void readTargets(const std::string& text, bool bossLevel, LevelTargets& targets) {
    // For "A:20,B,C:x" with known names, A gets the count 20, B an entry without a count on boss
    // levels only, and C nothing. If a name is repeated, the later entry replaces the earlier one.
    for (const std::string& piece : LevelText::splitList(text)) {
        const LevelText::Entry entry = LevelText::splitEntry(piece);
        const std::optional<ElementType> type = PieceNames::target(entry.name);
        if (!type) continue;
        if (!entry.value) {
            if (bossLevel) targets[*type] = TargetAndRealized{};
            continue;
        }
        const std::optional<int32_t> count = LevelText::readInt(*entry.value);
        if (!count) continue;
        TargetAndRealized target;
        target.targetCount = *count;
        targets[*type] = target;
    }
}

void readRefill(const std::string& text, RefillWeights& refill) {
    if (text.empty()) return;
    for (const std::string& piece : LevelText::splitList(text)) {
        const LevelText::Entry entry = LevelText::splitEntry(piece);
        const std::optional<ElementType> type = PieceNames::refill(entry.name);
        if (!type) continue;
        // A bare name or an unreadable weight is stored as 0, which buildRefillTable later turns
        // into an equal share of the rest.
        refill[*type] = entry.value ? LevelText::readWeight(*entry.value) : 0.0;
    }
}

// A star threshold that is no number is left out instead of becoming a zero threshold.
void readStarScores(const std::string& text, std::vector<int>& starScores) {
    if (text.empty()) return;
    // Skipped entries close up: "1000,x,3000" yields two scores, and levelLoadFault then refuses
    // the level outside training.
    for (const std::string& entry : LevelText::splitList(text)) {
        if (entry.empty()) continue;
        if (const std::optional<int32_t> score = LevelText::readInt(entry)) starScores.push_back(*score);
    }
}

std::optional<PropsType> boosterOf(const std::string& name) {
    static const std::unordered_map<std::string, PropsType> boosters = {
        {"Defibrillator", Defibrillator}, {"Sonar", Sonar},     {"Depressant", Depressant},
        {"Torch", Torch},                 {"Hammer", Hammer},   {"Incubator", Incubator},
        {"Shovel", Shovel},               {"Somnifacient", Somnifacient}, {"Spongia", Spongia},
        {"Psychedelic", Psychedelic},     {"Sucker", Sucker},   {"Weeder", Weeder},
    };
    // The match is exact, including upper and lower case.
    const auto found = boosters.find(name);
    if (found == boosters.end()) return std::nullopt;
    return found->second;
}

}  // namespace

void GameUtils::analyzeTMXProperties(const TMXTiledMap* map, GameLimitType* limitType, GameTargetType* targetType,
                                     BossInfo* bossInfo, LevelTargets* targets, RefillWeights* refill, int* limit,
                                     std::vector<int>* starScores, PropsType* levelProp) {
    if (!map) return;
    // Any text other than "Time", an absent property included, means a move limit.
    if (limitType) *limitType = property(*map, "Type") == "Time" ? LimitTime : LimitMove;

    const std::string boss = property(*map, "Boss");
    if (!boss.empty()) {
        if (bossInfo) readBoss(boss, *bossInfo);
        // Set even when no bossInfo is wanted, as the target type decides how the targets are
        // read.
        if (targetType) *targetType = TargetBoss;
    }

    // Without a target type to consult, the "Boss" property itself tells a boss level.
    const bool bossLevel = targetType ? *targetType == TargetBoss : !boss.empty();
    const std::string target = property(*map, "Target");
    if (targets && !target.empty()) readTargets(target, bossLevel, *targets);
    // Replaces whatever the caller had preset, except TargetBoss, which stays. A non-empty
    // "Target" text makes a collect level even if none of its entries could be read.
    if (targetType && *targetType != TargetBoss) *targetType = target.empty() ? TargetScore : TargetCollect;

    if (refill) readRefill(property(*map, "Element"), *refill);
    if (limit) *limit = LevelText::readInt(property(*map, "Limit")).value_or(0);
    if (starScores) readStarScores(property(*map, "Score"), *starScores);
    if (levelProp) {
        if (const std::optional<PropsType> booster = boosterOf(property(*map, "Props"))) *levelProp = *booster;
    }
}

// Tests the mode just as trainingLimit does, so the two must change together: TimeMode pairs
// LimitTime with 90, other modes LimitMove with 60.
GameLimitType GameUtils::trainingLimitType(TrainingType mode) { return mode == TimeMode ? LimitTime : LimitMove; }

int GameUtils::trainingLimit(TrainingType mode) { return mode == TimeMode ? 90 : 60; }

std::string GameUtils::targetSpriteFrameName(ElementType type) {
    switch (type) {
    case FishRed: return "target-r.png";
    case FishGreen: return "target-g.png";
    case FishBlue: return "target-b.png";
    case FishYellow: return "target-y.png";
    case FishPurple: return "target-p.png";
    case FishWhite: return "target-w.png";
    case Hedgehog: return "target-puffer.png";
    case Shark: return "target-shark.png";
    case IceBlock: return "target-ice.png";
    case HermitCrab: return "target-crab.png";
    case ElectricEel: return "target-eel.png";
    case TortoiseEgg: return "target-turtle.png";
    case Numismatics: return "target-bottle.png";
    case Snail: return "target-conch.png";
    case BlackPearl: return "target-black.png";
    case Venom: return "target-venom.png";
    case Jellyfish: return "target-jellyfish.png";
    default: return "";
    }
}
