/*
 * Runs Downloader against a loopback server and checks both the callbacks and what is left on
 * disk. A download ends on a worker, but its callback waits for the next Director frame, so a test
 * first calls waitForAll or cancelAll and then mainLoop. The callbacks append to `successes` and
 * `errors` in the fixture. Most cases start with an old file at the target, which a failed
 * download must leave as it was.
 */
#include "engine/net/Downloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "LoopbackServer.h"
#include "engine/base/Director.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives the tests an object with an aliveToken that they can release at a chosen moment.
struct Owner : Ref {};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        // The test's name is part of the path, so tests of this fixture don't share a folder.
        folder = fs::path(MARIVELL_BINARY_DIR) / "test-downloads" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
    }
    void TearDown() override {
        // Waiting comes first: a worker still running could write into the folder while it is
        // being removed.
        Downloader::getInstance()->waitForAll();
        Director::reset();
        fs::remove_all(folder);
    }

    // The wait ends the transfers, and the single frame after it runs the callbacks they queued.
    void finishAndDeliver() {
        Downloader::getInstance()->waitForAll();
        Director::getInstance()->mainLoop(1.0f / 60);
    }

    // The callbacks capture the fixture, so they must not run after the test object is gone. The
    // short time-outs keep failing cases quick; a test that needs longer ones changes the returned
    // task.
    DownloadTask task(const std::string& url, const fs::path& target) {
        DownloadTask t;
        t.url = url;
        t.storagePath = target.string();
        t.connectTimeoutSeconds = 1;
        t.timeoutSeconds = 2;
        t.onSuccess = [this](const std::string& path) { successes.push_back(path); };
        t.onError = [this](const std::string& error) { errors.push_back(error); };
        return t;
    }

    // Files in the folder other than `except`: left-over temp files.
    std::vector<std::string> strayFiles(const fs::path& except) const {
        std::vector<std::string> stray;
        // The iterator throws if `folder` does not exist, so a test has to create it, or let a
        // download do so, before calling this.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path() != except) stray.push_back(entry.path().string());
        return stray;
    }

    LoopbackServer server;
    fs::path folder;
    std::vector<std::string> successes, errors;
};

TEST_F(DownloaderTest, WritesTheFileIntoANewFolderAndReportsOnTheMainThread) {
    const fs::path target = folder / "players" / "abc.png";
    Downloader::getInstance()->download(task(server.url("/file"), target));
    Downloader::getInstance()->waitForAll();
    // The transfer is over but no frame has run, so a success recorded here would have come from
    // outside the main loop.
    EXPECT_TRUE(successes.empty());

    Director::getInstance()->mainLoop(1.0f / 60);
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0], target.string());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(readFile(target), server.fileBody);
    EXPECT_TRUE(strayFiles(target).empty());
}

TEST_F(DownloaderTest, AFailedDownloadKeepsTheOldFileAndLeavesNoTempFile) {
    RefusingPort refusing;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not found", server.url("/missing")},
        {"refused", refusing.url()},
    };
    for (const auto& [what, url] : cases) {
        SCOPED_TRACE(what);
        successes.clear();
        errors.clear();
        const fs::path target = folder / (std::string(what) + ".png");
        fs::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the old content is on disk
        // before the download starts.
        std::ofstream(target) << "old picture";

        Downloader::getInstance()->download(task(url, target));
        finishAndDeliver();

        EXPECT_TRUE(successes.empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_FALSE(errors[0].empty());
        EXPECT_EQ(readFile(target), "old picture");
        // With the old picture removed, the folder must be empty; the empty path in the next check
        // matches no file and so excuses none.
        fs::remove(target);
        EXPECT_TRUE(strayFiles("").empty());
    }
}

TEST_F(DownloaderTest, FetchesOnlyOverHttpRedirectsIncluded) {
    // The URLs come from the server: none may read a local file or reach another protocol.
    fs::create_directories(folder);
    const fs::path secret = folder / "secret.txt";
    std::ofstream(secret) << "local secret";
    // It listens but does not reply, so a redirect that was followed to ftp would show up as a
    // waiting connection.
    SilentPort ftp;
    for (const auto& [what, url] : server.nonHttpUrls("file://" + secret.string(), ftp.port())) {
        SCOPED_TRACE(what);
        successes.clear();
        errors.clear();
        const fs::path target = folder / "picture.png";
        Downloader::getInstance()->download(task(url, target));
        finishAndDeliver();
        EXPECT_TRUE(successes.empty());
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(fs::exists(target));
    }
    EXPECT_FALSE(ftp.contacted());
    // The file the test wrote itself is the one file allowed to remain.
    EXPECT_TRUE(strayFiles(secret).empty());
}

TEST_F(DownloaderTest, AFileLargerThanTheLimitFailsAndLeavesTheOldFile) {
    fs::create_directories(folder);
    const fs::path target = folder / "picture.png";
    for (const auto& c : sizedReplyCases()) {
        SCOPED_TRACE(c.what);
        successes.clear();
        errors.clear();
        // Written anew for each case, because a reply that fits replaces the picture.
        std::ofstream(target) << "old picture";
        DownloadTask t = task(server.url("/sized?" + c.query), target);
        // With a limit of 1000, bytes=1000 replaces the file, while bytes=1001 gives one error and
        // leaves "old picture". The chunked cases announce no length, so there the limit has to be
        // applied to the bytes as they arrive.
        t.maxBytes = kSizedReplyLimit;
        Downloader::getInstance()->download(std::move(t));
        finishAndDeliver();
        EXPECT_EQ(successes.size(), c.fits ? 1u : 0u);
        EXPECT_EQ(errors.size(), c.fits ? 0u : 1u);
        EXPECT_EQ(readFile(target), c.fits ? std::string(kSizedReplyLimit, 'x') : "old picture");
        EXPECT_TRUE(strayFiles(target).empty());
    }
}

TEST_F(DownloaderTest, CancellingReportsTheErrorAndLeavesTheOldFileAndNoTempFile) {
    FullBacklogPort unanswered;
    const fs::path target = folder / "hanging.png";
    fs::create_directories(folder);
    std::ofstream(target) << "old picture";
    DownloadTask t = task(unanswered.url(), target);
    // Far longer than the test should take, so that the cancel and not a time-out ends the
    // transfer.
    t.connectTimeoutSeconds = 30;
    t.timeoutSeconds = 30;
    Downloader::getInstance()->download(std::move(t));

    Downloader::getInstance()->cancelAll();
    // No waitForAll in between: the error must already be queued when cancelAll returns.
    Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_TRUE(successes.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(readFile(target), "old picture");
    EXPECT_TRUE(strayFiles(target).empty());

    // Cancelling must not shut the downloader down, so a new task to the same target has to
    // succeed.
    Downloader::getInstance()->download(task(server.url("/file"), target));
    finishAndDeliver();
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(readFile(target), server.fileBody);
}

TEST_F(DownloaderTest, CallbacksOfAGoneOwnerAreDropped) {
    auto* owner = new Owner;
    DownloadTask t = task(server.url("/file"), folder / "a.bin");
    t.owner = owner->aliveToken();
    Downloader::getInstance()->download(std::move(t));
    Downloader::getInstance()->waitForAll();
    // Released after the transfer ended but before the frame, so the token has to be checked at
    // delivery and not just when the download starts.
    owner->release();
    Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
