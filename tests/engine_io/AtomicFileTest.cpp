/*
 * Checks that engine::atomicWriteFile replaces a file as a whole, by stopping it at each of its
 * steps and reading back what is left on disk. A hook is called with each step: true lets the step
 * run, false ends the write before it, as a crash would. The hook stays installed between calls,
 * so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TempDir.h"
#include "engine/io/AtomicFile.h"

using engine::AtomicWriteStep;

namespace {

// The order matters: the first test compares the recorded steps with this list, and the crash test
// stops at each entry in turn.
const std::vector<AtomicWriteStep> kAllSteps = {AtomicWriteStep::OPEN_TEMP, AtomicWriteStep::WRITE,
                                                AtomicWriteStep::FLUSH,     AtomicWriteStep::FSYNC_FILE,
                                                AtomicWriteStep::RENAME,    AtomicWriteStep::FSYNC_DIR};

class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override { engine::setAtomicWriteFaultHook({}); }
    void crashBefore(AtomicWriteStep crashStep) {
        engine::setAtomicWriteFaultHook([crashStep](AtomicWriteStep s) { return s != crashStep; });
    }
    TempDir dir;
};

TEST_F(AtomicFileTest, WritesAndReplacesWithoutLeavingTempFiles) {
    const std::string target = dir.path("save.plist");
    std::vector<AtomicWriteStep> seen;
    engine::setAtomicWriteFaultHook([&seen](AtomicWriteStep s) {
        seen.push_back(s);
        return true;
    });
    // The explicit length of 11 keeps the zero byte and the five letters after it; a plain literal
    // would end at "first".
    ASSERT_TRUE(engine::atomicWriteFile(target, std::string("first\0bytes", 11)));
    EXPECT_EQ(seen, kAllSteps);
    EXPECT_EQ(dir.read("save.plist"), std::string("first\0bytes", 11));

    ASSERT_TRUE(engine::atomicWriteFile(target, ""));
    EXPECT_EQ(dir.read("save.plist"), "");
    EXPECT_FALSE(dir.exists("save.plist.tmp"));
}

TEST_F(AtomicFileTest, CrashBeforeAnyStepLeavesOldOrNewFileNeverATornOne) {
    for (const auto step : kAllSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        const std::string target = dir.path("store.plist");
        ASSERT_TRUE(engine::atomicWriteFile(target, "old content"));

        crashBefore(step);
        EXPECT_FALSE(engine::atomicWriteFile(target, "new content, longer than the old one"));
        // The rename puts the new content in place, so stopping at FSYNC_DIR, which follows it,
        // returns false although the new file is already there. At the five earlier steps the old
        // content stays.
        const std::string expected =
            step == AtomicWriteStep::FSYNC_DIR ? "new content, longer than the old one" : "old content";
        EXPECT_EQ(dir.read("store.plist"), expected);

        // The next run writes over whatever the crash left behind.
        engine::setAtomicWriteFaultHook({});
        ASSERT_TRUE(engine::atomicWriteFile(target, "after restart"));
        EXPECT_EQ(dir.read("store.plist"), "after restart");
        EXPECT_FALSE(dir.exists("store.plist.tmp"));
    }
}

TEST_F(AtomicFileTest, CrashOnFirstWriteLeavesNoTargetFile) {
    const std::string target = dir.path("fresh.plist");
    crashBefore(AtomicWriteStep::RENAME);
    EXPECT_FALSE(engine::atomicWriteFile(target, "never seen"));
    EXPECT_FALSE(dir.exists("fresh.plist"));
}

TEST_F(AtomicFileTest, LeftoverTempFileFromAnEarlierRunDoesNotLeak) {
    dir.write("store.plist", "old");
    // The leftover is longer than "new", so writing over it without truncating would leave a
    // visible tail.
    dir.write("store.plist.tmp", "a much longer torn temp file from a crash long ago");
    ASSERT_TRUE(engine::atomicWriteFile(dir.path("store.plist"), "new"));
    EXPECT_EQ(dir.read("store.plist"), "new");
    EXPECT_FALSE(dir.exists("store.plist.tmp"));
}

TEST_F(AtomicFileTest, RealFailuresReportFalseAndCleanUp) {
    EXPECT_FALSE(engine::atomicWriteFile(dir.path("missing/folder/file"), "x"));
    EXPECT_FALSE(engine::atomicWriteFile("", "x"));

    // A folder in the way: the rename fails, the folder survives, the temp file goes.
    dir.write("taken/inside", "keep");
    EXPECT_FALSE(engine::atomicWriteFile(dir.path("taken"), "x"));
    EXPECT_EQ(dir.read("taken/inside"), "keep");
    EXPECT_FALSE(dir.exists("taken.tmp"));
}

}  // namespace
