/*
 * Swaps in a null audio backend and answers which files were played by filtering its recorded
 * calls by operation name. The raw pointer is taken before ownership moves to engine::Audio, so it
 * holds only while that backend stays installed.
 */
#include "tests/support/RecordingAudio.h"

#include <memory>

namespace testing_support {

namespace {

std::vector<std::string> filesOf(const engine::NullAudio& audio, const std::string& op) {
    std::vector<std::string> files;
    for (const auto& call : audio.callsOf(op)) files.push_back(call.file);
    return files;
}

}  // namespace

RecordingAudio::RecordingAudio() {
    auto backend = std::make_unique<engine::NullAudio>();
    _backend = backend.get();
    engine::Audio::set(std::move(backend));
}

RecordingAudio::~RecordingAudio() {
    engine::Audio::set(nullptr);
}

std::vector<std::string> RecordingAudio::effectsPlayed() const {
    return filesOf(*_backend, "playEffect");
}

std::vector<std::string> RecordingAudio::musicPlayed() const {
    return filesOf(*_backend, "playBackgroundMusic");
}

}  // namespace testing_support
