#pragma once
// The login scene as a development screen ("--show login").
void registerLoginDevelopmentScreens();
