// The committed art catalogs hold every timeline and picture the board's pieces name, so that
// every wait has its length and every placeholder its size.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <set>
#include <sstream>

#include "level/scene/ElementVisuals.h"

namespace {

rapidjson::Document readCatalog(const std::string& name) {
    std::ifstream in(std::string(MARIVELL_SOURCE_DIR) + "/assets/catalog/" + name);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    return doc;
}

void collectFrames(const rapidjson::Value& node, std::set<std::string>& frames) {
    if (!node.IsObject()) return;
    if (auto frame = node.FindMember("frame"); frame != node.MemberEnd() && frame->value.IsString())
        frames.insert(frame->value.GetString());
    if (auto children = node.FindMember("children"); children != node.MemberEnd() && children->value.IsArray())
        for (const auto& child : children->value.GetArray()) collectFrames(child, frames);
}

TEST(BoardArtTest, EveryTimelineOfThePiecesHasALength) {
    const rapidjson::Document timelines = readCatalog("timelines.json");
    ASSERT_TRUE(timelines.IsObject());
    std::set<std::string> transitions;
    for (int type = 0; type <= 44; ++type)
        for (int status = 0; status <= 8; ++status) {
            const ElementVisual visual = ElementVisuals::lookup(static_cast<ElementType>(type), status);
            if (!visual.transitionIsOwnTimeline && !visual.transition.empty()) transitions.insert(visual.transition);
        }
    for (const std::string& file : ElementVisuals::timelineFiles()) {
        SCOPED_TRACE(file);
        auto entry = timelines.FindMember(file.c_str());
        ASSERT_NE(entry, timelines.MemberEnd());
        const int frames = entry->value["frames"].GetInt();
        EXPECT_GT(frames, 0);
        if (transitions.count(file)) {
            EXPECT_LE(frames, 30) << "transitions are short";
        }
    }
    const ElementVisual frozen = ElementVisuals::lookup(FishRed, Frozen);
    EXPECT_LE(timelines[frozen.file.c_str()]["frames"].GetInt(), 30);
    EXPECT_LE(timelines[ElementVisuals::lookup(FishRed, Normal).file.c_str()]["frames"].GetInt(), 30)
        << "replays are short";
}

TEST(BoardArtTest, EveryPictureOfThePiecesHasASize) {
    const rapidjson::Document sprites = readCatalog("sprites.json");
    const rapidjson::Document timelines = readCatalog("timelines.json");
    ASSERT_TRUE(sprites.IsObject() && sprites.HasMember("sizes"));
    std::set<std::string> pictures;
    for (const std::string& name : ElementVisuals::pictureFiles()) pictures.insert(name);
    for (const std::string& file : ElementVisuals::timelineFiles())
        collectFrames(timelines[file.c_str()]["root"], pictures);
    for (const std::string& name : pictures) EXPECT_TRUE(sprites["sizes"].HasMember(name.c_str())) << name;
}

TEST(BoardArtTest, EachFishTimelineHoldsABodyInItsColour) {
    const rapidjson::Document timelines = readCatalog("timelines.json");
    for (int type = FishRed; type <= FishWhite; ++type)
        for (int status : {Normal, LineH, LineV, Bomb, Sad, Colorful, Frozen}) {
            const ElementVisual visual = ElementVisuals::lookup(static_cast<ElementType>(type), status);
            std::set<std::string> frames;
            collectFrames(timelines[visual.file.c_str()]["root"], frames);
            const std::string body = std::string("fish-") + ElementVisuals::colourLetter(static_cast<ElementType>(type)) +
                                     "-body.png";
            EXPECT_TRUE(frames.count(body)) << visual.file;
        }
}

}  // namespace
