#pragma once
// The in-level popups as development screens ("--show pause" with "--level N"): each opens over
// the level once its board has settled, the way the game opens it.
void registerLevelDevelopmentScreens();
