#pragma once
// The map as a development screen ("--show map"): a new map scene, built the way the game builds it.
void registerMapDevelopmentScreens();
