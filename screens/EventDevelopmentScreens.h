#pragma once
// The events page and the invitation popup as development screens ("--show events", "--show
// invite"), each over an empty scene.
void registerEventDevelopmentScreens();
