/*
 * Prepares and clears the shared state that the tutorial tests run on. Set-up loads the small
 * picture and timeline texts held here into the catalogs, selects English and forgets the stores;
 * tear-down resets the same singletons so that later tests do not inherit them. The harness's own
 * set-up runs before all this and its tear-down after it.
 */
#include "tests/model_course/CourseFixture.h"

#include <string>

#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Node.h"
#include "engine/timeline/TimelineCatalog.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

namespace {

// The arrow's and drag light's sizes must agree with the constants in the fixture class, which the
// tests calculate with.
const std::string kPictureSizes = R"({ "sizes": {
    "course-bg.png": [60, 60], "course-arrow.png": [30, 20], "course-finger.png": [80, 100],
    "course-tap-light.png": [90, 90], "course-drag-light.png": [40, 60]
} })";

// The 24 frames must equal kGuideFrames.
const std::string kTimelines = R"({ "course-role.csb": {
    "frames": 24, "size": [150, 200],
    "root": { "name": "CourseRole", "children": [
        { "name": "Body", "type": "sprite", "frame": "course-role.png",
          "keys": [ { "frame": 0, "rotation": 0 }, { "frame": 24, "rotation": 10 } ] } ] } } })";

}  // namespace

void CourseTest::SetUp() {
    HarnessTest::SetUp();
    FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    SpriteCatalog::getInstance()->loadFromText(kPictureSizes);
    TimelineCatalog::getInstance()->loadFromText(kTimelines);
    LocalLanguage::destroyInstance();
    Device::setLanguageCode("en");
    simulateRestart();
}

void CourseTest::TearDown() {
    model_test::allowStoreWrites();
    LocalLanguage::destroyInstance();
    Device::setLanguageCode("");
    InfoUtils::destroyInstance();
    SpriteCatalog::getInstance()->reload();
    TimelineCatalog::getInstance()->reload();
    HarnessTest::TearDown();
}

void CourseTest::simulateRestart() { model_test::forgetStores(); }

Vec2 CourseTest::world(const Node* node, const Vec2& local) { return node->convertToWorldSpace(local); }
