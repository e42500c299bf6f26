// The built asset folder holds every picture the catalogs name, in hd/ at the catalog's size and in
// fhd/ at twice it, and every sound the game can play as sound/NAME.mp3.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/SoundNames.h"
#include "engine/render/ImageSize.h"
#include "tests/art/BuiltArt.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string rather than an error, so a missing picture or
// text shows up in the caller's own check.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A catalog that is missing or doesn't parse leaves a document that is not an object. Callers
// assert IsObject() first, because looking up a member of anything else breaks a RapidJSON
// precondition.
rapidjson::Document catalog(const char* file) {
    rapidjson::Document document;
    document.Parse(bytesOf(fs::path(MARIVELL_SOURCE_DIR) / "assets" / "catalog" / file).c_str());
    return document;
}

// Walks the node and its children depth first. The set keeps a picture used by several nodes once;
// nodes without a "frame" string add nothing but are still descended into.
void collectFrames(const rapidjson::Value& node, std::set<std::string>* frames) {
    if (node.HasMember("frame") && node["frame"].IsString()) frames->insert(node["frame"].GetString());
    if (node.HasMember("children") && node["children"].IsArray())
        for (const auto& child : node["children"].GetArray()) collectFrames(child, frames);
}

class ArtFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        assets = builtAssets(&error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test looks for files
        // under an empty path.
        ASSERT_FALSE(assets.empty()) << error;
    }
    fs::path assets;
};

TEST_F(ArtFilesTest, EveryPictureTheCatalogsNameIsDrawnAtItsSizeAndTwiceIt) {
    const rapidjson::Document sprites = catalog("sprites.json");
    ASSERT_TRUE(sprites.IsObject() && sprites.HasMember("sizes"));
    std::set<std::string> sized;
    for (const auto& entry : sprites["sizes"].GetObject()) {
        const std::string name = entry.name.GetString();
        sized.insert(name);
        // An entry is a width and height pair in hd pixels: [100, 40] asks for 100 by 40 in hd/
        // and 200 by 80 in fhd/.
        const int w = entry.value[0].GetInt(), h = entry.value[1].GetInt();
        for (const auto& [folder, scale] : {std::pair{"hd", 1}, std::pair{"fhd", 2}}) {
            const std::string bytes = bytesOf(assets / folder / name);
            // An absent file arrives here as zero bytes and must yield no size. The assertion
            // after it is fatal since the size is dereferenced next, so the test ends at the first
            // unreadable picture.
            const auto size = engine::readImageSize(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            ASSERT_TRUE(size.has_value()) << folder << "/" << name << " is missing or unreadable";
            EXPECT_EQ(size->width, w * scale) << folder << "/" << name;
            EXPECT_EQ(size->height, h * scale) << folder << "/" << name;
        }
    }
    const rapidjson::Document timelines = catalog("timelines.json");
    ASSERT_TRUE(timelines.IsObject());
    std::set<std::string> frames;
    for (const auto& entry : timelines.GetObject())
        if (entry.value.HasMember("root")) collectFrames(entry.value["root"], &frames);
    // Without this, a catalog that yields no frames would let the loop below pass without checking
    // a single file.
    EXPECT_FALSE(frames.empty());
    for (const std::string& frame : frames) {
        EXPECT_TRUE(fs::exists(assets / "hd" / frame)) << "the timelines' " << frame;
        EXPECT_TRUE(fs::exists(assets / "fhd" / frame)) << "the timelines' " << frame;
    }
}

// True as soon as the node or any descendant has more than one key; a single key only holds a
// pose, so it doesn't count as movement.
bool moves(const rapidjson::Value& node) {
    if (node.HasMember("keys") && node["keys"].IsArray() && node["keys"].Size() > 1) return true;
    if (node.HasMember("children") && node["children"].IsArray())
        for (const auto& child : node["children"].GetArray())
            if (moves(child)) return true;
    return false;
}

// Needs only the catalog in the source tree, so it is a plain TEST and doesn't depend on the asset
// build. A timeline without a "root" fails here, while the picture test passes over it.
TEST(TimelineArtTest, EveryTimelineMoves) {
    const rapidjson::Document timelines = catalog("timelines.json");
    ASSERT_TRUE(timelines.IsObject());
    for (const auto& entry : timelines.GetObject())
        EXPECT_TRUE(entry.value.HasMember("root") && moves(entry.value["root"]))
            << entry.name.GetString() << " has no keyframes";
}

TEST_F(ArtFilesTest, EverySoundTheGameCanPlayIsThere) {
    for (const auto& list : {sound_names::effects(), sound_names::music()})
        for (std::string_view name : list) {
            const fs::path file = assets / "sound" / (std::string(name) + ".mp3");
            // file_size throws for a missing file, so absence is turned into size 0 and fails the
            // same check as a file of 200 bytes or less, and the loop goes on to the next sound.
            EXPECT_GT(fs::exists(file) ? fs::file_size(file) : 0, 200u) << file;
        }
}

TEST_F(ArtFilesTest, TheSourcesLicencesComeWithThePictures) {
    const std::string licences = bytesOf(assets / "LICENSES-art.txt");
    EXPECT_NE(licences.find("Noto Color Emoji"), std::string::npos);
    EXPECT_NE(licences.find("Open Font License"), std::string::npos);
    EXPECT_NE(licences.find("DejaVu"), std::string::npos);
}

}  // namespace
