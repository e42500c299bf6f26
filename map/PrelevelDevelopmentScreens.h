#pragma once
// The pre-level popup, the section chest and the ranking page as development screens
// ("--show prelevel", "--show chest", "--show ranking"), each alone over an empty scene.
void registerPrelevelDevelopmentScreens();
