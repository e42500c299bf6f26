/*
 * Holds the one process-wide audio backend, a NullAudio until another is set, so get does not
 * return null. Setting a backend destroys the previous one, so a pointer from an earlier get must
 * not be kept.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudio.h"

namespace engine {

namespace {

std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudio>();
    return backend;
}

}  // namespace

AudioBackend* Audio::get() {
    return current().get();
}

void Audio::set(std::unique_ptr<AudioBackend> backend) {
    current() = backend ? std::move(backend) : std::make_unique<NullAudio>();
}

}  // namespace engine
