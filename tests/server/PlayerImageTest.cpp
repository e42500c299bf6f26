// The player picture cache against a loopback picture server: the default picture, one download
// per uncached URL, the cached file shown at once afterwards, and damaged or missing pictures.
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "common/Md5.h"
#include "engine/net/Downloader.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "server/Server.h"
#include "tests/support/Harness.h"

namespace {

// A 216 × 216 grey PNG.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\xd8\x00\x00\x00\xd8"
    "\x08\x00\x00\x00\x00\xac\x4b\x72\x31\x00\x00\x00\xce\x49\x44\x41\x54\x78\xda\xed\xcf\x01\x09\x00"
    "\x00\x00\x02\xa0\xa6\x37\xbd\x1f\xa1\x0f\x4c\x4f\x45\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c"
    "\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c"
    "\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c"
    "\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c"
    "\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c"
    "\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c"
    "\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c"
    "\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c\x4c"
    "\xec\xd3\x00\x20\xe9\x25\x56\xca\x88\xd1\x95\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    263);

// These sizes give the numbers checked below. Half of the 124 background is the clipping node's
// position of 62. The mask's 108 is the width a picture must show at: the default, 100 wide, needs
// a scale of 1.08, and the downloaded one, 216 wide, needs 0.5.
const char* const kPictureSizes = R"({ "sizes": {
    "player-bg.png": [124, 124], "player-mask.png": [108, 108], "player-pic.png": [100, 100]
} })";

// Serves "/picture.png" (and any query of it), "/truncated.png" and a 404 for anything else,
// counting the requests per path.
class PictureServer {
public:
    // The handler is set before listening starts, and the port is bound first so that url() knows
    // it. Listening blocks, so it has its own thread, and the constructor returns only once the
    // server runs, so no download can come too early.
    PictureServer() {
        _http.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // httplib answers on its own threads while the test reads the counts. The path
                // excludes the query, so "/picture.png?id=7" and "/picture.png?id=78" share one
                // count.
                std::lock_guard lock(_mutex);
                ++_requests[request.path];
            }
            if (request.path == "/picture.png") {
                response.set_content(kPng, "image/png");
            } else if (request.path == "/truncated.png") {
                // The reply itself succeeds with a PNG type; only its content is bad, 20 of 263
                // bytes.
                response.set_content(kPng.substr(0, 20), "image/png");
            } else {
                response.status = 404;
            }
        });
        _port = _http.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stopping makes the listening call return; a join before it would wait for ever. The thread
    // must end before the members go, since the handler uses the mutex and the counts.
    ~PictureServer() {
        _http.stop();
        _thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    // Not const, because looking up a path that was never asked for adds it with a count of 0.
    int requests(const std::string& path) {
        std::lock_guard lock(_mutex);
        return _requests[path];
    }

private:
    httplib::Server _http;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::map<std::string, int> _requests;
};

// Reads pictures back through the node tree that getPlayerImageSprite builds: the frame's first
// child is the clipping node, and that node's first child is the picture. A change to this nesting
// must be followed in clippingOf and pictureOf, on which the other helpers rest.
class PlayerImageTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        engine::SpriteCatalog::getInstance()->loadFromText(kPictureSizes);
    }
    // Downloads end first and get a frame to deliver their results while the scene is still there.
    // Only then are the textures dropped and the sprite sizes of this test replaced, so neither
    // reaches the next test.
    void TearDown() override {
        engine::Downloader::getInstance()->waitForAll();
        frames(1);
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteCatalog::getInstance()->reload();
        HarnessTest::TearDown();
    }

    // A framed picture added to the running scene.
    engine::Sprite* framed(const std::string& url) {
        engine::Sprite* frame = Server::getPlayerImageSprite(url, true);
        scene()->addChild(frame);
        return frame;
    }
    static engine::ClippingNode* clippingOf(engine::Sprite* frame) {
        return dynamic_cast<engine::ClippingNode*>(frame->getChildren().at(0));
    }
    static engine::Sprite* pictureOf(engine::Sprite* frame) {
        return dynamic_cast<engine::Sprite*>(clippingOf(frame)->getChildren().at(0));
    }
    // The file a picture shows; "" while it shows the default picture.
    static std::string shownFile(engine::Sprite* frame) {
        engine::Texture2D* texture = pictureOf(frame)->getTexture();
        return texture ? texture->getPath() : "";
    }
    // Takes in the sprite's own scale only, not that of its parents.
    static float shownWidth(engine::Sprite* frame) {
        return pictureOf(frame)->getContentSize().width * pictureOf(frame)->getScaleX();
    }

    // Must name files exactly as the cache does: the MD5 of the whole URL, query included, and
    // ".png" whatever the URL ends in.
    std::string cacheFile(const std::string& url) const { return writablePath() + "players/" + Md5::hex(url) + ".png"; }

    // The order matters: the frame after the wait is what lets a finished download reach its
    // sprite.
    void finishDownloads() {
        engine::Downloader::getInstance()->waitForAll();
        frames(1);
    }

    // The names in the cache folder.
    std::vector<std::string> cached() const {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code a missing folder gives an empty list instead of an exception, so an
        // empty result does not tell a missing folder from an empty one.
        for (const auto& entry : std::filesystem::directory_iterator(writablePath() + "players", ec)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified, so the names are sorted to compare as a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // gtest makes a new fixture for each test, so the counts start at zero. The server is
    // destroyed after TearDown and can still answer the downloads awaited there.
    PictureServer pictures;
};

TEST_F(PlayerImageTest, EmptyUrlGivesTheFramedDefaultPictureAndTouchesNothing) {
    engine::Sprite* frame = framed("");
    ASSERT_EQ(frame->getChildrenCount(), 1u);
    engine::ClippingNode* clipping = clippingOf(frame);
    ASSERT_NE(clipping, nullptr);
    EXPECT_EQ(clipping->getPosition(), engine::Vec2(62, 62));
    EXPECT_FLOAT_EQ(clipping->getAlphaThreshold(), 0.1f);
    auto* mask = dynamic_cast<engine::Sprite*>(clipping->getStencil());
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getSpriteFrame()->getPlaceholderName(), "player-mask.png");
    EXPECT_EQ(pictureOf(frame)->getSpriteFrame()->getPlaceholderName(), "player-pic.png");
    EXPECT_FLOAT_EQ(shownWidth(frame), 108);
    // Waiting first gives a download started by mistake the time to leave its trace. Not even the
    // folder may appear.
    finishDownloads();
    EXPECT_FALSE(std::filesystem::exists(writablePath() + "players"));
}

TEST_F(PlayerImageTest, DownloadReplacesTheDefaultInPlaceAndLaterFramesShowTheCachedFile) {
    const std::string url = pictures.url("/picture.png?id=7");
    // Both frames are made before any download is finished, so neither finds a cached file.
    engine::Sprite* first = framed(url);
    engine::Sprite* second = framed(url);
    EXPECT_EQ(shownFile(first), "");
    EXPECT_FLOAT_EQ(shownWidth(first), 108);

    finishDownloads();
    EXPECT_EQ(pictures.requests("/picture.png"), 2);   // every uncached frame asks for itself
    for (engine::Sprite* frame : {first, second}) {
        EXPECT_EQ(shownFile(frame), cacheFile(url));
        EXPECT_FLOAT_EQ(shownWidth(frame), 108);
    }
    std::ifstream in(cacheFile(url), std::ios::binary);
    // The file holds the served bytes unchanged, not a picture encoded anew.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kPng);

    engine::Sprite* later = framed(url);
    // Checked without waiting: a cached picture shows as soon as its frame is made.
    EXPECT_EQ(shownFile(later), cacheFile(url));
    EXPECT_FLOAT_EQ(shownWidth(later), 108);

    // The name follows the exact URL text: one character more is another file.
    framed(url + "8");
    finishDownloads();
    // Two requests from the first frames and one for the longer URL make 3, so the `later` frame
    // sent none.
    EXPECT_EQ(pictures.requests("/picture.png"), 3);
    std::vector<std::string> expected = {Md5::hex(url) + ".png", Md5::hex(url + "8") + ".png"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cached(), expected);   // no temp names left behind
}

TEST_F(PlayerImageTest, PictureGoneBeforeItsDownloadEndsStillLeavesTheFileCached) {
    const std::string url = pictures.url("/picture.png");
    engine::Sprite* gone = framed(url);
    frames(1);
    gone->removeFromParent();   // freed: the ready event must find no listener of it
    finishDownloads();
    EXPECT_EQ(cached(), std::vector<std::string>{Md5::hex(url) + ".png"});
    EXPECT_EQ(shownFile(framed(url)), cacheFile(url));
    // Still 1 after the second frame, which took its picture from the file the removed frame left.
    EXPECT_EQ(pictures.requests("/picture.png"), 1);
}

TEST_F(PlayerImageTest, TruncatedOrMissingPicturesKeepTheDefaultAndLeaveNoFile) {
    for (const char* path : {"/truncated.png", "/missing.png"}) {
        SCOPED_TRACE(path);
        engine::Sprite* frame = framed(pictures.url(path));
        finishDownloads();
        // One request each: a bad picture is not asked for again while its frame waits.
        EXPECT_EQ(pictures.requests(path), 1);
        EXPECT_EQ(shownFile(frame), "");
        EXPECT_FLOAT_EQ(shownWidth(frame), 108);
        EXPECT_TRUE(cached().empty());
    }

    // A damaged file already in the cache is dropped and fetched again.
    const std::string url = pictures.url("/picture.png");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the frame looks for them. std::ofstream makes no folders, so "players" must exist by now.
    std::ofstream(cacheFile(url), std::ios::binary) << "not a picture";
    engine::Sprite* frame = framed(url);
    // The bad file is found out while the frame is made, which shows the default picture until the
    // new download arrives.
    EXPECT_EQ(shownFile(frame), "");
    finishDownloads();
    EXPECT_EQ(pictures.requests("/picture.png"), 1);
    EXPECT_EQ(shownFile(frame), cacheFile(url));
}

}  // namespace
