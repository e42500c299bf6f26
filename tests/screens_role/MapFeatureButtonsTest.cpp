// The map's role and fishery buttons open the role page and the fish pond over the map.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "common/CommonUtils.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "map/MenuScene.h"
#include "model/Passed.h"
#include "screens/FishingLayer.h"
#include "screens/RoleLayer.h"
#include "tests/screens_role/RoleScreenFixture.h"

using namespace engine;

namespace {

// The smallest map the scene is given here: one slot in the "levels" group, on 12 × 64 = 768 by 10
// × 100 = 1000 units.
const char* kOneSlot = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.2" orientation="orthogonal" width="12" height="10" tilewidth="64" tileheight="100">
 <objectgroup name="levels"><object id="1" x="40" y="780" width="200" height="80"/></objectgroup>
</map>
)";

class MapFeatureButtonsTest : public RoleScreenFixture {
protected:
    void SetUp() override {
        RoleScreenFixture::SetUp();
        // The map is written into the writable path, so that path has to be searched for the scene
        // to find it.
        FileUtils::getInstance()->addSearchPath(writablePath(), true);
        // The map file enciphered as the asset builder writes it.
        std::vector<unsigned char> bytes(kOneSlot, kOneSlot + std::char_traits<char>::length(kOneSlot));
        // Rounds the length up to a multiple of 16 and fills with zeros, so that the cipher gets
        // whole blocks: 17 bytes become 32, while 16 stay 16.
        bytes.resize((bytes.size() + 15) / 16 * 16, 0);
        CommonUtils::encrypt(bytes.data(), int(bytes.size()));
        std::ofstream(writablePath() + MenuScene::kMapFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void TearDown() override {
        // The passed levels live in a singleton, which would otherwise carry over into the next
        // test.
        Passed::destroyInstance();
        RoleScreenFixture::TearDown();
    }

    template <class T>
    int childrenOf(Node* parent) const {
        // Counts direct children only, which is where the map puts the pages it opens.
        int n = 0;
        for (Node* child : parent->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
};

TEST_F(MapFeatureButtonsTest, TheRoleAndFisheryButtonsOpenTheirScreens) {
    auto* map = createAutoreleased<MenuScene>();
    ASSERT_NE(map, nullptr);
    Director::getInstance()->replaceScene(map);
    // The new scene takes over in the frame loop, so its buttons can be pressed only after some
    // frames.
    frames(2);
    press(map, "Role");
    EXPECT_EQ(childrenOf<RoleLayer>(map), 1);
    // The leading slashes search at any depth, because the Back button belongs to the page inside
    // the map. Closing the role page first leaves the map clear for the second button.
    press(map, "//Back");
    EXPECT_EQ(childrenOf<RoleLayer>(map), 0);
    press(map, "Fishery");
    EXPECT_EQ(childrenOf<FishingLayer>(map), 1);
}

}  // namespace
