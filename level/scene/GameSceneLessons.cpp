// The in-level lessons on the scene's side: the dispatch in the offer of the next move, the end-of-
// level step, and the touch filters of a step with what its tap goes on with.
#include "common/LocalLanguage.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/ui/ControlButton.h"
#include "level/rules/LessonRules.h"
#include "level/scene/GameScene.h"
#include "model/Course.h"
#include "model/Props.h"

using namespace engine;

namespace {

// Runs the lessons from choosing a step to acting on its tap. LessonRules decides from the level,
// the course step and the board; the scene stores the new course step and shows the overlay with a
// touch listener bound to it. Tap steps take the whole screen and go on in lessonTapEnded, while
// the others filter touches through lessonGateTakes, which lets the wanted one fall through to the
// board or button. One overlay is up at a time, because showing a step removes the one before.
constexpr int kLessonZOrder = 999;

// Centre 100, 100 with side 80 gives a square from 60 to 140 both ways.
Rect squareAround(const Vec2& centre, float side) {
    return Rect(centre.x - side / 2, centre.y - side / 2, side, side);
}

}  // namespace

GameScene::LessonOutcome GameScene::lessonDispatch() {
    if (lessonsOff) return LessonOutcome::NothingShown;
    const std::optional<PropLesson> propLesson = LessonRules::propLesson(levelIndex);
    // The last two flags stay false when the level has no prop lesson.
    LessonPlay play{levelIndex, courseStep, Course::isNeedCourse(Props2Course), false, false};
    if (propLesson) {
        play.lessonPending = Course::isNeedCourse(propLesson->course);
        play.hasPropButton = propButtons.count(propLesson->prop) > 0;
    }
    const LessonDecision decision = LessonRules::dispatch(play, boardState(), swapBarriers);
    // Stored before the answer is acted on, because a re-run goes through autoTipsCheck and must
    // find the new step.
    courseStep = decision.courseStep;
    // The rules may ask for a gift only on a level with a prop lesson, since propLesson is read
    // here without a test.
    if (decision.giveProp) Props::changeNumOfProps(propLesson->prop, 1, true);
    switch (decision.answer) {
    case LessonAnswer::ReRun:
        autoTipsCheck();
        return LessonOutcome::ReRun;
    case LessonAnswer::Shown:
        showLessonStep(*decision.step);
        return LessonOutcome::Shown;
    // Nothing is drawn, yet the answer is Shown, so the caller treats the offer as taken by a
    // lesson.
    case LessonAnswer::NoHints:
        return LessonOutcome::Shown;
    case LessonAnswer::NothingShown:
        break;
    }
    return LessonOutcome::NothingShown;
}

// True tells the caller that a step is now on the screen; without a step the course step is left
// unchanged.
bool GameScene::endOfLevelCourse() {
    if (lessonsOff) return false;
    const LessonDecision decision = LessonRules::endOfLevel(levelIndex, courseStep);
    if (!decision.step) return false;
    courseStep = decision.courseStep;
    showLessonStep(*decision.step);
    return true;
}

void GameScene::showLessonStep(const LessonStep& step) {
    removeLessonOverlay();
    courseLayer = lessonOverlay(step);
    shownLessonStep = std::make_shared<const LessonStep>(step);
    addChild(courseLayer, kLessonZOrder);
    // Set after removeLessonOverlay, which clears the rectangle; steps of other touch kinds leave
    // it empty.
    if (step.touch == LessonTouch::Pair)
        courseTouchRect = LessonRules::touchRect(lessonCellCentre(step.dragFrom), lessonCellCentre(step.dragTo), cellSide);

    auto* listener = EventListenerTouchOneByOne::create();
    // A touch the overlay claims goes no further, which is what keeps the board and the buttons
    // still beneath it.
    listener->setSwallowTouches(true);
    if (step.touch == LessonTouch::Tap) {
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        // The handler keeps its own copy of the step, because the caller's may be a local, as in
        // lessonTapEnded.
        listener->onTouchEnded = [this, step](Touch*, Event*) { lessonTapEnded(step); };
    } else {
        listener->onTouchBegan = [this, step](Touch* touch, Event*) { return lessonGateTakes(step, touch->getLocation()); };
    }
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, courseLayer);
}

void GameScene::lessonTapEnded(const LessonStep& step) {
    removeLessonOverlay();
    // Follow-up steps take precedence over the close action. If none can open on the present
    // board, the lesson is marked abandoned and the close action is not run.
    if (!step.then.empty()) {
        if (std::optional<LessonStep> next = LessonRules::openNext(step.then, boardState(), swapBarriers))
            showLessonStep(*next);
        else
            courseStep = LessonRules::kAbandoned;
        return;
    }
    switch (step.close) {
    case LessonClose::Props2OverCheckAgain:
        // The course is marked over before the check, since lessonDispatch asks whether it is
        // still needed.
        Course::setCourseOver(Props2Course);
        autoTipsCheck();
        break;
    case LessonClose::CheckAgain:
        autoTipsCheck();
        break;
    case LessonClose::ClearOver:
        // Passing true counts the pass as a chain, so it arms no creature or conveyor turn.
        clearOver(true);
        break;
    }
}

// True when the overlay takes the touch; a refused touch reaches the board or the button below.
bool GameScene::lessonGateTakes(const LessonStep& step, const Vec2& touch) {
    switch (step.touch) {
    case LessonTouch::Pair:
        // With a cell side of 80 and a centre at x 200, a touch on the same row at 230 reaches the
        // board and one at 250 is held, unless it lies in the other cell.
        return !squareAround(lessonCellCentre(step.dragFrom), cellSide).containsPoint(touch) &&
               !squareAround(lessonCellCentre(step.dragTo), cellSide).containsPoint(touch);
    case LessonTouch::Cell:
        if (!squareAround(lessonCellCentre(step.tapCell), cellSide).containsPoint(touch)) return true;
        // The overlay goes first and false follows, so the same touch that ends the step also
        // lands on the cell.
        removeLessonOverlay();
        return false;
    case LessonTouch::Button: {
        const auto button = propButtons.find(step.prop);
        if (button == propButtons.end()) return true;
        Node* node = button->second;
        const Size size = node->getContentSize();
        const Vec2 centre = node->getParent()->convertToWorldSpace(node->getPosition());
        // The rectangle is laid evenly around the button's position, which assumes an anchor in
        // the middle.
        if (!Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height).containsPoint(touch))
            return true;
        // A Button step belongs to a level with a prop lesson; on another level there would be no
        // course to read here.
        Course::setCourseOver(LessonRules::propLesson(levelIndex)->course);
        removeLessonOverlay();
        // The Reset's shuffle ends in the next offer, which shows the explanation.
        if (step.prop == Reset)
            ++courseStep;
        else
            autoTipsCheck();
        return false;
    }
    case LessonTouch::Tap:
        break;
    }
    return true;
}

// May be called with no overlay up; it then only resets the fields.
void GameScene::removeLessonOverlay() {
    if (courseLayer) courseLayer->removeFromParent();
    courseLayer = nullptr;
    courseTouchRect = Rect::ZERO;
    shownLessonStep.reset();
}

bool GameScene::lessonCellOnBoard(int cell) const {
    return cell >= 0 && cell < static_cast<int>(blocks.size()) && blocks[cell].exists;
}

// An absent cell gives the zero point, which looks like a real position, so callers that could
// meet one test lessonCellOnBoard first.
Vec2 GameScene::lessonCellCentre(int cell) const {
    if (!lessonCellOnBoard(cell)) return Vec2::ZERO;
    return pieceLayer->convertToWorldSpace(blocks[cell].position);
}
