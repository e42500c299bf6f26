// The desktop program: the game in a window, or headless for smoke tests and screenshots.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/LevelDevelopmentScreens.h"
#include "desktop/DesktopRunner.h"
#include "desktop/Options.h"
#include "desktop/Startup.h"
#include "map/MapDevelopmentScreens.h"
#include "map/MapListDevelopmentScreens.h"
#include "map/PrelevelDevelopmentScreens.h"
#include "screens/DailyDevelopmentScreens.h"
#include "screens/EventDevelopmentScreens.h"
#include "screens/LoginDevelopmentScreens.h"
#include "screens/PondRoleDevelopmentScreens.h"
#include "screens/TrainingDevelopmentScreens.h"

int main(int argc, char** argv) {
    registerLevelDevelopmentScreens();
    registerMapDevelopmentScreens();
    registerPrelevelDevelopmentScreens();
    registerLoginDevelopmentScreens();
    registerDailyDevelopmentScreens();
    registerEventDevelopmentScreens();
    registerTrainingDevelopmentScreens();
    registerPondRoleDevelopmentScreens();
    registerMapListDevelopmentScreens();
    std::string error;
    // The program name in argv[0] is skipped.
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::cerr << "marivell: " << error << "\n" << usageText();
        return 2;
    }
    // Answered before any option is applied, so help works without settings or a data folder.
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
    std::error_code ec;
    // This link names the running executable, so the folder is right from any working directory.
    // If it cannot be resolved, the path is empty and the default asset folder becomes "assets" in
    // the working directory.
    const std::string programFolder = std::filesystem::canonical("/proc/self/exe", ec).parent_path().string();
    // Must succeed before either runner starts; a failure exits with 2, like a bad command line.
    if (!applyOptions(*options, programFolder, &error)) {
        std::cerr << "marivell: " << error << "\n";
        return 2;
    }
    // The runner's result becomes the exit code.
    return options->headless ? runHeadless(*options) : runWindowed(*options);
}
