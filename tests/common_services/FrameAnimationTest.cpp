/*
 * Checks how CommonUtils builds frame animations from cached sprite frames and keeps them in the
 * AnimationCache under a key made from the arguments. The fixture fills the shared frame cache
 * with six numbered placeholders, and the tests turn a built animation back into those numbers to
 * compare it. TearDown removes the frames and the animations, since a cached animation would
 * otherwise be handed to the next test that asks with the same arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CommonUtils.h"
#include "engine/actions/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/Harness.h"

namespace {

class FrameAnimationTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        for (int n = 1; n <= 6; ++n) {
            std::string name = "fish_" + std::to_string(n) + ".png";
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::createPlaceholder(name), name);
        }
    }
    void TearDown() override {
        for (int n = 1; n <= 6; ++n)
            engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("fish_" + std::to_string(n) + ".png");
        engine::AnimationCache::getInstance()->removeAllAnimations();
        HarnessTest::TearDown();
    }

    // The frame numbers an animation shows, found by the cached frames.
    static std::vector<int> frameNumbers(const engine::Animation* animation) {
        // Frames are matched by pointer, not by name. A frame that is none of the six adds no
        // number, so it shows up as a list that is too short.
        std::vector<int> numbers;
        for (size_t i = 0; i < animation->getFrameCount(); ++i)
            for (int n = 1; n <= 6; ++n)
                if (animation->getFrame(i) ==
                    engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("fish_" + std::to_string(n) + ".png"))
                    numbers.push_back(n);
        return numbers;
    }
};

TEST_F(FrameAnimationTest, NumberedFramesWithTheirCacheKeys) {
    struct Case {
        int count;
        bool backAndForth;
        std::vector<int> frames;
        const char* key;
    };
    // The way back leaves out both end frames, so a repeating animation does not show them twice
    // in a row: 4 gives 1 2 3 4 3 2, while 2 has nothing in between to add. The key holds the
    // name, the count, the delay with six decimals and the flag as 1 or 0.
    const Case cases[] = {
        {4, true, {1, 2, 3, 4, 3, 2}, "fish_4_0.100000_1"},
        {4, false, {1, 2, 3, 4}, "fish_4_0.100000_0"},
        {2, true, {1, 2}, "fish_2_0.100000_1"},
        {1, true, {1}, "fish_1_0.100000_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string key;
        engine::Animate* animate = CommonUtils::createFSAnimate("fish", c.count, 0.1f, c.backAndForth, &key);
        ASSERT_NE(animate, nullptr);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(frameNumbers(animate->getAnimation()), c.frames);
        EXPECT_FLOAT_EQ(animate->getAnimation()->getDelayPerUnit(), 0.1f);
        // The cache holds the very object that the action plays, not an equal copy.
        EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation(key), animate->getAnimation());
    }
}

TEST_F(FrameAnimationTest, ListedFramesPlayInListOrder) {
    std::string key;
    engine::Animate* animate = CommonUtils::createFSAnimate("fish", std::vector<int>{1, 2, 3}, 0.1f, &key);
    EXPECT_EQ(key, "fish_1_2_3_0.100000");
    EXPECT_EQ(frameNumbers(animate->getAnimation()), (std::vector<int>{1, 2, 3}));

    // A number listed twice is kept twice, in the frames and in the key.
    animate = CommonUtils::createFSAnimate("fish", std::vector<int>{5, 1, 5}, 0.25f, &key);
    EXPECT_EQ(key, "fish_5_1_5_0.250000");
    EXPECT_EQ(frameNumbers(animate->getAnimation()), (std::vector<int>{5, 1, 5}));
}

TEST_F(FrameAnimationTest, CachedAnimationIsReusedUntilRemoved) {
    std::string key;
    engine::Animation* first = CommonUtils::createFSAnimate("fish", 3, 0.1f, false, &key)->getAnimation();
    // The same arguments give the same key, so the cached animation comes back; the key output may
    // be left out.
    EXPECT_EQ(CommonUtils::createFSAnimate("fish", 3, 0.1f, false)->getAnimation(), first);

    CommonUtils::removeFSAnimate(key);
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation(key), nullptr);
    // `first` is still alive in this frame's autorelease pool, so a rebuilt one is a new object.
    EXPECT_NE(CommonUtils::createFSAnimate("fish", 3, 0.1f, false)->getAnimation(), first);
}

}  // namespace
