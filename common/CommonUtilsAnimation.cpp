/*
 * Builds frame-by-frame animations from sprite frames and shares them through the engine's
 * animation cache. Both builders reduce their arguments to a list of frame numbers and a cache
 * key, then go through one helper that builds only when the key is not cached. The key handed back
 * through the out-parameter is the one removal expects.
 */
#include "common/CommonUtils.h"

#include "engine/actions/Animation.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

// The cached animation of `key`, built from the numbered frames when it is not cached yet.
Animate* cachedAnimate(const char* name, const std::vector<int>& numbers, float delay, const std::string& key) {
    AnimationCache* cache = AnimationCache::getInstance();
    Animation* animation = cache->getAnimation(key);
    if (!animation) {
        animation = Animation::create();
        animation->setDelayPerUnit(delay);
        for (int n : numbers) animation->addSpriteFrameWithName(format("%s_%d.png", name, n));
        cache->addAnimation(animation, key);
    }
    return Animate::create(animation);
}

}  // namespace

Animate* CommonUtils::createFSAnimate(const char* name, int count, float delay, bool backAndForth,
                                      std::string* key) {
    if (!name) name = "";
    std::vector<int> numbers;
    for (int n = 1; n <= count; ++n) numbers.push_back(n);
    // The way back leaves out both end frames, so a repeated run does not show them twice: count 4
    // gives 1 2 3 4 3 2.
    if (backAndForth)
        for (int n = count - 1; n >= 2; --n) numbers.push_back(n);
    // Every argument that shapes the animation is in the key: "run", 3, 0.1 and true give
    // "run_3_0.100000_1".
    std::string cacheKey = format("%s_%d_%f_%d", name, count, double(delay), backAndForth ? 1 : 0);
    if (key) *key = cacheKey;
    return cachedAnimate(name, numbers, delay, cacheKey);
}

Animate* CommonUtils::createFSAnimate(const char* name, const std::vector<int>& frames, float delay,
                                      std::string* key) {
    if (!name) name = "";
    std::string cacheKey = name;
    for (int n : frames) cacheKey += format("_%d", n);
    cacheKey += format("_%f", double(delay));
    if (key) *key = cacheKey;
    return cachedAnimate(name, frames, delay, cacheKey);
}

void CommonUtils::removeFSAnimate(const std::string& key) { AnimationCache::getInstance()->removeAnimation(key); }
