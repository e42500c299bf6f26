#pragma once
// The account popup, the training page, its help, the fish pond's help and the light exchange as
// development screens ("--show account|training|training-help|fishing-help|light-exchange").
void registerTrainingDevelopmentScreens();
