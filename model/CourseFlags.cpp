#include "model/Course.h"

#include "common/InfoUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Value.h"

namespace {

// The tutorial store holds plain values: a flag is `true` under its key, and only whether a key is
// there is ever asked.
bool hasFlag(const std::string& key) { return !InfoUtils::getInstance()->valueForKey(Course::kStore, key).isNull(); }

bool storeFlag(const std::string& key) {
    return InfoUtils::getInstance()->setValueForKey(Course::kStore, key, engine::Value(true));
}

// True the first time a key is asked; the flag is stored then. A failed write still answers true:
// the introduction shows now and comes back in a later run.
bool firstTimeAndRecord(const std::string& key) {
    if (hasFlag(key)) return false;
    storeFlag(key);
    return true;
}

std::string courseKey(CourseType type) { return engine::format("Course_%d", static_cast<int>(type)); }

}  // namespace

bool Course::isNeedCourse(CourseType type) { return !hasFlag(courseKey(type)); }

bool Course::setCourseOver(CourseType type) { return storeFlag(courseKey(type)); }

bool Course::propsNeedCourseAndOver(int propsType) { return firstTimeAndRecord(engine::format("Props_%d", propsType)); }

bool Course::elementNeedCourseAndOver(int elementKey) {
    return firstTimeAndRecord(engine::format("Element_%d", elementKey));
}
