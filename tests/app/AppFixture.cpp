/*
 * Surrounds each start-up test with a logging audio backend, a small sprite sheet on disk and
 * cleared server and store state. The audio backend and the server link append to the same log, so
 * a test can check the order of calls across both. SetUp remembers the engine settings, and
 * TearDown puts them back after the application and the harness are gone.
 */
#include "tests/app/AppFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/AppStart.h"
#include "common/InfoUtils.h"
#include "common/QVLoginWrapper.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "server/Server.h"

namespace {

// The null backend, also writing the calls that the lifecycle makes to the shared log.
class LoggingAudio : public engine::NullAudio {
public:
    explicit LoggingAudio(std::vector<std::string>* log) : _log(log) {}
    void setEffectsVolume(float volume) override {
        _log->push_back("setEffectsVolume");
        NullAudio::setEffectsVolume(volume);
    }
    void setBackgroundMusicVolume(float volume) override {
        _log->push_back("setBackgroundMusicVolume");
        NullAudio::setBackgroundMusicVolume(volume);
    }
    void preloadEffect(const std::string& file) override {
        _log->push_back("preloadEffect " + file);
        NullAudio::preloadEffect(file);
    }
    // These four overrides only write to the log and do not forward, so calls recorded by
    // NullAudio itself do not include them.
    void pauseBackgroundMusic() override { logWithFrameLoop("pauseBackgroundMusic"); }
    void resumeBackgroundMusic() override { logWithFrameLoop("resumeBackgroundMusic"); }
    void pauseAllEffects() override { logWithFrameLoop("pauseAllEffects"); }
    void resumeAllEffects() override { logWithFrameLoop("resumeAllEffects"); }

private:
    // Whether the frame loop runs at that moment belongs to the order too.
    void logWithFrameLoop(const std::string& op) {
        const bool running = engine::Director::getInstance()->isAnimating();
        _log->push_back(op + (running ? " (running)" : " (stopped)"));
    }
    // Not owned: it points at the fixture's log, so TearDown removes this backend before the
    // fixture goes away.
    std::vector<std::string>* _log;
};

const char* const kSheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist version=\"1.0\"><dict>"
    "<key>frames</key><dict>"
    "<key>login-title-en.png</key><dict><key>rect</key><string>0,0,560,300</string></dict>"
    "</dict></dict></plist>\n";

}  // namespace

void AppFixture::SetUp() {
    HarnessTest::SetUp();
    _settings = engine::Settings::current();
    engine::Audio::set(std::make_unique<LoggingAudio>(&log));
    Server::serverDisconnect();
    InfoUtils::destroyInstance();
    // Frames cached by an earlier test are dropped, so that a launch takes them from the sheet
    // written below.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("texture.plist");

    const std::filesystem::path assets = writablePath() + "assets";
    for (const char* folder : {"hd", "fhd"}) {
        std::filesystem::create_directories(assets / folder);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it.
        std::ofstream(assets / folder / "texture.plist") << kSheet;
    }
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(assets.string());
}

void AppFixture::TearDown() {
    // The application goes first, while the logging backend is still set, because its shutdown
    // calls the audio. The backend is removed only after the harness has finished.
    destroyApplication();
    QVLoginWrapper::setDelegate(nullptr);
    Server::serverDisconnect();
    InfoUtils::destroyInstance();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("texture.plist");
    HarnessTest::TearDown();
    engine::Audio::set(nullptr);
    engine::Settings::setCurrent(_settings);
}

// The callbacks capture the fixture, so the link must not be used after the test ends. The
// handshake is only logged; nothing is sent.
AppDelegate::ServerLink AppFixture::recordingServer(bool passportChosen) {
    return {
        [this] {
            if (atHandshake) atHandshake();
            log.push_back("handshake");
        },
        [this] {
            log.push_back("disconnect");
            Server::serverDisconnect();
        },
        [this, passportChosen] {
            log.push_back("isPassportChose");
            return passportChosen;
        },
    };
}

AppDelegate* AppFixture::launch(bool passportChosen) {
    // Starting and launching are separate steps; a test that needs the state between them calls
    // startApplication itself.
    AppDelegate* app = startApplication(recordingServer(passportChosen));
    app->applicationDidFinishLaunching();
    return app;
}
