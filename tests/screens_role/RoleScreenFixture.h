#pragma once
// Role screen tests: the harness with fresh stores, the English string table, a fresh role model,
// the clicks counted, and helpers to set role levels and fragments and to read what a node shows.
#include <memory>
#include <string>

#include "model/RoleType.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAudio.h"

namespace engine {
class Node;
}

class RoleScreenFixture : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void setRoleLevel(RoleType role, int level);
    static void setFragments(RoleType role, int count);
    // How many clicks played since the fixture began.
    int clicks() const;
    // The text of the label at a path below `root`; "" when there is none.
    static std::string textAt(engine::Node* root, const std::string& path);
    // The frame name a sprite at a path below `root` shows; "" when there is none.
    static std::string frameAt(engine::Node* root, const std::string& path);
    // Lets `writes` store writes succeed, refuses the next one, then lets all succeed again.
    static void refuseOneStoreWriteAfter(int writes);

    std::unique_ptr<testing_support::RecordingAudio> audio;
};
