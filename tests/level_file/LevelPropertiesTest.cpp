// Reading a level's map properties: limit, goal, boss, targets, refill weights, stars, booster.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/GameUtils.h"
#include "tests/support/LevelDocument.h"
#include "tests/support/Harness.h"

namespace {

using Properties = std::vector<std::pair<std::string, std::string>>;

// Every output of one reading, preset to values the reading must overwrite or keep.
struct Reading {
    // LimitTime is preset because a missing or unrecognised "Type" has to come out as LimitMove.
    // If the reader skipped this output, the preset would survive and the comparison would fail.
    GameLimitType limitType = LimitTime;
    GameTargetType targetType = TargetTraining;
    // Seven sevens match no boss expected from a property below, so an untouched boss can be told
    // apart from one reset to zeros.
    BossInfo boss{7, 7, 7, 7, 7, 7, 7};
    LevelTargets targets;
    RefillWeights refill;
    // A missing or unreadable "Limit" is written as 0, so -1 can remain only when nothing was
    // read.
    int limit = -1;
    std::vector<int> starScores;
    PropsType levelProp = None;
};

class LevelPropertiesTest : public HarnessTest {
protected:
    // The properties go through document text and the XML parser, so values reach the reader as
    // strings, just as they do from a level document.
    static engine::TMXTiledMap* mapWith(const Properties& properties) {
        LevelDocument document;
        document.properties = properties;
        return engine::TMXTiledMap::createWithXML(document.text());
    }

    // Hands over every output at once, so the goal, the boss and the targets are decided together.
    // If the map failed to parse, the presets of Reading would come back and the comparisons in
    // the tests would show them.
    static Reading read(const Properties& properties) {
        Reading r;
        GameUtils::analyzeTMXProperties(mapWith(properties), &r.limitType, &r.targetType, &r.boss, &r.targets,
                                        &r.refill, &r.limit, &r.starScores, &r.levelProp);
        return r;
    }

    // Reduces targets to type and count, in the iteration order of LevelTargets. That order
    // follows the element type and not the text: "Venom:3,BlackPearl:2,Snail:1,HermitCrab:4" comes
    // out as crab, snail, pearl, venom. The checks are EXPECT and not ASSERT because a fatal
    // assertion cannot return from a function with a result.
    static std::vector<std::pair<ElementType, int>> counts(const LevelTargets& targets) {
        std::vector<std::pair<ElementType, int>> out;
        for (const auto& [type, target] : targets) {
            // A target fresh from the reader has no progress and no nodes attached yet, whatever
            // its count.
            EXPECT_EQ(target.realizedCount, 0);
            EXPECT_EQ(target.iconNode, nullptr);
            EXPECT_EQ(target.countLabel, nullptr);
            EXPECT_EQ(target.completedIcon, nullptr);
            out.emplace_back(type, target.targetCount);
        }
        return out;
    }
};

TEST_F(LevelPropertiesTest, OnlyTheExactWordTimeMakesATimeLevel) {
    const std::pair<std::optional<std::string>, GameLimitType> cases[] = {
        {"Time", LimitTime}, {"time", LimitMove}, {"Moves", LimitMove}, {"", LimitMove}, {std::nullopt, LimitMove},
    };
    for (const auto& [type, expected] : cases) {
        SCOPED_TRACE(type.value_or("(missing)"));
        Properties properties;
        // The property is left out altogether for nullopt, which is a different input from a
        // "Type" that is present but empty. Both must give a move level.
        if (type) properties.emplace_back("Type", *type);
        EXPECT_EQ(read(properties).limitType, expected);
    }
}

// The number after "Boss_" is stored less one, so "Boss_12" becomes 11. The next two parts are
// taken as numbers, with 0 for a part that is absent, empty or unreadable: "Boss_12,4,x" gives 4
// and 0. Parts after the third have no effect.
TEST_F(LevelPropertiesTest, BossDescriptionMakesABossLevelWithItsSkillTable) {
    struct Case {
        const char* text;
        BossInfo expected;
    };
    const Case cases[] = {
        {"Boss_3,2,3000", {2, 2, 3000, 0, 1, 3, 0}},
        {"Boss_10", {9, 0, 0, 0, 1, 5, 0}},
        {"Boss_1,,500,ignored", {0, 0, 500, 0, 1, 1, 0}},
        {"Boss_12,4,x", {11, 4, 0, 0, 2, 2, 0}},
        // An unknown kind still gives a playable boss: the first kind, whose skill table is empty.
        {"Dragon,3,100", {0, 3, 100, 0, 1, 1, 0}},
        {"boss_3,3,100", {0, 3, 100, 0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Reading r = read({{"Boss", c.text}, {"Target", "FishRed:5"}});
        // The comparison covers all seven members. Because Reading starts them at 7, it also shows
        // that the members the text does not mention are set anew.
        EXPECT_EQ(r.boss, c.expected);
        EXPECT_EQ(r.targetType, TargetBoss) << "a listed target does not turn a boss level into a collect level";
    }
}

// An empty "Boss" counts as no boss. The struct must then stay exactly as the caller passed it,
// and the goal falls to score or collect depending on "Target".
TEST_F(LevelPropertiesTest, NoBossLeavesTheBossAloneAndTheTargetsDecideTheGoal) {
    const Reading scoreLevel = read({{"Boss", ""}});
    EXPECT_EQ(scoreLevel.boss, (BossInfo{7, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(scoreLevel.targetType, TargetScore);
    EXPECT_TRUE(scoreLevel.targets.empty());

    EXPECT_EQ(read({{"Target", "IceBlock:4"}}).targetType, TargetCollect);
    EXPECT_EQ(read({{"Boss", "Boss_2,1,100"}}).targetType, TargetBoss) << "a boss level without targets";
}

// Entries are separated by commas and read as name and count. A repeated name keeps its last
// count, so FishRed:20 followed by FishRed:30 gives 30. Leading digits are enough for a count:
// "12abc" is 12. A bare name is kept with count 0 on a boss level and dropped elsewhere.
TEST_F(LevelPropertiesTest, TargetEntries) {
    using Counts = std::vector<std::pair<ElementType, int>>;
    struct Case {
        const char* boss;
        const char* target;
        Counts expected;
        GameTargetType type;
    };
    // In the second case both bare names are dropped, yet the goal is still TargetCollect. An
    // empty target map therefore does not by itself mean a score level.
    const Case cases[] = {
        {"Boss_5,1,100", "FishRed,Jellyfish", {{FishRed, 0}, {Jellyfish, 0}}, TargetBoss},
        {"", "FishRed,Jellyfish", {}, TargetCollect},
        {"", "FishRed:20,FishBlue:5,FishRed:30", {{FishRed, 30}, {FishBlue, 5}}, TargetCollect},
        {"", "Venom:3,BlackPearl:2,Snail:1,HermitCrab:4", {{HermitCrab, 4}, {Snail, 1}, {BlackPearl, 2}, {Venom, 3}},
         TargetCollect},
        // Tile names, wrong case and unknown kinds are no target names.
        {"", "Hedgehog_0:3,fishred:2,Reef:1,Hedgehog:6", {{Hedgehog, 6}}, TargetCollect},
        // A count that is no number skips its entry instead of asking for nothing.
        {"", "FishRed:,FishBlue:abc,FishGreen:12abc", {{FishGreen, 12}}, TargetCollect},
        {"Boss_5,1,100", "FishRed:7,Shark", {{FishRed, 7}, {Shark, 0}}, TargetBoss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const Reading r = read({{"Boss", c.boss}, {"Target", c.target}});
        EXPECT_EQ(counts(r.targets), c.expected);
        EXPECT_EQ(r.targetType, c.type);
    }
}

// Refill entries are more lenient than targets: a bare name or an unreadable weight keeps its
// entry with weight 0, which buildRefillTable later treats as unweighted. Names are piece names
// here, so "Hedgehog_0" is accepted while "Hedgehog" and "Shark" are dropped. Infinite and NaN
// weights become 0, since either would spoil the sum the shares are computed from.
TEST_F(LevelPropertiesTest, RefillEntries) {
    struct Case {
        const char* element;
        RefillWeights expected;
    };
    const Case cases[] = {
        {"FishRed:30,FishGreen,FishBlue:,SadFish:10",
         {{FishRed, 30}, {FishGreen, 0}, {FishBlue, 0}, {SadFish, 10}}},
        {"ColorfulFish:2.5,Hedgehog_0:4,CoralSeed:1,Numismatics:5",
         {{ColorfulFish, 2.5}, {Hedgehog, 4}, {CoralSeed, 1}, {Numismatics, 5}}},
        {"FishRed:10,FishRed:20,Hedgehog:5,Shark:5,FishWhite:x", {{FishRed, 20}, {FishWhite, 0}}},
        {"FishRed:inf,FishBlue:nan", {{FishRed, 0}, {FishBlue, 0}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(read({{"Element", c.element}}).refill, c.expected);
    }
}

// The limit falls back to 0 when it is missing or unreadable and is clamped at the largest int,
// while negative values pass through. Scores that are empty or unreadable are dropped without a
// placeholder, so "1000,,3000" gives two scores and 3000 moves up to second place.
TEST_F(LevelPropertiesTest, LimitAndStarScores) {
    struct Case {
        std::optional<std::string> limit;
        int expectedLimit;
        std::string score;
        std::vector<int> expectedScores;
    };
    const Case cases[] = {
        {"25", 25, "1000,2500,4000", {1000, 2500, 4000}},
        {"abc", 0, "1000,,3000", {1000, 3000}},
        {std::nullopt, 0, "1000,x,3000", {1000, 3000}},
        {"99999999999", 2147483647, "-5,+7", {-5, 7}},
        {"-12", -12, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit.value_or("(missing)") + " / " + c.score);
        Properties properties{{"Score", c.score}};
        if (c.limit) properties.emplace_back("Limit", *c.limit);
        const Reading r = read(properties);
        EXPECT_EQ(r.limit, c.expectedLimit);
        EXPECT_EQ(r.starScores, c.expectedScores);
    }

    // The vector starts with a 5 to show that earlier contents survive. A caller that reuses one
    // vector for several levels has to clear it first.
    std::vector<int> scores{5};
    GameUtils::analyzeTMXProperties(mapWith({{"Score", "10,20"}}), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    &scores, nullptr);
    EXPECT_EQ(scores, (std::vector<int>{5, 10, 20})) << "star scores are appended";
}

// The expected numbers pin the values of PropsType, so renumbering that enum fails here. Names
// that are unknown, wrongly cased or empty give 0.
TEST_F(LevelPropertiesTest, LevelBoosterNamesOnlyTheTwelveLevelBoosters) {
    const std::pair<const char*, int> cases[] = {
        {"Defibrillator", 31}, {"Sonar", 32},     {"Depressant", 33},   {"Torch", 34},
        {"Hammer", 35},        {"Incubator", 36}, {"Shovel", 37},       {"Somnifacient", 38},
        {"Spongia", 39},       {"Psychedelic", 40}, {"Sucker", 41},     {"Weeder", 42},
        {"Anchor", 0},         {"hammer", 0},     {"", 0},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(static_cast<int>(read({{"Props", name}}).levelProp), expected);
    }
}

TEST_F(LevelPropertiesTest, OnlyTheGivenOutputsAreRead) {
    engine::TMXTiledMap* map = mapWith({{"Type", "Time"}, {"Boss", "Boss_3,2,3000"}, {"Target", "FishRed,Shark:2"},
                                        {"Element", "FishRed"}, {"Limit", "9"}, {"Score", "1,2,3"}, {"Props", "Sonar"}});
    // With every output null there is no value to compare; the call just has to return without
    // writing through any of the pointers.
    GameUtils::analyzeTMXProperties(map, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    // Without a target type to consult, the boss property itself makes bare names count.
    LevelTargets targets;
    // The target type is null here, so the decision to keep bare names cannot rest on that output.
    // FishRed stays with count 0, as on any boss level.
    BossInfo boss;
    GameUtils::analyzeTMXProperties(map, nullptr, nullptr, &boss, &targets, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(counts(targets), (std::vector<std::pair<ElementType, int>>{{FishRed, 0}, {Shark, 2}}));
    EXPECT_EQ(boss, (BossInfo{2, 2, 3000, 0, 1, 3, 0}));

    // The reverse case: the targets output is null, but the goal must still be worked out from the
    // "Target" property.
    GameTargetType type = TargetTraining;
    GameUtils::analyzeTMXProperties(mapWith({{"Target", "Shark:2"}}), nullptr, &type, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
    EXPECT_EQ(type, TargetCollect);
}

// Empty text and a tag cut off midway both parse to a null map. The reader accepts that null and
// returns before touching an output, so the presets must all be found again below.
TEST_F(LevelPropertiesTest, NoMapChangesNothing) {
    EXPECT_EQ(engine::TMXTiledMap::createWithXML(""), nullptr);
    EXPECT_EQ(engine::TMXTiledMap::createWithXML("<map width=\"3\""), nullptr);
    Reading r;
    GameUtils::analyzeTMXProperties(nullptr, &r.limitType, &r.targetType, &r.boss, &r.targets, &r.refill, &r.limit,
                                    &r.starScores, &r.levelProp);
    EXPECT_EQ(r.limitType, LimitTime);
    EXPECT_EQ(r.targetType, TargetTraining);
    EXPECT_EQ(r.boss, (BossInfo{7, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(r.limit, -1);
    EXPECT_TRUE(r.targets.empty() && r.refill.empty() && r.starScores.empty());
}

// The icon table is checked by raw element number. Types without a target icon give an empty name,
// and so does a number far past the listed ones, such as 99.
TEST_F(LevelPropertiesTest, TargetIcons) {
    const std::pair<int, const char*> cases[] = {
        {1, "target-r.png"},       {2, "target-g.png"},       {3, "target-b.png"},      {4, "target-y.png"},
        {5, "target-p.png"},       {6, "target-w.png"},       {11, "target-puffer.png"}, {12, "target-shark.png"},
        {13, "target-ice.png"},    {15, "target-crab.png"},   {16, "target-eel.png"},    {21, "target-turtle.png"},
        {22, "target-bottle.png"}, {23, "target-conch.png"},  {31, "target-black.png"},  {33, "target-venom.png"},
        {39, "target-jellyfish.png"}, {0, ""}, {7, ""}, {14, ""}, {40, ""}, {44, ""}, {99, ""},
    };
    for (const auto& [type, frame] : cases) {
        EXPECT_EQ(GameUtils::targetSpriteFrameName(static_cast<ElementType>(type)), frame) << type;
    }
}

// Training takes its limit from the mode and not from a map. The two functions must stay in step:
// 60 belongs to LimitMove and 90 to LimitTime.
TEST_F(LevelPropertiesTest, TrainingGamesTakeTheirLimitFromTheMode) {
    EXPECT_EQ(GameUtils::trainingLimitType(MoveMode), LimitMove);
    EXPECT_EQ(GameUtils::trainingLimit(MoveMode), 60);
    EXPECT_EQ(GameUtils::trainingLimitType(TimeMode), LimitTime);
    EXPECT_EQ(GameUtils::trainingLimit(TimeMode), 90);
}

}  // namespace
