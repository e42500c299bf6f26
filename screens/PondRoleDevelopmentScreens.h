#pragma once
// The role page, the fish pond and the fish exchange as development screens ("--show roles",
// "--show pond", "--show fish-exchange"), each alone over an empty scene.
void registerPondRoleDevelopmentScreens();
