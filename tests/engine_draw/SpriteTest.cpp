// Pictures, sprite frames, placeholders, sprites and nine-slice sprites.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageSize.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine_draw/DrawFixture.h"

using namespace engine;

namespace {

// Builds the leading bytes of a JPEG up to its size fields, with no image data, so a size can be
// tested without a real picture. Each literal is passed with its length because several contain
// zero bytes, which would otherwise end the string early.
std::string jpegHeader(int width, int height) {
    std::string bytes("\xFF\xD8", 2);
    bytes += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);  // APP0
    bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
    // Height goes before width, each as two bytes with the high byte first: 480 is 0x01E0 and
    // gives 01 E0, 640 is 0x0280 and gives 02 80. Swapping the pairs would swap the reported
    // sides. Values above 65535 don't fit.
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xFF);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xFF);
    bytes += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return bytes;
}

// The cast is needed because std::string holds char while the reader takes unsigned bytes. The
// result is empty when no size can be read, so use has_value() before -> on input that may fail.
std::optional<PixelSize> sizeOf(const std::string& bytes) {
    return readImageSize(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Four frames, of which three are usable. fish.png is trimmed: an 80 × 60 rect in a 100 × 64 box.
// The second frame has braces in its own name and writes its rect with nested braces, where the
// others use plain commas. broken.png has no readable rect, and own.png names its own picture in
// place of the sheet's.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>picture</key><string>sheet.png</string>
  <key>frames</key><dict>
    <key>fish.png</key><dict><key>rect</key><string>10,20,80,60</string>
      <key>size</key><string>100,64</string><key>offset</key><string>4,-2</string></dict>
    <key>{{}}.png</key><dict><key>rect</key><string>{{0,0},{16,16}}</string></dict>
    <key>broken.png</key><dict><key>rect</key><string>nonsense</string></dict>
    <key>own.png</key><dict><key>rect</key><string>0,0,8,8</string><key>picture</key><string>own.png</string></dict>
  </dict>
</dict></plist>)";

using SpriteTest = DrawTest;

TEST_F(SpriteTest, ImageSizesComeFromPngAndJpegHeaders) {
    EXPECT_EQ(sizeOf(pngHeader(300, 7))->width, 300);
    EXPECT_EQ(sizeOf(pngHeader(300, 7))->height, 7);
    EXPECT_EQ(sizeOf(jpegHeader(640, 480))->width, 640);
    EXPECT_EQ(sizeOf(jpegHeader(640, 480))->height, 480);
    // Inputs that must give no size: nothing, another format, a PNG cut short, a zero width, a
    // JPEG cut at 24 bytes (2 + 18 + 4, so before its height), and a JPEG of four bytes with no
    // size in it.
    for (const std::string& bad :
         {std::string(), std::string("GIF89a"), pngHeader(300, 7).substr(0, 20), pngHeader(0, 5),
          jpegHeader(640, 480).substr(0, 24), std::string("\xFF\xD8\xFF\xD9", 4)})
        EXPECT_FALSE(sizeOf(bad).has_value()) << bad.size() << " bytes";
    // The length claims ten bytes, so the reader has to check the pointer itself and not rely on
    // the length being zero.
    EXPECT_FALSE(readImageSize(nullptr, 10).has_value());
}

TEST_F(SpriteTest, TextureSizesAreInPointsAtTheContentScale) {
    writeFile("pic.png", pngHeader(200, 100));
    // The factor is pixels per point: the 200 × 100 pixel file measures 100 × 50 points from here
    // on.
    Director::getInstance()->setContentScaleFactor(2);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage("pic.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSizeInPixels(), Size(200, 100));
    EXPECT_EQ(texture->getContentSize(), Size(100, 50));
    // A second request for the same name returns the same object, so callers that share a picture
    // share its texture.
    EXPECT_EQ(cache->addImage("pic.png"), texture);
    EXPECT_EQ(cache->getTextureForKey("pic.png"), texture);
    EXPECT_EQ(Sprite::create("pic.png")->getContentSize(), Size(100, 50));
    cache->removeTextureForKey("pic.png");
    EXPECT_EQ(cache->getTextureForKey("pic.png"), nullptr);
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    // This file exists, unlike missing.png, but its content has no picture header. Both failures
    // look the same to the caller: null.
    writeFile("fake.png", "not a picture");
    EXPECT_EQ(cache->addImage("fake.png"), nullptr);
}

// A placeholder drawn every frame must not search the disk every frame: after the first miss the
// picture is written where a lookup would find it, and draws keep the placeholder until a search path
// is added (here the one that holds a copy).
TEST_F(SpriteTest, AMissingPictureIsLookedUpOnceUntilTheSearchPathsChange) {
    // The picture doesn't exist yet, so the label draws as one "text" entry for the whole string.
    // With the picture it would draw one "image" per digit, which is how the checks below tell the
    // two states apart.
    Label* digits = Label::createWithCharMap("late-digits.png", 20, 28, '0');
    digits->setString("42");
    scene()->addChild(digits);
    ASSERT_EQ(drawScene().of("text").size(), 1u);

    // 200 × 28 gives ten cells of 20 × 28, enough for the characters '0' to '9'.
    writeFile("late-digits.png", pngHeader(200, 28));
    for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(drawScene().of("text").size(), 1u) << frame;

    FileUtils::getInstance()->createDirectory(writablePath() + "late");
    // The copy is in place before the folder becomes a search path, because adding the path is
    // what makes the label look again. The next draw finds the picture and logs two images, for
    // "4" and "2".
    writeFile("late/late-digits.png", pngHeader(200, 28));
    FileUtils::getInstance()->addSearchPath(writablePath() + "late");
    EXPECT_EQ(drawScene().of("image").size(), 2u);
}

TEST_F(SpriteTest, MissesAreForgottenWhenTheFileCanHaveAppeared) {
    FileUtils* files = FileUtils::getInstance();
    TextureCache* cache = TextureCache::getInstance();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    // Each case is one action after which a remembered miss must be dropped. The lambdas capture
    // the locals by reference, so they may run only while this test body does.
    struct Case {
        const char* what;
        std::function<void()> forget;
    };
    const Case cases[] = {
        {"search paths set again", [&] { files->setSearchPaths(searchPaths); }},
        {"search path added in front", [&] { files->addSearchPath(writablePath() + "other", true); }},
        {"resource root set", [&] { files->setDefaultResourceRootPath(files->getDefaultResourceRootPath()); }},
        {"texture removed", [&] { cache->removeTextureForKey("late.png"); }},
        {"all textures removed", [&] { cache->removeAllTextures(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the folder that an earlier case put in front. Setting the paths also drops
        // remembered misses, so each case starts from the same state.
        files->setSearchPaths(searchPaths);
        // In the first round there is no file to delete; std::filesystem::remove then returns
        // false and doesn't throw.
        std::filesystem::remove(writablePath() + "late.png");
        ASSERT_EQ(cache->addImage("late.png"), nullptr);
        writeFile("late.png", pngHeader(8, 8));
        // The file is on disk now and still isn't found. Without this check, the success after
        // forget() could come from a cache that remembers nothing.
        EXPECT_EQ(cache->addImage("late.png"), nullptr) << "the miss is remembered";
        c.forget();
        EXPECT_NE(cache->addImage("late.png"), nullptr);
        // The picture is loaded by now. Left in the cache, it would be returned in the next round
        // even though its file has been deleted, and the first assertion there would fail.
        cache->removeAllTextures();
    }

    // Absolute paths are where files are written at run time: a miss there is not remembered.
    const std::string absolute = writablePath() + "written-later.png";
    // Same sequence as in the loop but with no forgetting step between the miss and the second
    // request.
    EXPECT_EQ(cache->addImage(absolute), nullptr);
    writeFile("written-later.png", pngHeader(8, 8));
    EXPECT_NE(cache->addImage(absolute), nullptr);
}

TEST_F(SpriteTest, SheetsFeedTheFrameCacheAndCanBeRemoved) {
    writeFile("sheet.plist", kSheet);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    // The sheet loads as a whole although one frame is bad: four entries minus broken.png leaves
    // three.
    EXPECT_EQ(cache->getSpriteFrameCount(), 3u) << "the malformed frame is skipped";
    SpriteFrame* fish = cache->getSpriteFrameByName("fish.png");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->getImageFile(), "sheet.png");
    EXPECT_EQ(fish->getRectInPixels(), Rect(10, 20, 80, 60));
    EXPECT_EQ(fish->getOriginalSizeInPixels(), Size(100, 64));
    EXPECT_EQ(cache->getSpriteFrameByName("{{}}.png")->getRectInPixels(), Rect(0, 0, 16, 16));
    // A frame's own picture wins over the sheet-wide one, so frames of one sheet can point to
    // different files.
    EXPECT_EQ(cache->getSpriteFrameByName("own.png")->getImageFile(), "own.png");

    Director::getInstance()->setContentScaleFactor(2);
    // The size comes from the 100 × 64 box, not from the 80 × 60 rect: 100 / 2 = 50 and 64 / 2 =
    // 32. Layout therefore doesn't shift when a picture is trimmed.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("fish.png")->getContentSize(), Size(50, 32)) << "untrimmed, in points";

    // Removal takes the sheet's frames and also its loaded mark.
    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("fish.png"), nullptr);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("no-such-sheet.plist"));
    // The text stops inside an open element, so it exists as a file but doesn't parse; the result
    // is the same false as for a missing file.
    writeFile("garbage.plist", "<plist><dict><key>frames</key>");
    EXPECT_FALSE(cache->addSpriteFramesWithFile("garbage.plist"));
}

TEST_F(SpriteTest, MissingPicturesGivePlaceholdersSizedByTheCatalog) {
    ASSERT_TRUE(SpriteCatalog::getInstance()->find("game-grid-bg.png").has_value()) << "the asset folder's catalog";
    // One usable entry and three unusable ones: a zero width, a string in place of a pair, and
    // three numbers in place of two. The bad entries don't make the load fail for the good one.
    SpriteCatalog::getInstance()->loadFromText(
        R"({"sizes": {"window-bg.png": [728, 820], "bad.png": [0, 5], "odd.png": "wide", "three.png": [1, 2, 3]}})");
    struct Case {
        Sprite* sprite;
        Size size;
    };
    // Created after the catalog text is loaded, so its sizes are in place. The name with a folder
    // in front gets the same size as the bare name. Names without a usable entry fall back to 64 ×
    // 64.
    const Case cases[] = {
        {Sprite::createWithSpriteFrameName("window-bg.png"), Size(728, 820)},
        {Sprite::create("window-bg.png"), Size(728, 820)},
        {Sprite::create("fhd/window-bg.png"), Size(728, 820)},
        {Sprite::createWithSpriteFrameName("never-heard-of.png"), Size(64, 64)},
        {Sprite::createWithSpriteFrameName("bad.png"), Size(64, 64)},
        {Sprite::createWithSpriteFrameName("odd.png"), Size(64, 64)},
        {Sprite::createWithSpriteFrameName("three.png"), Size(64, 64)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.sprite, nullptr);
        EXPECT_TRUE(c.sprite->isPlaceholder());
        EXPECT_EQ(c.sprite->getContentSize(), c.size) << c.sprite->getSpriteFrame()->getPlaceholderName();
        // A placeholder sprite has a size and a frame but no texture, so code that reads the
        // texture has to check for null.
        EXPECT_EQ(c.sprite->getTexture(), nullptr);
    }
    // This is valid JSON, but the top level has to be an object.
    EXPECT_FALSE(SpriteCatalog::getInstance()->loadFromText("[1, 2]"));
}

TEST_F(SpriteTest, SpritesDrawTheirFrameWithTintFlipsAndGrey) {
    writeFile("sheet.plist", kSheet);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    Sprite* fish = Sprite::createWithSpriteFrameName("fish.png");
    // With the anchor in the bottom-left corner, the sprite's local origin lands exactly on its
    // position, which the transform check below relies on.
    fish->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    fish->setPosition(100, 200);
    fish->setColor(Color3B(255, 0, 0));
    fish->setOpacity(128);
    // The flip mirrors the trimmed picture inside its box, not just its pixels. The side margin is
    // (100 - 80) / 2 = 10, so the left edge would be 10 + 4 = 14 unflipped and is 10 - 4 = 6
    // flipped. Vertically it stays (64 - 60) / 2 - 2 = 0.
    fish->setFlippedX(true);
    fish->setGrey(true);
    Sprite* missing = Sprite::createWithSpriteFrameName("missing.png");
    Sprite* hidden = Sprite::createWithSpriteFrameName("fish.png");
    // A fully transparent sprite logs no draw at all, which is why one image is expected below
    // although two sprites show fish.png.
    hidden->setOpacity(0);
    scene()->addChild(fish);
    scene()->addChild(missing);
    scene()->addChild(hidden);

    DrawLog log = drawScene();
    auto images = log.of("image");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].name, "sheet.png");
    EXPECT_EQ(images[0].source, Rect(10, 20, 80, 60));
    // Trimmed 80 × 60 in the untrimmed 100 × 64 box, offset (4, -2) mirrored by the flip.
    EXPECT_EQ(images[0].rect, Rect(6, 0, 80, 60));
    EXPECT_EQ(images[0].transform.apply(Vec2::ZERO), Vec2(100, 200));
    // Opacity travels as the alpha of the tint, next to the red set above.
    EXPECT_EQ(images[0].color, Color4B(255, 0, 0, 128));
    EXPECT_TRUE(images[0].flipX);
    EXPECT_FALSE(images[0].flipY);
    EXPECT_TRUE(images[0].grey);
    auto placeholders = log.of("placeholder");
    ASSERT_EQ(placeholders.size(), 1u);
    EXPECT_EQ(placeholders[0].name, "missing.png");
    EXPECT_EQ(placeholders[0].rect, Rect(0, 0, 64, 64));

    // The name is looked up in the frame cache, and the content size follows the new frame. An
    // unknown name turns the same sprite into a placeholder instead of keeping the old picture.
    fish->setSpriteFrame("own.png");
    EXPECT_EQ(fish->getContentSize(), Size(8, 8));
    fish->setSpriteFrame("gone.png");
    EXPECT_TRUE(fish->isPlaceholder());
    EXPECT_EQ(Sprite::create()->getContentSize(), Size::ZERO);
}

TEST_F(SpriteTest, NineSliceKeepsCornersAndStretchesTheRest) {
    writeFile("panel.png", pngHeader(40, 30));
    // The rect is the centre slice, measured from the picture's top-left. In 40 × 30 it leaves
    // margins of 10 left, 10 right, 5 at the top and 15 at the bottom; the uneven top and bottom
    // show up any mix-up of the y direction.
    Scale9Sprite* panel = Scale9Sprite::create("panel.png", Rect(10, 5, 20, 10));
    EXPECT_EQ(panel->getContentSize(), Size(40, 30));
    panel->setPreferredSize(Size(100, 60));
    auto pieces = panel->pieces();
    ASSERT_EQ(pieces.size(), 9u);
    // Row by row from the top: source from the picture's top-left, destination y upward.
    EXPECT_EQ(pieces[0].source, Rect(0, 0, 10, 5));
    // The top row sits at y = 60 - 5 = 55 because destinations count upward.
    EXPECT_EQ(pieces[0].dest, Rect(0, 55, 10, 5));
    EXPECT_EQ(pieces[4].source, Rect(10, 5, 20, 10));
    // The centre takes what the margins leave: 100 - 10 - 10 = 80 wide and 60 - 5 - 15 = 40 high,
    // starting above the 15 high bottom row.
    EXPECT_EQ(pieces[4].dest, Rect(10, 15, 80, 40));
    EXPECT_EQ(pieces[8].source, Rect(30, 15, 10, 15));
    EXPECT_EQ(pieces[8].dest, Rect(90, 0, 10, 15));

    panel->setPreferredSize(Size(10, 30));  // narrower than both corners: they shrink, no centre column
    for (const auto& piece : panel->pieces()) EXPECT_LE(piece.dest.getMaxX(), 10.0f + 1e-4f);

    scene()->addChild(panel);
    // Two columns by three rows. The height of 30 still leaves 10 for the middle row, so just the
    // centre column is gone.
    EXPECT_EQ(drawScene().of("image").size(), 6u);

    Scale9Sprite* missing = Scale9Sprite::createWithSpriteFrameName("window-message-bg.png", Rect(14, 14, 2, 2));
    missing->setPreferredSize(Size(300, 90));
    scene()->addChild(missing);
    auto placeholders = drawScene().of("placeholder");
    // A missing nine-slice picture isn't cut up: it draws one placeholder over the whole preferred
    // size.
    ASSERT_EQ(placeholders.size(), 1u);
    EXPECT_EQ(placeholders[0].rect, Rect(0, 0, 300, 90));
}

// A picture at two pixels a point, its insets in points: each slice is whole pixels of the picture,
// the slices cover it once, and neighbouring pieces share their destination edges exactly.
TEST_F(SpriteTest, NineSliceSlicesAreWholePixelsOfATwiceSizedPicture) {
    Director::getInstance()->setContentScaleFactor(2);
    writeFile("panel.png", pngHeader(40, 30));   // 20 x 15 points
    // No insets at all, insets that fall between pixels (3.3 points is 6.6 pixels), and a centre
    // thinner than a pixel: 7.75 to 7.85 points is 15.5 to 15.7 pixels. Each must still give nine
    // pieces.
    for (const Rect& insets : {Rect::ZERO, Rect(3.3f, 2.2f, 10.1f, 5.6f), Rect(7.75f, 7.25f, 0.1f, 0.1f)}) {
        SCOPED_TRACE(insets.origin.x);
        Scale9Sprite* panel = Scale9Sprite::create("panel.png", insets);
        EXPECT_EQ(panel->getContentSize(), Size(20, 15));
        panel->setPreferredSize(Size(77.7f, 41.3f));
        const auto pieces = panel->pieces();
        float pixelsCovered = 0;
        for (const auto& piece : pieces) {
            for (float points : {piece.source.getMinX(), piece.source.getMinY(), piece.source.getMaxX(),
                                 piece.source.getMaxY()}) {
                // Slices are given in points, so borders are converted back to pixels. The
                // comparison is exact on purpose: a border a little inside a pixel would already
                // be wrong.
                const float pixels = pixelsFromPoints(points);
                EXPECT_EQ(pixels, std::round(pixels)) << "a slice border inside a pixel";
            }
            // The areas add up to 40 × 30 = 1200 when the slices neither overlap nor leave gaps.
            // Whole numbers of this size are exact in a float, so the sum can be compared without
            // a tolerance.
            pixelsCovered += pixelsFromPoints(piece.source.size.width) * pixelsFromPoints(piece.source.size.height);
        }
        EXPECT_EQ(pieces.size(), 9u);
        EXPECT_EQ(pixelsCovered, 40.0f * 30.0f);
        for (const auto& a : pieces)
            for (const auto& b : pieces) {
                // Neighbours are found by their source: same row, and one ends where the other
                // begins. Their destinations must then meet on the identical float, or a seam
                // could show.
                if (a.source.getMaxX() == b.source.getMinX() && a.source.origin.y == b.source.origin.y) {
                    EXPECT_EQ(a.dest.getMaxX(), b.dest.getMinX());
                }
                // Source y runs downward and destination y upward, so the piece above has its
                // bottom edge on the top edge of the piece below.
                if (a.source.getMaxY() == b.source.getMinY() && a.source.origin.x == b.source.origin.x) {
                    EXPECT_EQ(a.dest.getMinY(), b.dest.getMaxY());
                }
            }
    }
}

TEST_F(SpriteTest, AnimateShowsEachFrameForItsDelayAndTheCacheKeepsAnimations) {
    Animation* animation = Animation::create();
    // None of these pictures exists, so each frame is a placeholder and its name tells which one
    // is showing.
    for (const char* name : {"fish_1.png", "fish_2.png", "fish_3.png"}) animation->addSpriteFrameWithName(name);
    animation->setDelayPerUnit(0.1f);
    AnimationCache* cache = AnimationCache::getInstance();
    cache->addAnimation(animation, "fish_1_2_3_0.100000");
    ASSERT_EQ(cache->getAnimation("fish_1_2_3_0.100000"), animation);

    Sprite* sprite = Sprite::create();
    scene()->addChild(sprite);
    // The duration follows from the animation: three frames of 0.1 s each.
    auto* animate = Animate::create(cache->getAnimation("fish_1_2_3_0.100000"));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    sprite->runAction(animate);
    struct Step {
        int frames;
        const char* shown;
    };
    // The steps add up to frames 1, 5, 6 and 12. At 60 frames a second each picture lasts six, so
    // the change falls exactly on frame 6, not on 5 or 7, and again on 12.
    for (Step s : {Step{1, "fish_1.png"}, Step{4, "fish_1.png"}, Step{1, "fish_2.png"}, Step{6, "fish_3.png"}}) {
        frames(s.frames);
        EXPECT_EQ(sprite->getSpriteFrame()->getPlaceholderName(), s.shown);
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    frames(6);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "0.3 s = 18 frames";
    // The sprite keeps the last picture when the action ends; it doesn't return to the empty state
    // it had before.
    EXPECT_EQ(sprite->getSpriteFrame()->getPlaceholderName(), "fish_3.png");

    cache->removeAnimation("fish_1_2_3_0.100000");
    EXPECT_EQ(cache->getAnimation("fish_1_2_3_0.100000"), nullptr);
}

}  // namespace
