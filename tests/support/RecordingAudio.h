#pragma once
// Installs a recording null audio backend as the game's audio for the lifetime of the object.
#include <string>
#include <vector>

#include "engine/audio/NullAudio.h"

namespace testing_support {

class RecordingAudio {
public:
    RecordingAudio();
    ~RecordingAudio();   // puts a fresh null backend back
    RecordingAudio(const RecordingAudio&) = delete;
    RecordingAudio& operator=(const RecordingAudio&) = delete;

    engine::NullAudio& backend() { return *_backend; }
    engine::NullAudio* operator->() { return _backend; }
    // The files of the effects played, in order.
    std::vector<std::string> effectsPlayed() const;
    // The files of the music started, in order.
    std::vector<std::string> musicPlayed() const;

private:
    engine::NullAudio* _backend;   // owned by engine::Audio
};

}  // namespace testing_support
