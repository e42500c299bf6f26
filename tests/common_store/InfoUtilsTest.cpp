// The enciphered key-value stores: digests, tampering and crash safety of a write.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/RecordingBridge.h"
#include "StoreTestSupport.h"
#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/JavaHelper.h"
#include "common/Md5.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/UserDefault.h"

namespace fs = std::filesystem;
using engine::UserDefault;
using engine::Value;

namespace {

class InfoUtilsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        bridge = std::make_unique<testing_support::RecordingBridge>(JavaHelper::kClassPath);
        bridge->answer("getMobileId", "device-1");
    }
    void TearDown() override {
        bridge.reset();
        StoreTest::TearDown();
    }

public:   // the spoilers below reach these through a reference
    InfoUtils* info() { return InfoUtils::getInstance(); }
    fs::path storeFile(const std::string& store) const { return fs::path(writablePath()) / ("Info" + store + ".plist"); }
    std::string storedDigest(const std::string& store) { return UserDefault::getInstance()->getStringForKey("Info" + store); }

    std::unique_ptr<testing_support::RecordingBridge> bridge;
};

TEST_F(InfoUtilsTest, FreshInstallReadsEmptyAndTheFirstWriteCreatesFileAndDigest) {
    EXPECT_EQ(info()->stringForKey("Player", "A1"), "");
    EXPECT_TRUE(info()->valueForKey("Course", "1").isNull());
    EXPECT_FALSE(fs::exists(storeFile("Player"))) << "reading creates no file";

    ASSERT_TRUE(info()->setStringForKey("Player", "A1", "1250"));
    ASSERT_TRUE(info()->setStringForKey("Player", "A2", ""));
    ASSERT_TRUE(info()->setValueForKey("Course", "1", Value(true)));
    const std::string bytes = readBytes(storeFile("Player"));
    EXPECT_EQ(storedDigest("Player"), Md5::hex(bytes + "device-1"));
    EXPECT_EQ(info()->getInfoToken(storeFile("Player").string()), storedDigest("Player"));
    EXPECT_NE(bytes.find(CommonUtils::encrypt("1250")), std::string::npos) << "texts are kept enciphered";
    EXPECT_EQ(bytes.find(">1250<"), std::string::npos);

    simulateRestart();
    EXPECT_EQ(info()->stringForKey("Player", "A1"), "1250");
    EXPECT_EQ(info()->stringForKey("Player", "A2"), "");
    EXPECT_EQ(info()->valueForKey("Course", "1"), Value(true));
    ASSERT_TRUE(info()->clearFile("Player"));
    simulateRestart();
    EXPECT_EQ(info()->stringForKey("Player", "A1"), "");
    EXPECT_EQ(storedDigest("Player"), Md5::hex(readBytes(storeFile("Player")) + "device-1"));
}

TEST_F(InfoUtilsTest, AStoreThatNoLongerMatchesItsDigestStartsEmpty) {
    struct Case {
        const char* what;
        std::function<void(InfoUtilsTest&)> spoil;
    };
    const Case cases[] = {
        {"file edited", [](InfoUtilsTest& t) {
             std::string bytes = readBytes(t.storeFile("Player"));
             const std::string sealed = CommonUtils::encrypt("30");
             bytes.replace(bytes.find(sealed), sealed.size(), CommonUtils::encrypt("99999"));
             writeBytes(t.storeFile("Player"), bytes);
         }},
        {"digest missing", [](InfoUtilsTest&) {
             // The last write's digest may still wait under the pending key.
             UserDefault::getInstance()->deleteValueForKey("InfoPlayer");
             UserDefault::getInstance()->deleteValueForKey("InfoPlayerPending");
             UserDefault::getInstance()->flush();
         }},
        {"other device", [](InfoUtilsTest& t) { t.bridge->answer("getMobileId", "device-2"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bridge->answer("getMobileId", "device-1");
        ASSERT_TRUE(info()->clearFile("Player"));
        ASSERT_TRUE(info()->setStringForKey("Player", "Coins", "30"));
        ASSERT_TRUE(info()->setStringForKey("Player", "Lives", "5"));
        simulateRestart();
        c.spoil(*this);
        simulateRestart();
        EXPECT_EQ(info()->stringForKey("Player", "Coins"), "");
        EXPECT_EQ(info()->stringForKey("Player", "Lives"), "");

        // The next write keeps only what was written since, under a matching digest.
        ASSERT_TRUE(info()->setStringForKey("Player", "Lives", "4"));
        simulateRestart();
        EXPECT_EQ(info()->stringForKey("Player", "Lives"), "4");
        EXPECT_EQ(info()->stringForKey("Player", "Coins"), "");
        simulateRestart();
    }
}

TEST_F(InfoUtilsTest, AnEmptyStoreWithAWrongDigestIsLeftAsItIs) {
    ASSERT_TRUE(info()->clearFile("Task"));
    UserDefault::getInstance()->setStringForKey("InfoTask", "0123456789abcdef0123456789abcdef");
    UserDefault::getInstance()->flush();
    const std::string before = readBytes(storeFile("Task"));
    simulateRestart();
    EXPECT_EQ(info()->stringForKey("Task", "T1"), "");
    EXPECT_EQ(readBytes(storeFile("Task")), before);
    EXPECT_EQ(storedDigest("Task"), "0123456789abcdef0123456789abcdef") << "nothing is rewritten on read";
}

// A refused write changes nothing, in memory either: a later write of another key of the same store
// must not carry the refused value to disk.
TEST_F(InfoUtilsTest, ARefusedWriteLeavesTheStoreAsItWas) {
    ASSERT_TRUE(info()->setStringForKey("Props", "P1", "7"));
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep) { return false; });
    EXPECT_FALSE(info()->setStringForKey("Props", "P1", "8"));
    EXPECT_FALSE(info()->setStringForKey("Props", "P2", "3"));
    EXPECT_FALSE(info()->clearFile("Props"));
    engine::setAtomicWriteFaultHook({});
    EXPECT_EQ(info()->stringForKey("Props", "P1"), "7");
    EXPECT_TRUE(info()->valueForKey("Props", "P2").isNull()) << "a key the refused write added is absent again";

    ASSERT_TRUE(info()->setStringForKey("Props", "P3", "1"));
    simulateRestart();
    EXPECT_EQ(info()->stringForKey("Props", "P1"), "7");
    EXPECT_TRUE(info()->valueForKey("Props", "P2").isNull());
    EXPECT_EQ(info()->stringForKey("Props", "P3"), "1");
}

// When only the folder sync after the rename fails, the new file is in place and vouched for: the
// write reports success, so memory, file and digest agree.
TEST_F(InfoUtilsTest, AWriteWhoseFolderSyncFailsAfterTheRenameCountsAsWritten) {
    ASSERT_TRUE(info()->setStringForKey("Props", "P1", "7"));
    auto folderSyncs = std::make_shared<int>(0);
    engine::setAtomicWriteFaultHook([folderSyncs](engine::AtomicWriteStep step) {
        // The settings are written first, then the store file.
        return step != engine::AtomicWriteStep::FSYNC_DIR || ++*folderSyncs != 2;
    });
    EXPECT_TRUE(info()->setStringForKey("Props", "P1", "8"));
    engine::setAtomicWriteFaultHook({});
    ASSERT_EQ(*folderSyncs, 2);
    EXPECT_EQ(info()->stringForKey("Props", "P1"), "8");
    ASSERT_TRUE(info()->setStringForKey("Props", "P2", "1"));
    simulateRestart();
    EXPECT_EQ(info()->stringForKey("Props", "P1"), "8");
    EXPECT_EQ(info()->stringForKey("Props", "P2"), "1");
}

// After the flush of a clean quit the settings on disk hold each file's digest of record and no
// pending one, as a reader that knows only the digest of record expects.
TEST_F(InfoUtilsTest, FlushingTheDigestsMakesThePendingOnesTheDigestsOfRecord) {
    ASSERT_TRUE(info()->setStringForKey("Player", "A1", "1"));
    ASSERT_TRUE(info()->setStringForKey("Task", "T1", "2"));
    ASSERT_TRUE(info()->setStringForKey("Player", "A1", "3"));
    EXPECT_TRUE(info()->flushDigests());
    UserDefault::reset();
    for (const char* store : {"Player", "Task"}) {
        SCOPED_TRACE(store);
        EXPECT_EQ(storedDigest(store), Md5::hex(readBytes(storeFile(store)) + "device-1"));
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey(std::string("Info") + store + "Pending"), "");
    }
    auto writes = std::make_shared<int>(0);
    engine::setAtomicWriteFaultHook([writes](engine::AtomicWriteStep) { return ++*writes, true; });
    EXPECT_TRUE(info()->flushDigests());
    engine::setAtomicWriteFaultHook({});
    EXPECT_EQ(*writes, 0) << "nothing left to flush";
}

// A crash is simulated by failing the n-th step of all the atomic writes a store write makes (its
// file and the stored settings), and every step after it, then reading the stores as a new run
// would. Two crashed writes in a row must both leave the old or the new value.
TEST_F(InfoUtilsTest, ACrashAtAnyStepOfAWriteLeavesTheOldOrTheNewStore) {
    auto crashAtStep = [](int n) {
        auto calls = std::make_shared<int>(0);
        engine::setAtomicWriteFaultHook([calls, n](engine::AtomicWriteStep) { return ++*calls < n; });
        return calls;
    };
    auto stepsOfOneWrite = [&] {
        auto calls = crashAtStep(1 << 30);
        EXPECT_TRUE(info()->setStringForKey("Passed", "Count", "0"));
        engine::setAtomicWriteFaultHook({});
        return *calls;
    };
    const int steps = stepsOfOneWrite();
    ASSERT_GT(steps, 0);

    for (int first = 1; first <= steps + 1; ++first) {
        for (int second = 1; second <= steps + 1; second += 6) {
            SCOPED_TRACE("crash at step " + std::to_string(first) + " then " + std::to_string(second));
            ASSERT_TRUE(info()->setStringForKey("Passed", "Count", "10"));
            ASSERT_TRUE(info()->setStringForKey("Passed", "Other", "x"));
            simulateRestart();

            crashAtStep(first);
            info()->setStringForKey("Passed", "Count", "11");
            engine::setAtomicWriteFaultHook({});
            simulateRestart();
            const std::string afterFirst = info()->stringForKey("Passed", "Count");
            EXPECT_TRUE(afterFirst == "10" || afterFirst == "11") << afterFirst;
            EXPECT_EQ(info()->stringForKey("Passed", "Other"), "x");

            crashAtStep(second);
            info()->setStringForKey("Passed", "Count", "12");
            engine::setAtomicWriteFaultHook({});
            simulateRestart();
            const std::string afterSecond = info()->stringForKey("Passed", "Count");
            EXPECT_TRUE(afterSecond == afterFirst || afterSecond == "12") << afterSecond;
            EXPECT_EQ(info()->stringForKey("Passed", "Other"), "x");
        }
    }
}

// A write syncs the settings with the new file's digest and then the file, and flushes nothing after
// it: the game may die at once, and the next write (of any store) may crash at any step.
TEST_F(InfoUtilsTest, AWriteSyncsTwoFilesAndTheGameMayDieRightAfterIt) {
    auto syncs = std::make_shared<int>(0);
    engine::setAtomicWriteFaultHook([syncs](engine::AtomicWriteStep step) {
        if (step == engine::AtomicWriteStep::FSYNC_FILE || step == engine::AtomicWriteStep::FSYNC_DIR) ++*syncs;
        return true;
    });
    ASSERT_TRUE(info()->setStringForKey("Passed", "Count", "1"));
    engine::setAtomicWriteFaultHook({});
    EXPECT_EQ(*syncs, 4) << "two atomic writes of two syncs each";
    simulateRestart();
    EXPECT_EQ(info()->stringForKey("Passed", "Count"), "1");

    constexpr int kStepsOfTwoAtomicWrites = 12;
    for (int n = 1; n <= kStepsOfTwoAtomicWrites + 1; ++n) {
        SCOPED_TRACE("the next write crashes at step " + std::to_string(n));
        ASSERT_TRUE(info()->setStringForKey("Props", "P1", "old"));
        ASSERT_TRUE(info()->setStringForKey("Passed", "Count", std::to_string(n)));
        auto calls = std::make_shared<int>(0);
        engine::setAtomicWriteFaultHook([calls, n](engine::AtomicWriteStep) { return ++*calls < n; });
        const std::string store = n % 2 ? "Props" : "Passed";
        info()->setStringForKey(store, store == "Props" ? "P1" : "Other", "new");
        engine::setAtomicWriteFaultHook({});
        simulateRestart();
        EXPECT_EQ(info()->stringForKey("Passed", "Count"), std::to_string(n));
        const std::string p1 = info()->stringForKey("Props", "P1");
        EXPECT_TRUE(p1 == "old" || p1 == "new") << p1;
    }
}

// An I/O error at one step (the game keeps running) must not cost the store either, even when the
// step that fails comes after the new file is already in place.
TEST_F(InfoUtilsTest, AWriteThatFailsAtOneStepLeavesTheOldOrTheNewStore) {
    auto failOnlyStep = [](int n) {
        auto calls = std::make_shared<int>(0);
        engine::setAtomicWriteFaultHook([calls, n](engine::AtomicWriteStep) { return ++*calls != n; });
        return calls;
    };
    auto steps = failOnlyStep(0);
    EXPECT_TRUE(info()->setStringForKey("Passed", "Count", "0"));
    engine::setAtomicWriteFaultHook({});
    ASSERT_GT(*steps, 0);

    for (int n = 1; n <= *steps; ++n) {
        SCOPED_TRACE("step " + std::to_string(n) + " fails");
        ASSERT_TRUE(info()->setStringForKey("Passed", "Count", "10"));
        ASSERT_TRUE(info()->setStringForKey("Passed", "Other", "x"));
        simulateRestart();

        failOnlyStep(n);
        info()->setStringForKey("Passed", "Count", "11");
        engine::setAtomicWriteFaultHook({});
        simulateRestart();
        const std::string count = info()->stringForKey("Passed", "Count");
        EXPECT_TRUE(count == "10" || count == "11") << count;
        EXPECT_EQ(info()->stringForKey("Passed", "Other"), "x");
    }
}

}  // namespace
