#pragma once
// "--show bag", "--show newbie" and "--show levels": the bag, the beginner-task list and the
// level-jump list over an empty scene.
void registerMapListDevelopmentScreens();
