/*
 * Gives each pond test its own stores, singletons, server time and random source, and takes them
 * down again so that nothing reaches the next test. The stocking helper writes the batch straight
 * into the model, while the others open the page and find nodes or texts on the running scene. A
 * test stocks the pond, sets the server time and then opens the page.
 */
#include "tests/screens_pond/PondScreenFixture.h"

#include "common/RandomDevice.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "model/Course.h"
#include "model/Fishing.h"
#include "model/Role.h"
#include "screens/FishingLayer.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

void PondScreenFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("PondScreenKey-017", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    model_test::useEnglish();
    // Dropped after the stores are switched, so that the next use builds them on this test's
    // stores.
    Sync::destroyInstance();
    Role::destroyInstance();
    model_test::forgetStores();
    Server::setServerTime(0);
    // A different seed for every draw, as the device gives, yet the same in every run.
    RandomDevice::setSource([next = 12345u]() mutable { return next += 7919u; });
    // Goes into the fresh store, so it has to come after the switch; without it the help would
    // open over each new pond page.
    ASSERT_TRUE(Course::setCourseOver(FishingHelpCourse));
}

void PondScreenFixture::TearDown() {
    // Googletest runs TearDown after a fatal failure too, so blocked writes and an armed sync are
    // undone here and not left to the test.
    model_test::allowStoreWrites();
    model_test::disarmSync();
    Server::setServerTime(0);
    RandomDevice::setSource({});
    Sync::destroyInstance();
    Role::destroyInstance();
    model_test::forgetStores();
    model_test::dropEnglish();
    HarnessTest::TearDown();
}

void PondScreenFixture::stockPond(unsigned fry, unsigned feeds, int lastFeedDay) {
    Fishing::setPutNum(fry);
    Fishing::setPutDate(long(kDay0));
    // stockPond(10, 4, 3) gives kDay0 + 3 * 86400 = 1773360000. With no feeds the date is 0,
    // meaning never fed, and `lastFeedDay` is ignored.
    Fishing::setFeedDate(feeds == 0 ? 0 : long(kDay0 + lastFeedDay * kDay));
    Fishing::setFeedDays(feeds);
}

FishingLayer* PondScreenFixture::openPond() {
    auto* page = createAutoreleased<FishingLayer>();
    EXPECT_NE(page, nullptr);
    scene()->addChild(page);
    frames(1);
    return page;
}

FishingLayer* PondScreenFixture::pond() const {
    FishingLayer* found = nullptr;
    int count = 0;
    for (Node* child : scene()->getChildren())
        if (auto* page = dynamic_cast<FishingLayer*>(child)) {
            found = page;
            ++count;
        }
    EXPECT_EQ(count, 1);
    // Null for several pages as well, so a test cannot go on with whichever came last.
    return count == 1 ? found : nullptr;
}

Node* PondScreenFixture::rootOrScene(Node* root) const { return root ? root : scene(); }

// `root` itself is not tested. The match is a plain function pointer, so a lambda passed here
// cannot capture anything.
Node* PondScreenFixture::firstMatching(Node* root, bool (*match)(Node*)) {
    for (Node* child : root->getChildren()) {
        if (match(child)) return child;
        if (Node* found = firstMatching(child, match)) return found;
    }
    return nullptr;
}

std::string PondScreenFixture::messageText() const {
    Node* box = findNode("MyGlobalMsgBox");
    if (!box) return "";
    auto* label = dynamic_cast<Label*>(firstMatching(box, [](Node* n) { return dynamic_cast<Label*>(n) != nullptr; }));
    return label ? label->getString() : "";
}

// A missing node, a node that is not a label and an empty label all give "", so expecting "" does
// not prove that the label exists.
std::string PondScreenFixture::textAt(Node* root, const std::string& path) {
    auto* label = dynamic_cast<Label*>(findNodeByPath(root, path));
    return label ? label->getString() : "";
}
