#pragma once
// Lesson levels on the scene: 9 columns × 8 rows of blue, yellow and purple fish with no run and
// the cells a test names, refilled without green (a few colours chain on without end), opened
// with the lessons on.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "level/rules/ElementType.h"
#include "tests/support/LevelSceneFixture.h"

class LessonSceneTest : public LevelSceneTest {
protected:
    static constexpr int kColumns = 9;
    static constexpr int kRows = 8;
    // A settle on these boards may chain for a while.
    static constexpr int kLongSettle = 3000;

    void SetUp() override;

    // The level text with those cells' fish (the rest alternate blue, yellow and purple).
    static std::string lessonLevel(const std::map<int, ElementType>& fish, int columns = kColumns, int rows = kRows);
    // Opens the level and offers its first move, as the settle at the start of play does.
    GameScene* openLesson(const std::string& tmxText, int levelIndex, uint32_t seed = 1);

    // The guide's text on show, "" without a lesson overlay.
    std::string guideText() const;
    // The localised text of a key.
    static std::string text(const std::string& key);
    // The pictures cut out of the dimmed layer: its stencil's pieces.
    std::vector<engine::Node*> holes() const;
    // A descendant of the lesson overlay with that name, or null.
    engine::Node* inLesson(const std::string& name) const;
};
