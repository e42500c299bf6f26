// The map's tutorial fingers and the popups it opens by itself on entry.
#include "engine/base/Scheduler.h"
#include "map/FeatureTips.h"
#include "map/MenuScene.h"
#include "model/Course.h"
#include "model/Passed.h"
#include "model/Present.h"
#include "screens/EventLayer.h"
#include "screens/LotteryLayer.h"
#include "screens/SignInLayer.h"
#include "screens/TaskLayer.h"
#include "server/Server.h"
#include "ui/FullScreenLayer.h"
#include "ui/PopupLayer.h"

using namespace engine;

namespace {

constexpr const char* kShowCourseKey = "ShowCourse";
// About 0.0167 s, longer than the 0.01 s after which the feature buttons make their first timed
// tip check, the check that fills tipPositions.
constexpr float kShowCourseDelay = 1.0f / 60;
constexpr int kLevelFingerLevels = 3;
constexpr int kFeatureFingerPassed = 3;
constexpr int kAutoWindowPassed = 5;

template <class T>
void openOver(Node* map) {
    if (T* screen = createAutoreleased<T>()) map->addChild(screen);
}

}  // namespace

// The first three levels each have their own step; the popup's start ends it.
void MenuScene::placeLevelFinger(Node* levelButton, int passedCount) {
    // Steps are numbered from 1: with one level passed, step 2 is asked for.
    if (passedCount >= kLevelFingerLevels || !Course::isNeedCourse(static_cast<CourseType>(passedCount + 1))) return;
    courseTap = Course::createCourseTap(false);
    if (!courseTap) return;
    courseTap->setPosition(levelButton->getPosition());
    // The finger goes to the button's own parent because the copied position is in that parent's
    // coordinates; order 1 draws it over the button.
    levelButton->getParent()->addChild(courseTap, 1);
}

void MenuScene::showCourse() {
    if (Passed::getInstance()->getPassedNum() < kFeatureFingerPassed || courseTap) return;
    // Dropping a pending run first means repeated calls leave one delayed check, not several.
    unschedule(kShowCourseKey);
    scheduleOnce(
        [this](float) {
            // Tested again because a finger may have been placed during the delay.
            if (courseTap) return;
            for (const auto& [type, position] : tipPositions) {
                if (!Course::isNeedCourse(type)) continue;
                courseTap = Course::createCourseTap(true);
                if (!courseTap) return;
                // endFeatureStep compares this tag to know whose finger is on the map.
                courseTap->setTag(type);
                courseTap->setPosition(position);
                addChild(courseTap);
                return;
            }
        },
        kShowCourseDelay, kShowCourseKey);
}

void MenuScene::courseCallback(CourseType type, PopupLayer* screen) { endFeatureStep(type, screen->closeCallback); }

void MenuScene::courseCallback(CourseType type, FullScreenLayer* screen) { endFeatureStep(type, screen->closeCallback); }

// Takes the screen's callback by reference, so the assignment at the end lands in the screen
// itself. The step is marked over and courseTap cleared first; otherwise showCourse, run on
// closing, would stop at the old finger or pick the same step.
void MenuScene::endFeatureStep(CourseType type, std::function<void()>& screenCloseCallback) {
    if (!Course::isNeedCourse(type)) return;
    Course::setCourseOver(type);
    if (courseTap && courseTap->getTag() == type) {
        courseTap->removeFromParent();
        courseTap = nullptr;
    }
    screenCloseCallback = [this] { showCourse(); };
}

void MenuScene::autoShowWindow() {
    if (Passed::getInstance()->getPassedNum() < kAutoWindowPassed) return;
    const int64_t now = Server::getServerTime();
    // The chain opens at most one screen, the first whose condition holds. These screens bypass
    // courseCallback, so they end no tutorial step.
    if (feature_tips::signInTip(now, Server::getCheckInBeginDate(), Server::getLatestCheckInDate())) {
        openOver<SignInLayer>(this);
    } else if (feature_tips::dayPassedTip(now, Server::getLotteryDate())) {
        openOver<LotteryLayer>(this);
    } else if (finishedTaskWaiting()) {
        openOver<TaskLayer>(this);
    } else if (!Present::allFinished() && feature_tips::dayPassedTip(now, Server::getActivityRemindDate())) {
        openOver<EventLayer>(this);
    }
}
