// The stored tutorial flags: steps shown until done, items and elements introduced exactly once.
#include <functional>
#include <string>
#include <vector>

#include "common/InfoUtils.h"
#include "engine/core/Value.h"
#include "engine/io/AtomicFile.h"
#include "model/Course.h"
#include "tests/model_course/CourseFixture.h"

using engine::Value;

namespace {

// The order matters: one test marks every second entry as done, another uses the first four and
// expects the fifth untouched.
const std::vector<CourseType> kAllSteps = {
    FirstLevelCourse, SecondLevelCourse, ThirdLevelCourse, RoleCourse,       AchievementCourse, FisheryCourse,
    TrainingCourse,   SignCourse,        SpinCourse,       TaskCourse,       InviteCourse,      ActivityCourse,
    NewbieCourse,     Props1Course,      Props2Course,     NetCourse,        AnchorCourse,      MagicCourse,
    ExchangeCourse,   ResetCourse,       FishingHelpCourse, TrainingHelpCourse,
};

// The hook stays in force for every later write until an empty one replaces it.
void failEveryWrite() {
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep) { return false; });
}

}  // namespace

using CourseFlagsTest = CourseTest;

TEST_F(CourseFlagsTest, EachStepIsNeededUntilItsOwnFlagIsStoredAndStaysDoneInLaterRuns) {
    for (CourseType step : kAllSteps) EXPECT_TRUE(Course::isNeedCourse(step)) << step;
    // Only even positions are stored, so a flag shared by two neighbours would show up below as a
    // step wrongly done.
    for (size_t i = 0; i < kAllSteps.size(); i += 2) ASSERT_TRUE(Course::setCourseOver(kAllSteps[i]));
    // Forces the flags to be read back from storage instead of memory.
    simulateRestart();
    for (size_t i = 0; i < kAllSteps.size(); ++i)
        EXPECT_EQ(Course::isNeedCourse(kAllSteps[i]), i % 2 == 1) << kAllSteps[i];

    // The flag is a plain stored `true` under the step's number, not an enciphered text.
    const Value stored = InfoUtils::getInstance()->valueForKey("Course", "Course_1");
    ASSERT_EQ(stored.getType(), Value::Type::BOOLEAN);
    EXPECT_TRUE(stored.asBool());
}

TEST_F(CourseFlagsTest, AnyStoredValueCountsAsDone) {
    // The presence of the key decides, not its value, so storing `false` does not bring a step
    // back.
    const std::vector<Value> values = {Value(false), Value(0), Value("0"), Value("")};
    for (size_t i = 0; i < values.size(); ++i)
        ASSERT_TRUE(
            InfoUtils::getInstance()->setValueForKey("Course", "Course_" + std::to_string(kAllSteps[i]), values[i]));
    simulateRestart();
    for (size_t i = 0; i < values.size(); ++i) EXPECT_FALSE(Course::isNeedCourse(kAllSteps[i])) << "value " << i;
    // The first step without a stored value is still needed, so the results above come from the
    // stored values.
    EXPECT_TRUE(Course::isNeedCourse(kAllSteps[values.size()]));
}

TEST_F(CourseFlagsTest, ItemsAndElementsAreIntroducedExactlyOncePerKeyAcrossRuns) {
    struct Family {
        const char* name;
        // One call both asks and marks as done, so the order and number of the calls below are
        // part of the test.
        std::function<bool(int)> needAndOver;
    };
    const std::vector<Family> families = {{"Props", Course::propsNeedCourseAndOver},
                                          {"Element", Course::elementNeedCourseAndOver}};
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        EXPECT_TRUE(family.needAndOver(12));
        EXPECT_FALSE(family.needAndOver(12));
        // The answer before this came in the same run; the one after it depends on what was
        // stored.
        simulateRestart();
        EXPECT_FALSE(family.needAndOver(12));
        EXPECT_TRUE(family.needAndOver(13)) << "each key has a flag of its own";
    }
    // The three families share one store but never one another's keys.
    EXPECT_TRUE(Course::isNeedCourse(static_cast<CourseType>(12)));
    // Both numbers were used up by items and elements above, yet the steps with these numbers are
    // still needed.
    EXPECT_TRUE(Course::isNeedCourse(static_cast<CourseType>(13)));
}

TEST_F(CourseFlagsTest, AFailedWriteIsReportedAndTheStepIsOfferedAgainInTheNextRun) {
    failEveryWrite();
    EXPECT_FALSE(Course::setCourseOver(NetCourse));
    // The return value tells whether to show the introduction, not whether the flag was saved, so
    // a failed write does not hide it.
    EXPECT_TRUE(Course::propsNeedCourseAndOver(15)) << "the introduction still shows now";
    // Writes work again from here, so the repeated offers below come from the flags that were not
    // saved earlier.
    engine::setAtomicWriteFaultHook({});
    simulateRestart();
    EXPECT_TRUE(Course::isNeedCourse(NetCourse));
    EXPECT_TRUE(Course::propsNeedCourseAndOver(15));
}
