#pragma once
// Every tutorial's shared parts: the stored "seen" flags of tutorial steps, item kinds and board
// elements (kept on the device only, never sent to the server), and the overlay pieces tutorials
// are built from. The screens decide when a step shows, dim the screen, cut the touch hole, place
// these pieces and mark the step done.
#include <string>

#include "engine/core/Geometry.h"
#include "model/CourseType.h"

namespace engine {
class Node;
}

class Course {
public:
    static constexpr const char* kStore = "Course";

    // True while the step has no stored flag (whatever a stored value holds, it counts as done).
    static bool isNeedCourse(CourseType type);
    // Stores the step's flag at once; false when the store could not be written (the step is then
    // offered again in a later run).
    static bool setCourseOver(CourseType type);
    // True exactly once per item kind: the first call stores the kind's flag.
    static bool propsNeedCourseAndOver(int propsType);
    // True exactly once per board element key chosen by the level scene.
    static bool elementNeedCourseAndOver(int elementKey);

    // The overlay pieces below are new nodes for the caller to add and place; none of them touches
    // the running scene.

    // A speech bubble with `text` beside the guide figure, the group centred on the node's origin;
    // `mirrored` puts the figure on the left.
    static engine::Node* createCourseMsgNode(const std::string& text, bool mirrored, bool withContinue);
    // The same bubble holding `boxContent`, always with the continue hint; tall content scrolls, and
    // touches that begin on the bubble are kept from what lies below.
    static engine::Node* createCourseBoxNode(engine::Node* boxContent, bool mirrored);
    // A finger tapping at the node's origin, optionally with a light flashing under the tip.
    static engine::Node* createCourseTap(bool withLight);
    // A finger dragging from `fromPos` onto `toPos`; the node already stands at `toPos`.
    static engine::Node* createCourseDrag(const engine::Vec2& fromPos, const engine::Vec2& toPos);
};
