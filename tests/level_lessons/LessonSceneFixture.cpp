#include "tests/level_lessons/LessonSceneFixture.h"

#include <algorithm>
#include <functional>

#include "common/LocalLanguage.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "level/scene/GameScene.h"
#include "tests/support/LevelDocument.h"

namespace {

const std::vector<ElementType> kKinds = {FishRed, FishGreen, FishBlue, FishYellow, FishPurple, FishWhite};
constexpr const char* kKindNames[] = {"FishRed", "FishGreen", "FishBlue", "FishYellow", "FishPurple", "FishWhite"};

engine::Node* nodeWhere(engine::Node* root, const std::function<bool(engine::Node*)>& match) {
    if (!root) return nullptr;
    if (match(root)) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = nodeWhere(child, match)) return found;
    return nullptr;
}

}  // namespace

void LessonSceneTest::SetUp() {
    LevelSceneTest::SetUp();
    withLessons = true;
}

std::string LessonSceneTest::lessonLevel(const std::map<int, ElementType>& fish, int columns, int rows) {
    static constexpr ElementType kFiller[] = {FishBlue, FishYellow, FishPurple};
    LevelDocument doc;
    doc.columns = columns;
    doc.rows = rows;
    doc.properties = {{"Limit", "20"}, {"Element", "FishBlue,FishYellow,FishPurple,FishWhite,FishRed"}, {"Score", "100,200,300"},
                      {"Target", "FishBlue:500,FishYellow:500"}};
    for (const char* name : kKindNames) doc.tiles.push_back(LevelTile(name));
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int row = cell / columns, col = cell % columns;
        const auto given = fish.find(cell);
        const ElementType kind = given != fish.end() ? given->second : kFiller[(row + col) % 3];
        const int gid = static_cast<int>(std::find(kKinds.begin(), kKinds.end(), kind) - kKinds.begin()) + 1;
        doc.objects.push_back({gid, col * 80.0, (rows - row) * 80.0});
    }
    return doc.text();
}

GameScene* LessonSceneTest::openLesson(const std::string& tmxText, int levelIndex, uint32_t seed) {
    GameScene* scene = openPlay(tmxText, levelIndex, seed);
    if (!scene) return nullptr;
    waitUntilSettled(kLongSettle);
    // Until the start of play settles the board itself, the test offers the first move.
    if (!scene->courseLayer) scene->autoTipsCheck();
    return scene;
}

std::string LessonSceneTest::guideText() const {
    auto* label = dynamic_cast<engine::Label*>(inLesson("CourseText"));
    return label ? label->getString() : "";
}

std::string LessonSceneTest::text(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }

std::vector<engine::Node*> LessonSceneTest::holes() const {
    auto* clip = dynamic_cast<engine::ClippingNode*>(
        nodeWhere(game()->courseLayer, [](engine::Node* node) { return dynamic_cast<engine::ClippingNode*>(node) != nullptr; }));
    if (!clip || !clip->getStencil()) return {};
    return clip->getStencil()->getChildren();
}

engine::Node* LessonSceneTest::inLesson(const std::string& name) const {
    return nodeWhere(game()->courseLayer, [&name](engine::Node* node) { return node->getName() == name; });
}
