/*
 * Builds and takes down the state around a role screen test, and gives tests shortcuts to write
 * role data and to read back labels, sprites and sounds. Setup and teardown both drop the Sync and
 * Role singletons, so no test goes on with another's model. The setters change the current Role
 * and save it at once. A write hook installed here outlives the call that sets it, so teardown
 * allows store writes again before it drops the models.
 */
#include "tests/screens_role/RoleScreenFixture.h"

#include <algorithm>

#include "common/InfoUtils.h"
#include "engine/io/AtomicFile.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/Role.h"
#include "server/SyncInfo.h"
#include "tests/support/ModelTestSupport.h"

void RoleScreenFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("RoleScreenKey-017", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    model_test::useEnglish();
    Sync::destroyInstance();
    Role::destroyInstance();
    model_test::forgetStores();
    audio = std::make_unique<testing_support::RecordingAudio>();
}

void RoleScreenFixture::TearDown() {
    audio.reset();
    model_test::allowStoreWrites();
    model_test::disarmSync();
    Sync::destroyInstance();
    Role::destroyInstance();
    model_test::forgetStores();
    model_test::dropEnglish();
    HarnessTest::TearDown();
}

void RoleScreenFixture::setRoleLevel(RoleType role, int level) {
    Role* model = Role::getInstance();
    model->roleLevels[role].setValue(level);
    // A failed assertion leaves only this helper; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(model->saveRolesLevel());
}

void RoleScreenFixture::setFragments(RoleType role, int count) {
    Role* model = Role::getInstance();
    model->roleFragments[role].setValue(count);
    ASSERT_TRUE(model->saveRolesFragment());
}

int RoleScreenFixture::clicks() const {
    const auto played = audio->effectsPlayed();
    return int(std::count_if(played.begin(), played.end(),
                             [](const std::string& file) { return file.find("click") != std::string::npos; }));
}

std::string RoleScreenFixture::textAt(engine::Node* root, const std::string& path) {
    auto* label = dynamic_cast<engine::Label*>(findNodeByPath(root, path));
    // A missing node, a node of another type and an empty label all give "", so a test expecting
    // "" can't tell them apart.
    return label ? label->getString() : "";
}

std::string RoleScreenFixture::frameAt(engine::Node* root, const std::string& path) {
    auto* sprite = dynamic_cast<engine::Sprite*>(findNodeByPath(root, path));
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getPlaceholderName() : "";
}

void RoleScreenFixture::refuseOneStoreWriteAfter(int writes) {
    // How many renames one store write takes, measured as the shared helper does.
    int renames = 0;
    engine::setAtomicWriteFaultHook([&renames](engine::AtomicWriteStep step) {
        if (step == engine::AtomicWriteStep::RENAME) ++renames;
        return true;
    });
    // This probe write runs under the counting hook, which lets every step pass, so `renames` ends
    // up as the cost of one store write.
    InfoUtils::getInstance()->setStringForKey("Props", "probe", "1");
    // The count is shared because the hook lives on after this function returns. The first hook
    // refers to a local and must be replaced before then.
    auto seen = std::make_shared<int>(0);
    engine::setAtomicWriteFaultHook([seen, renames, writes](engine::AtomicWriteStep step) {
        if (step != engine::AtomicWriteStep::RENAME) return true;
        const int n = (*seen)++;
        // With two renames per store write and `writes` 1, renames 0 and 1 pass, 2 and 3 are
        // refused, and 4 onwards pass.
        return n < renames * writes || n >= renames * (writes + 1);
    });
}
