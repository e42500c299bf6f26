/*
 * Checks a flyer that leaves particle bursts behind as it travels. The fixture writes a small
 * particle file, and flyer and bursts share one parent, so the bursts can be found among its
 * children and compared in the flyer's coordinates. Tests move the flyer by hand and run a frame
 * after each move, because that is when the distance is looked at.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "tests/ui/UiFixture.h"
#include "ui/QVEffectFlyer.h"

using namespace engine;

namespace {

class QVEffectFlyerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A burst that lasts long enough to be counted: 1 s of emission, then 1 s of particles.
        std::ofstream(writablePath() + "burst.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>duration</key><real>1</real><key>particleLifespan</key><real>1</real>"
               "</dict></plist>\n";
        parent = Node::create();
        scene()->addChild(parent);
    }
    QVEffectFlyer* addFlyer(const Vec2& at) {
        // The last argument, 30, is the distance between two bursts.
        auto* flyer = QVEffectFlyer::create(0.5f, 2, 10, Color3B::WHITE, "streak.png",
                                            writablePath() + "burst.plist", 30);
        flyer->setPosition(at);
        parent->addChild(flyer);
        return flyer;
    }
    std::vector<Vec2> bursts() const {
        std::vector<Vec2> at;
        for (Node* child : parent->getChildren())
            if (dynamic_cast<ParticleSystem*>(child)) at.push_back(child->getPosition());
        return at;
    }

    Node* parent = nullptr;
};

TEST_F(QVEffectFlyerTest, DropsABurstEveryDropDistanceOfTravel) {
    QVEffectFlyer* flyer = addFlyer(Vec2(40, 0));
    frames(1);   // 40 points from the parent's origin, where the last drop counts as having been
    EXPECT_EQ(bursts(), std::vector<Vec2>{Vec2(40, 0)});

    flyer->setPosition(60, 0);
    frames(1);
    EXPECT_EQ(bursts().size(), 1u);
    // At 60 the flyer was just 20 from the burst at 40; at 70 it is exactly 30 away, and reaching
    // the distance is enough.
    flyer->setPosition(70, 0);
    frames(1);
    EXPECT_EQ(bursts(), (std::vector<Vec2>{Vec2(40, 0), Vec2(70, 0)}));
    EXPECT_EQ(flyer->getLastDropPosition(), Vec2(70, 0));
    EXPECT_FALSE(flyer->getPoints().empty());   // the trail itself still runs

    // The second burst needs 1 s of emission and 1 s for its last particles, so both are over
    // after 2.5 s.
    advance(2.5);
    EXPECT_TRUE(bursts().empty());   // finished bursts take themselves away
}

TEST_F(QVEffectFlyerTest, FlyerStartingNearTheOriginWaitsForItsFirstDistance) {
    QVEffectFlyer* flyer = addFlyer(Vec2(10, 10));
    frames(2);
    // (10, 10) is about 14 from the origin, less than 30, and standing still for more frames adds
    // nothing.
    EXPECT_TRUE(bursts().empty());
    flyer->setPosition(10, 40);
    frames(1);
    // The distance counts straight from the origin: (10, 40) is about 41 away.
    EXPECT_EQ(bursts(), std::vector<Vec2>{Vec2(10, 40)});
}

TEST_F(QVEffectFlyerTest, TrailThatCannotStartGivesNoFlyer) {
    // With 0 as its first argument, create returns null instead of a flyer without a trail.
    EXPECT_EQ(QVEffectFlyer::create(0, 2, 10, Color3B::WHITE, "streak.png", "burst.plist", 30), nullptr);
}

}  // namespace
