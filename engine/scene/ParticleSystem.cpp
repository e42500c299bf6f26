/*
 * Reads an emitter's settings from a file and runs it as two timed phases, drawn as a single dot.
 * While active, update adds up the emitting time until stopSystem switches to the second phase,
 * which lasts one particle lifespan and ends in finish. Files that gave no values are remembered,
 * so asking again skips the read. resetSystem starts the cycle over and schedules update again.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/actions/ActionInterval.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

float number(const ValueMap& map, const char* key, float fallback) {
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second.asFloat();
}

// A missing key counts as 1, giving 255. The product is cut, not rounded, so 0.5 gives 127.
uint8_t channel(const ValueMap& map, const char* key) {
    return static_cast<uint8_t>(std::clamp(number(map, key, 1), 0.0f, 1.0f) * 255);
}

// Effect files that gave nothing, while the search paths stay as they were: a flight asks for the
// same file again and again.
struct MissingFiles {
    std::set<std::string> files;
    unsigned generation = 0;
};

// Lookups and insertions both pass through here, so names noted under an earlier search generation
// are dropped first and those files get read again.
MissingFiles& missingFiles() {
    static MissingFiles missing;
    const unsigned generation = FileUtils::getInstance()->getSearchGeneration();
    if (generation != missing.generation) {
        missing.files.clear();
        missing.generation = generation;
    }
    return missing;
}

bool knownMissing(const std::string& file) { return missingFiles().files.count(file) > 0; }
void rememberMissing(const std::string& file) { missingFiles().files.insert(file); }

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* system = createAutoreleased<ParticleSystem>();
    // A failed read still yields a node: it stays marked empty and its first update finishes it.
    system->initWithFile(plistFile);
    return system;
}

bool ParticleSystem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    ValueMap values = knownMissing(plistFile) ? ValueMap{} : FileUtils::getInstance()->getValueMapFromFile(plistFile);
    _empty = values.empty();
    if (_empty) {
        rememberMissing(plistFile);
        return false;
    }
    _duration = number(values, "duration", DURATION_INFINITY);
    _lifespan = std::max(0.0f, number(values, "particleLifespan", 0));
    _startSize = std::max(0.0f, number(values, "startParticleSize", 0));
    _startColor = Color4B(channel(values, "startColorRed"), channel(values, "startColorGreen"),
                          channel(values, "startColorBlue"), channel(values, "startColorAlpha"));
    int type = static_cast<int>(number(values, "positionType", 0));
    _positionType = type == 1 ? PositionType::RELATIVE : type == 2 ? PositionType::GROUPED : PositionType::FREE;
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::stopSystem() {
    _active = false;
    _sinceStop = 0;
}

void ParticleSystem::resetSystem() {
    _active = !_empty;
    _elapsed = 0;
    _sinceStop = 0;
    scheduleUpdate();   // a finished system has stopped its timing
}

void ParticleSystem::update(float dt) {
    if (_empty) {
        finish();
        return;
    }
    if (_active) {
        _elapsed += dt;
        // A negative duration never ends by itself. The frame that reaches the duration only stops
        // the emission, and the lifespan counts from the next one: with duration 1, lifespan 0.5
        // and steps of 0.25, frame 4 stops and frame 6 finishes.
        if (_duration >= 0 && _elapsed + kTimeEpsilon >= _duration) stopSystem();
        return;
    }
    _sinceStop += dt;
    if (_sinceStop + kTimeEpsilon >= _lifespan) finish();
}

void ParticleSystem::finish() {
    unscheduleUpdate();
    _active = false;
    // Kept last, since the parent may hold the final reference and no member may be touched after
    // the removal.
    if ((_autoRemove || _empty) && getParent()) removeFromParentAndCleanup(true);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_active || _startSize <= 0) return;
    Color4B color = _startColor;
    // Scales the start colour's alpha by the displayed opacity in whole numbers: 200 at opacity
    // 128 gives 100.
    color.a = static_cast<uint8_t>(color.a * getDisplayedOpacity() / 255);
    renderer.drawDot(nodeToWorld, Vec2(_contentSize.width / 2, _contentSize.height / 2), _startSize / 2, color);
}

}  // namespace engine
