/*
 * Gives the reward tests known picture sizes and an empty sound record, then finds what the pops
 * have put on screen. Overlays are recognised by their z-order and badges by their type, so the
 * tests need no access to the pops' own objects.
 */
#include "tests/model_reward/RewardShowFixture.h"

#include "common/AudioEngine.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
// The sizes that the tests' expected positions rest on. They must agree with the constants in the
// header.
const char* const kPictureSizes = R"({ "sizes": {
    "window-rewards-getbg.png": [30, 60],
    "common-rewards-coin.png": [50, 48], "common-rewards-dmd.png": [40, 44],
    "window-bag-coin.png": [160, 140], "window-bag-dmd.png": [160, 140],
    "window-rewards-digit.png": [220, 28], "window-rewardsbig-digit.png": [253, 34]
} })";
}  // namespace

void RewardShowFixture::SetUp() {
    HarnessTest::SetUp();
    SpriteCatalog::getInstance()->loadFromText(kPictureSizes);
    // Ended before the record is cleared, so that calls made by the shutdown do not count.
    AudioEngine::end();
    audio->clearCalls();
}

void RewardShowFixture::TearDown() {
    AudioEngine::end();
    HarnessTest::TearDown();
    // Brings back the regular sizes for the tests that follow.
    SpriteCatalog::getInstance()->reload();
}

std::vector<Node*> RewardShowFixture::overlays() const {
    std::vector<Node*> found;
    // Pops must keep z-order 999, or the tests will not see them.
    for (Node* child : scene()->getChildren())
        if (child->getLocalZOrder() == 999) found.push_back(child);
    return found;
}

std::vector<Scale9Sprite*> RewardShowFixture::badgesOn(const Node* host) {
    std::vector<Scale9Sprite*> found;
    for (Node* child : host->getChildren())
        if (auto* badge = dynamic_cast<Scale9Sprite*>(child)) found.push_back(badge);
    return found;
}

std::vector<Scale9Sprite*> RewardShowFixture::allBadges(const Node* parent) const {
    std::vector<Scale9Sprite*> found;
    for (Node* overlay : overlays())
        for (Scale9Sprite* badge : badgesOn(overlay)) found.push_back(badge);
    if (parent)
        for (Scale9Sprite* badge : badgesOn(parent)) found.push_back(badge);
    return found;
}

size_t RewardShowFixture::getSoundsPlayed() const {
    size_t played = 0;
    // Matches part of the path, so folder and extension do not matter.
    for (const std::string& file : audio.effectsPlayed())
        if (file.find("getprops") != std::string::npos) ++played;
    return played;
}
