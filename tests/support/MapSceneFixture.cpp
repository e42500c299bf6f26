/*
 * Sets up the map scene for tests with a small chart file and no leftover progress. SetUp drops
 * the progress singletons, makes the writable folder a search path and installs the chart there. A
 * test may then swap the chart or mark levels as passed, and has to do so before runMap for the
 * new scene to open with it.
 */
#include "tests/support/MapSceneFixture.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "common/CommonUtils.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "map/MenuScene.h"
#include "model/Passed.h"
#include "model/Role.h"

using namespace engine;

void MapSceneFixture::SetUp() {
    FeatureScreenFixture::SetUp();
    Passed::destroyInstance();
    Role::destroyInstance();
    FileUtils::getInstance()->addSearchPath(writablePath(), true);
    installMap(threeObjectMap());
}

void MapSceneFixture::TearDown() {
    FeatureScreenFixture::TearDown();
    Passed::destroyInstance();
    Role::destroyInstance();
}

const char* MapSceneFixture::threeObjectMap() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.2" orientation="orthogonal" width="12" height="10" tilewidth="64" tileheight="100">
 <objectgroup name="levels">
  <object id="1" x="40" y="780" width="200" height="80"/>
  <object id="2" x="284" y="480" width="200" height="80"/>
  <object id="3" x="528" y="180" width="200" height="80"/>
 </objectgroup>
</map>
)";
}

// Enciphered as the asset builder writes it.
void MapSceneFixture::installMap(const std::string& text) {
    const std::string path = writablePath() + MenuScene::kMapFile;
    if (text.empty()) {
        std::remove(path.c_str());
        return;
    }
    std::vector<unsigned char> bytes(text.begin(), text.end());
    // Pads with zero bytes to a multiple of 16 before enciphering: 33 bytes become 48, while 32
    // stay 32.
    bytes.resize((bytes.size() + 15) / 16 * 16, 0);
    CommonUtils::encrypt(bytes.data(), int(bytes.size()));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void MapSceneFixture::passLevels(int count) {
    Passed::destroyInstance();
    Passed* passed = Passed::getInstance();
    passed->passed.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        // Level indices count from zero, so passLevels(3) marks levels 0, 1 and 2.
        passed->passed[size_t(i)].levelIndex.setValue(i);
        passed->passed[size_t(i)].stars.setValue(2);
    }
}

MenuScene* MapSceneFixture::runMap() {
    MenuScene* map = createAutoreleased<MenuScene>();
    EXPECT_NE(map, nullptr);
    // EXPECT_NE records a failure but goes on, so null has to be returned before the scene is
    // used.
    if (!map) return nullptr;
    Director::getInstance()->replaceScene(map);
    frames(2);
    return map;
}
