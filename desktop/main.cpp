// The desktop front end: for now an empty scene stepped headless for a number of frames.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
    long frames = 120;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::strtol(argv[++i], nullptr, 10);
    }
    auto* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    for (long i = 0; i < frames && !director->isEnded(); ++i) director->mainLoop(1.0f / 60);
    return 0;
}
