// The desktop program: the game in a window, or headless for smoke tests and screenshots.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "desktop/DesktopRunner.h"
#include "desktop/Options.h"
#include "desktop/Startup.h"
#include "ui/DevelopmentScreens.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << usageText();
        return 0;
    }
    std::string error;
    auto options = parseOptions(args, &error);
    if (!options) {
        std::cerr << "marivell: " << error << "\n" << usageText();
        return 2;
    }
    if (!options->show.empty() && !isDevelopmentScreen(options->show)) {
        std::cerr << "marivell: there is no screen named \"" << options->show << "\" yet\n";
        return 2;
    }
    std::error_code ec;
    const std::string programFolder = std::filesystem::canonical("/proc/self/exe", ec).parent_path().string();
    if (!applyOptions(*options, programFolder, &error)) {
        std::cerr << "marivell: " << error << "\n";
        return 2;
    }
    return options->headless ? runHeadless(*options) : runWindowed(*options);
}
