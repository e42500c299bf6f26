// The headless cost of one frame of a busy scene: 500 sprites, each running a repeat-forever
// sequence of moves and fades, and 50 labels, drawn through the null renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 50;
constexpr float kFrame = 1.0f / 60;

void buildScene(Scene* scene) {
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName("game-fish-" + std::to_string(i % 6) + ".png");
        // Twenty rows of 25: sprite 499 lands in column 24, row 19, which is (720, 1140).
        sprite->setPosition(float(i % 25) * 30, float(i / 25) * 60);
        // Seven phases from 0.25 to 0.55 s make rounds of 0.9 to 1.5 s, so the sprites do not all
        // change action in the same frame.
        float phase = 0.25f + float(i % 7) * 0.05f;
        // The two moves cancel out, so a sprite ends each round where it began, however long the
        // run. The nullptr ends the argument list.
        sprite->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(phase, Vec2(12, 0)), FadeTo::create(0.2f, 120), MoveBy::create(phase, Vec2(-12, 0)),
            FadeTo::create(0.2f, 255), nullptr)));
        scene->addChild(sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
        Label* label = Label::createWithSystemFont("Score " + std::to_string(i * 1250), "PingFangSC-Regular", 30);
        label->setPosition(100, float(i) * 26);
        scene->addChild(label);
    }
}

void BM_Frame(benchmark::State& state) {
    // The library may call this function several times, so each call starts from a new director.
    Director::reset();
    Director* director = Director::getInstance();
    NullRenderer renderer;
    director->setRenderer(&renderer);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    buildScene(scene);
    // Run before the timed loop, so the cost of entering is not counted.
    director->mainLoop(kFrame);   // enter the scene
    for (auto _ : state) director->mainLoop(kFrame);
    state.counters["sprites"] = kSprites;
    state.counters["labels"] = kLabels;
    // The director was given the address of the local renderer, so it is reset before that goes
    // out of scope.
    Director::reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
