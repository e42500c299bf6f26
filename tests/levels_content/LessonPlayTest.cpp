// The lessons played through on the shipped lesson levels, headless, seeds 1-40: a scripted player
// does what each shown step asks (a tap, the shown swap, the prop's button, the target cell) and
// otherwise makes the move the hint would show. Every step must show in its lesson's order, the
// prop must act on its cell, and the first three levels must be won with their closing words.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "common/LocalLanguage.h"
#include "engine/core/Ref.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"
#include "level/rules/LessonRules.h"
#include "level/rules/MoveSearch.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "tests/support/LevelSceneFixture.h"
#include "tools/levels/check/SetCheck.h"

namespace {

constexpr int kSeeds = 40;
constexpr int kActionBudget = 120;    // lesson steps and moves in one play
constexpr int kLongSettle = 3000;     // a settle may chain for a while
constexpr int kClosingFrames = 120;

struct LessonLevel {
    int number;
    std::vector<std::string> steps;   // in the order they show, the closing word last
    bool mustWin;
};

const LessonLevel kLevels[] = {
    {1, {"Course_0", "Course_1", "Course_2", "Course_3", "Course_4", "Course_5", "Course_6", "Course_7", "Course_8",
         "Course_9", "Course_10"}, true},
    {2, {"Course_11", "Course_12", "Course_13", "Course_14"}, true},
    {3, {"Course_15", "Course_16", "Course_17", "Course_18"}, true},
    {5, {"Course_Props2", "Course_Props2_1", "Course_Props2_2", "Course_Props2_3"}, false},
    {17, {"Course_Props2_1", "Course_Props2_2", "Course_Props2_3"}, false},
    {32, {"Course_Props2_1", "Course_Props2_2", "Course_Props2_3"}, false},
    {47, {"Course_Props2_1", "Course_Props2_4", "Course_Props2_3"}, false},
    {62, {"Course_Props2_1", "Course_Props2_3"}, false},
};

class LessonPlayTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        withLessons = true;
        // The win reports to no server: a loopback port where nothing listens fails at once.
        engine::Settings settings = engine::Settings::current();
        settings.serverHost = "127.0.0.1:1";
        engine::Settings::setCurrent(settings);
    }

    // The shown step: a prop lesson's by its lesson step, a scripted one by its guide's text.
    std::optional<LessonStep> shownStep() const {
        const GameScene* scene = game();
        if (const std::optional<PropLesson> lesson = LessonRules::propLesson(scene->levelIndex))
            return LessonRules::propStep(scene->courseStep - 1, *lesson);
        const engine::Label* guide = guideLabel(scene->courseLayer);
        for (int k = 0; k <= 18 && guide; ++k) {
            const std::string key = "Course_" + std::to_string(k);
            if (LocalLanguage::getInstance()->localizedString(key) == guide->getString()) return LessonRules::step(key);
        }
        return std::nullopt;
    }

    static const engine::Label* guideLabel(engine::Node* node) {
        if (!node) return nullptr;
        if (node->getName() == "CourseText") return dynamic_cast<engine::Label*>(node);
        for (engine::Node* child : node->getChildren())
            if (const engine::Label* label = guideLabel(child)) return label;
        return nullptr;
    }

    void pressPropButton(PropsType prop) {
        engine::Node* button = game()->propButtons.at(prop);
        tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    }

    // What the piece on a cell is: a prop acting on it changes it.
    std::string pieceAt(int cell) const {
        const GameElement* piece = game()->blocks[size_t(cell)].mainElement;
        return piece ? std::to_string(piece->pieceId) + "/" + std::to_string(piece->getElementStatus()) : "none";
    }

    // Does what the shown step asks; false when it cannot.
    bool follow(const LessonStep& step) {
        switch (step.touch) {
        case LessonTouch::Tap: tapCell(0); return true;
        case LessonTouch::Pair: dragCell(step.dragFrom, step.dragTo); return true;
        case LessonTouch::Button:
            if (!game()->propButtons.count(step.prop)) return false;
            pressPropButton(step.prop);
            return true;
        case LessonTouch::Cell: {
            const std::string before = pieceAt(step.tapCell);
            tapCell(step.tapCell);
            settleOrEnd();
            EXPECT_NE(pieceAt(step.tapCell), before) << "the prop did not act on cell " << step.tapCell;
            return true;
        }
        }
        return false;
    }

    // Frames until the board has settled, a step waits for the player (the closing word shows
    // while the won board is still busy) or the play has ended; false after the budget.
    bool settleOrEnd() {
        for (int frame = 0; frame < kLongSettle; ++frame) {
            if (settled() || game()->courseLayer || game()->playEnd != PlayEnd::None) return true;
            frames(1);
        }
        return settled();
    }

    // A won level shows its closing word, if it has one, before bonus time.
    void closingWord(std::vector<std::string>& shown) {
        for (int frame = 0; frame < kClosingFrames && !game()->courseLayer; ++frame) frames(1);
        if (!game()->courseLayer) return;
        if (const std::optional<LessonStep> step = shownStep()) shown.push_back(step->key);
        tapCell(0);
    }

    // One play: the steps shown, in order; fails with the step and the board when a lesson is
    // abandoned.
    std::vector<std::string> play(const LessonLevel& level, uint32_t seed) {
        std::vector<std::string> shown;
        const std::string text = readFileText(std::string(MARIVELL_SOURCE_DIR) + "/assets/levels/level_" +
                                              std::to_string(level.number) + ".tmx");
        GameScene* scene = openPlay(text, level.number - 1, seed);
        if (!scene) return shown;
        for (int action = 0; action < kActionBudget; ++action) {
            if (scene->playEnd != PlayEnd::None) {
                closingWord(shown);
                break;
            }
            if (!settleOrEnd()) {
                ADD_FAILURE() << "after " << (shown.empty() ? "no step" : shown.back()) << ": lesson step "
                              << scene->courseStep << ", busy " << scene->busy << ", " << playEndName(scene->playEnd)
                              << "\n" << boardText();
                return shown;
            }
            frames(2);
            if (scene->playEnd != PlayEnd::None) continue;
            if (scene->courseStep == LessonRules::kAbandoned) {
                ADD_FAILURE() << "the lesson was abandoned after " << (shown.empty() ? "no step" : shown.back()) << "\n"
                              << boardText();
                return shown;
            }
            if (scene->courseLayer) {
                const std::optional<LessonStep> step = shownStep();
                if (!step) {
                    ADD_FAILURE() << "a step shows that no lesson has";
                    return shown;
                }
                shown.push_back(step->key);
                // Held, so that the next overlay cannot take its place in memory while we wait.
                const engine::RefPtr<engine::Node> overlay(scene->courseLayer);
                if (!follow(*step)) {
                    ADD_FAILURE() << step->key << " cannot be followed";
                    return shown;
                }
                for (int frame = 0; frame < kLongSettle && scene->courseLayer == overlay.get(); ++frame) frames(1);
                if (scene->courseLayer == overlay.get()) {
                    ADD_FAILURE() << step->key << " stays after it was followed";
                    return shown;
                }
                continue;
            }
            if (scene->playEnd != PlayEnd::None) continue;
            // Past the last step only the first levels must go on to their win.
            if (!level.mustWin && shown.size() >= level.steps.size()) break;
            const MoveHint move = MoveSearch::find(scene->boardState(), scene->swapBarriers, false);
            if (!move.found()) break;
            dragCell(move.from, move.to);
        }
        if (level.mustWin) {
            EXPECT_EQ(playEndName(scene->playEnd), "won");
        }
        return shown;
    }
};

// A fresh player for every run: the lessons done and the props given stay in the stores.
class LessonRunTest : public LessonPlayTest, public ::testing::WithParamInterface<std::tuple<size_t, uint32_t>> {};

TEST_P(LessonRunTest, TheLessonPlaysThroughOnTheShippedLevel) {
    const LessonLevel& level = kLevels[std::get<0>(GetParam())];
    EXPECT_EQ(play(level, std::get<1>(GetParam())), level.steps)
        << "the play ended " << (game() ? playEndName(game()->playEnd) : "refused") << " at lesson step "
        << (game() ? game()->courseStep : 0);
}

INSTANTIATE_TEST_SUITE_P(LessonLevels, LessonRunTest,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kLevels)),
                                            ::testing::Range<uint32_t>(1, kSeeds + 1)),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, uint32_t>>& info) {
                             return "Level" + std::to_string(kLevels[std::get<0>(info.param)].number) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
