#pragma once
// The tutorial steps, each shown until done. The numbers are stored keys ("Course_%d") and never
// shift; 12, 13 and 16 are unused. The map numbers its button steps 4 to 15 as button index + 4.
enum CourseType : int {
    FirstLevelCourse = 1,
    SecondLevelCourse = 2,
    ThirdLevelCourse = 3,
    RoleCourse = 4,
    AchievementCourse = 5,
    FisheryCourse = 6,
    TrainingCourse = 7,
    SignCourse = 8,
    SpinCourse = 9,
    TaskCourse = 10,
    InviteCourse = 11,
    ActivityCourse = 14,
    NewbieCourse = 15,
    Props1Course = 17,
    Props2Course = 18,
    NetCourse = 19,
    AnchorCourse = 20,
    MagicCourse = 21,
    ExchangeCourse = 22,
    ResetCourse = 23,
    FishingHelpCourse = 24,
    TrainingHelpCourse = 25,
};
