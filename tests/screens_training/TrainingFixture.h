#pragma once
// The training screens over a small level that stands in for the training maps, with the stores
// and catalogs of the level tests, a server clock and the device clock in the test's hands.
#include <string>

#include "common/DeviceClock.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "model/Achievement.h"
#include "model/Course.h"
#include "model/NewbieTask.h"
#include "model/Props.h"
#include "model/Task.h"
#include "server/Server.h"
#include "tests/support/LevelSceneFixture.h"

class TrainingScreensTest : public LevelSceneTest {
protected:
    // A UTC midnight.
    static constexpr int64_t kDay = 86400;
    static constexpr int64_t kDayStart = 1800000000 / kDay * kDay;

    void SetUp() override {
        LevelSceneTest::SetUp();
        useLevelText(levelFile("small_collect.tmx"));
        // The first visit's help is tested on its own.
        Course::setCourseOver(TrainingHelpCourse);
        DeviceClock::setSource([this] { return deviceNow; });
    }
    void TearDown() override {
        // The models listen on this test's dispatcher, which goes with the test.
        Task::destroyInstance();
        Achievement::destroyInstance();
        NewbieTask::destroyInstance();
        DeviceClock::setSource({});
        Server::setServerTime(0);
        LevelSceneTest::TearDown();
    }

    // Sets a count to `count`.
    static void setCount(PropsType type, int count) {
        ASSERT_TRUE(Props::changeNumOfProps(type, count - Props::numOfProps(type), false));
    }

    // The text of the message box, "" when none shows.
    std::string messageText() const {
        engine::Node* box = scene()->getChildByName("MyGlobalMsgBox");
        const engine::Label* label = box ? firstLabel(box) : nullptr;
        return label ? label->getString() : "";
    }

    template <class T>
    T* child(engine::Node* parent = nullptr) const {
        for (engine::Node* node : (parent ? parent : scene())->getChildren())
            if (auto* found = dynamic_cast<T*>(node)) return found;
        return nullptr;
    }

    static std::string labelText(engine::Node* root, const std::string& path) {
        auto* label = dynamic_cast<engine::Label*>(findNodeByPath(root, path));
        return label ? label->getString() : "<none>";
    }

    int64_t deviceNow = kDayStart + 1000;

private:
    static const engine::Label* firstLabel(const engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<const engine::Label*>(child)) return label;
            if (const engine::Label* label = firstLabel(child)) return label;
        }
        return nullptr;
    }
};
