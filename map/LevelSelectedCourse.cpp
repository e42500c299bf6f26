// The pre-level popup's tutorials: the finger on the start button of the first three levels, and
// from the fourth level on the props tutorial: a free first item of every slot kind, the general
// introduction on the fourth level, and a spotlight on each new slot until it is tapped.
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "map/LevelSelectedLayer.h"
#include "common/LocalLanguage.h"
#include "model/Course.h"
#include "model/Props.h"

using namespace engine;

namespace {

// Above the popup's own content, yet below the ranking page, which is added at 1000.
constexpr int kOverlayZ = 999;
constexpr int kIntroductionLevel = 3;
const Rect kHoleInsets(42, 42, 1, 1);
constexpr uint8_t kShadeOpacity = 153;
// In the spotlight, stencil pixels with an alpha up to 0.99 do not cut the darkness; just the
// nearly opaque core of the picture does.
constexpr float kSpotlightAlphaThreshold = 0.99f;
constexpr float kMessageHeightShare = 0.7f;
// Indexed by the level index, so it needs one entry for each level below kFirstPaidLevel. Raising
// that constant without adding entries would make startCourse read past the end.
constexpr CourseType kStartCourses[] = {FirstLevelCourse, SecondLevelCourse, ThirdLevelCourse};
// The row of the three slots.
const Size kSlotRowSize(3 * 220 + 2 * 13, 260);

// The centre is in the overlay's coordinates, because the clipping node that uses the stencil
// stays at the origin.
Scale9Sprite* hole(const Size& size, const Vec2& centre) {
    auto* stencil = Scale9Sprite::createWithSpriteFrameName("course-shade-block.png", kHoleInsets);
    stencil->setPreferredSize(size);
    stencil->setPosition(centre);
    return stencil;
}

void addMessage(Node* overlay, const std::string& text, bool withContinue) {
    Node* message = Course::createCourseMsgNode(text, false, withContinue);
    const Size size = overlay->getContentSize();
    message->setPosition(size.width / 2, size.height * kMessageHeightShare);
    message->setName("CourseMessage");
    overlay->addChild(message);
}

}  // namespace

// On false, *course is left unset, so callers must test the result before reading it. Index 2
// gives ThirdLevelCourse, index 3 gives false.
bool LevelSelectedLayer::startCourse(int levelIndex, CourseType* course) {
    if (levelIndex < 0 || levelIndex >= kFirstPaidLevel) return false;
    *course = kStartCourses[levelIndex];
    return true;
}

// Needs startButton, so init calls it after addStartButton. Its true result keeps init from
// scheduling the props tutorial.
bool LevelSelectedLayer::addStartFinger() {
    CourseType course;
    if (!startCourse(levelIndex, &course) || !Course::isNeedCourse(course)) return false;
    Node* finger = Course::createCourseTap(true);
    finger->setPosition(startButton->getPosition());
    finger->setName("CourseTap");
    contentNode->addChild(finger, 1);
    return true;
}

// The gift is booked at once, while the spotlight waits in pendingPropIntros. addPropSlot calls
// this before it reads the count, so the badge and caption already include the gift.
void LevelSelectedLayer::checkPropIntro(PropsType type, const Vec2& centre) {
    if (!Course::propsNeedCourseAndOver(type)) return;
    Props::changeNumOfProps(type, 1, true);
    pendingPropIntros[type] = centre;
}

void LevelSelectedLayer::scheduleCourse() {
    // The general introduction can be due even when no slot waits for a spotlight, hence the two
    // separate conditions.
    const bool introduction = levelIndex == kIntroductionLevel && Course::isNeedCourse(Props1Course);
    if (!introduction && pendingPropIntros.empty()) return;
    // Both wait until the popup's opening animation has ended.
    schedule([this, introduction](float) {
        if (contentNode->getNumberOfRunningActions() > 0) return;
        // Unscheduled before showing anything, so that the tutorial opens once and not again on
        // the next tick.
        unschedule("CourseWait");
        if (introduction) showPropsIntroduction();
        else showPropsCourse();
    }, "CourseWait");
}

void LevelSelectedLayer::showPropsIntroduction() {
    // The overlay is added to the popup before any conversion, since convertToNodeSpace depends on
    // the overlay's place in the scene.
    Layer* overlay = Layer::create();
    overlay->setName("PropsIntroduction");
    addChild(overlay, kOverlayZ);
    // Everything but the three slots is dimmed.
    const Vec2 row = overlay->convertToNodeSpace(contentNode->convertToWorldSpace(Vec2(kContentWidth / 2, 276)));
    // The hole is 3 * 220 + 2 * 13 = 686 wide and 260 high. Inverting the clip makes the shade
    // draw outside the stencil instead of inside it.
    ClippingNode* clip = ClippingNode::create(hole(kSlotRowSize, row));
    clip->setInverted(true);
    clip->addChild(LayerColor::create(Color4B(0, 0, 0, kShadeOpacity)));
    overlay->addChild(clip);
    addMessage(overlay, LocalLanguage::getInstance()->localizedString("Course_Props1"), true);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims every touch, including those on the lit slots, so the first tap anywhere ends the
    // introduction and presses nothing beneath.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [this, overlay](Touch*, Event*) {
        Course::setCourseOver(Props1Course);
        showPropsCourse();
        // Removed last, because the listener running this code is bound to the overlay.
        overlay->removeFromParent();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay);
}

void LevelSelectedLayer::showPropsCourse() {
    if (pendingPropIntros.empty()) return;
    // Copied out of the map, whose order is that of the PropsType values, not of the columns. The
    // entry stays until propsBtnTouchUpInside erases it on the tap, which also removes this
    // overlay and opens the next one.
    const auto [type, centre] = *pendingPropIntros.begin();
    Layer* overlay = Layer::create();
    overlay->setName("PropsSpotlight");
    addChild(overlay, kOverlayZ);
    courseOverlay = overlay;
    const Vec2 lit = overlay->convertToNodeSpace(contentNode->convertToWorldSpace(centre));
    const Size size = overlay->getContentSize();

    // The darkness is drawn once into a texture, so that the lit slot's edge stays soft.
    ClippingNode* clip = ClippingNode::create(hole(propButtonSize, lit));
    clip->setAlphaThreshold(kSpotlightAlphaThreshold);
    clip->setInverted(true);
    // Fully opaque here; the sprite's opacity of 153 out of 255 then dims the finished texture
    // evenly to 60 percent.
    clip->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    // Without a texture the darkness is missing, but the finger, the message and the touch filter
    // below still work.
    if (RenderTexture* texture = RenderTexture::create(int(size.width), int(size.height))) {
        texture->clear(Color4B(0, 0, 0, 0));
        texture->render(clip);
        texture->getSprite()->setOpacity(kShadeOpacity);
        texture->setPosition(size.width / 2, size.height / 2);
        overlay->addChild(texture);
    }
    Node* finger = Course::createCourseTap(true);
    finger->setPosition(lit);
    overlay->addChild(finger);
    addMessage(overlay, Props::getName(type) + " - " + Props::getIntro(type), false);

    // Touches on the lit slot reach it; every other touch is eaten.
    const Rect slot(lit.x - propButtonSize.width / 2, lit.y - propButtonSize.height / 2, propButtonSize.width,
                    propButtonSize.height);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning false lets a touch pass on to the slot button. With the slot lit at (x, y), the
    // open area runs from x - 110 to x + 110 and from y - 130 to y + 130.
    listener->onTouchBegan = [overlay, slot](Touch* touch, Event*) {
        return !slot.containsPoint(overlay->convertToNodeSpace(touch->getLocation()));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay);
}
