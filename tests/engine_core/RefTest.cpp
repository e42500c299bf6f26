// Reference counting, the autorelease pool, the owning pointer and the liveness token.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"

using namespace engine;

namespace {

// Reports its destruction through a flag owned by the test, so the tests can see when the last
// reference goes. They create objects with a count of one, hand that reference to the pool or
// release it themselves, and then check count, flag and tokens after each step. The flag must
// outlive the object.
class Counted : public Ref {
public:
    explicit Counted(bool* destroyed) : _destroyed(destroyed) {}
    ~Counted() override { *_destroyed = true; }
private:
    bool* _destroyed;
};

class RefTest : public ::testing::Test {
protected:
    // Drains what a test left in the pool while it is still that test's turn, so no object is
    // carried over into the next one.
    void TearDown() override { AutoreleasePool::getInstance().drain(); }
};

TEST_F(RefTest, AutoreleasedObjectLivesUntilThePoolDrainsUnlessRetained) {
    bool keptGone = false, droppedGone = false;
    auto* kept = new Counted(&keptGone);
    kept->autorelease();
    (new Counted(&droppedGone))->autorelease();
    kept->retain();
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(kept));
    // Drops the pool's reference to both: the retained object goes from 2 to 1, the other from 1
    // to 0.
    AutoreleasePool::getInstance().drain();
    EXPECT_TRUE(droppedGone);
    EXPECT_FALSE(keptGone);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_TRUE(keptGone);
}

TEST_F(RefTest, RefPtrOwnsWhileItHoldsAndHandsOverOnMove) {
    bool gone = false;
    auto* object = new Counted(&gone);
    object->autorelease();
    RefPtr<Counted> first(object);
    // From here `first` is the sole owner.
    AutoreleasePool::getInstance().drain();
    EXPECT_FALSE(gone);
    RefPtr<Counted> second = first;
    EXPECT_EQ(object->getReferenceCount(), 2u);
    // A move hands the reference over, so the count stays at 2 where a copy would make it 3.
    RefPtr<Counted> moved = std::move(first);
    EXPECT_EQ(object->getReferenceCount(), 2u);
    EXPECT_FALSE(first);
    second = nullptr;
    moved = moved;   // self-assignment keeps the object
    EXPECT_FALSE(gone);
    moved.reset();
    EXPECT_TRUE(gone);
}

TEST_F(RefTest, AliveTokenDiesWithItsObjectOnly) {
    bool gone = false;
    auto* object = new Counted(&gone);
    const AliveToken token = object->aliveToken();
    const AliveToken copy = token;
    EXPECT_TRUE(token.alive());
    object->retain();
    object->release();
    EXPECT_TRUE(copy.alive());
    // This object never went to the pool, so this gives up the reference it was created with, and
    // every copy of the token sees it.
    object->release();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(token.alive());
    EXPECT_FALSE(copy.alive());
    EXPECT_FALSE(AliveToken().alive());
}

}  // namespace
