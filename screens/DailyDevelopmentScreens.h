#pragma once
// The daily screens the desktop program opens with "--show": lottery, signin, tasks, achievements.
void registerDailyDevelopmentScreens();
