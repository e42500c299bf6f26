/*
 * Exercises file lookup, reading, writing and folder handling in FileUtils against real files in
 * temporary folders. FileUtils is one shared instance whose search paths, resource root and
 * writable path persist between calls, so the fixture resets it before and after each test. Lookup
 * tries the search paths in list order and then the resource root itself, and reports a missing
 * file as an empty result.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/io/FileUtils.h"

using engine::FileUtils;

namespace {

// The same name, fish.png, exists in hd, in fhd and at the root with different content, so the
// text read back tells which folder won.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::reset();
        files = FileUtils::getInstance();
        assets.write("sound/click.mp3", "sound");
        assets.write("hd/fish.png", "hd fish");
        assets.write("fhd/fish.png", "fhd fish");
        assets.write("localized/en/string.plist", "root strings");
        assets.write("fish.png", "root fish");
        files->setDefaultResourceRootPath(assets.path());
    }
    void TearDown() override { FileUtils::reset(); }

    TempDir assets;
    FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, SearchPathsResolveInOrderThenUnderTheRoot) {
    // Neither "sound" nor "data" holds fish.png, so the lookup passes over them and reaches "fhd".
    // The localized file is in none of the three and is found from the root.
    files->setSearchPaths({"sound", "data", "fhd"});
    EXPECT_EQ(files->fullPathForFilename("fish.png"), assets.path("fhd/fish.png"));
    EXPECT_EQ(files->getStringFromFile("click.mp3"), "sound");
    EXPECT_EQ(files->getStringFromFile("localized/en/string.plist"), "root strings");

    files->setSearchPaths({"hd", "fhd"});
    EXPECT_EQ(files->getStringFromFile("fish.png"), "hd fish");
    EXPECT_FALSE(files->isFileExist("click.mp3"));   // the list was replaced, not extended

    // The true flag puts the path at the front. The older "fhd" entry stays, so duplicates are
    // kept.
    files->addSearchPath("fhd", true);
    EXPECT_EQ(files->getStringFromFile("fish.png"), "fhd fish");
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"fhd", "hd", "fhd"}));

    files->setSearchPaths({});
    EXPECT_EQ(files->getStringFromFile("fish.png"), "root fish");
}

TEST_F(FileUtilsTest, AbsolutePathsAndMissingFiles) {
    TempDir elsewhere;
    elsewhere.write("only-here.txt", "outside");
    // An absolute search path is used as it is, not joined to the resource root.
    files->setSearchPaths({elsewhere.path(), "hd"});
    EXPECT_EQ(files->getStringFromFile("only-here.txt"), "outside");
    EXPECT_EQ(files->fullPathForFilename(assets.path("sound/click.mp3")), assets.path("sound/click.mp3"));

    // "hd" and its absolute form name a folder that exists, yet they count as missing because only
    // files resolve.
    const std::vector<std::string> missingNames = {"", "nothing.png", "hd", assets.path("nothing.png"),
                                                   assets.path("hd")};
    for (const auto& missing : missingNames) {
        EXPECT_EQ(files->fullPathForFilename(missing), "") << missing;
        EXPECT_FALSE(files->isFileExist(missing)) << missing;
        EXPECT_TRUE(files->getDataFromFile(missing).empty()) << missing;
        EXPECT_EQ(files->getStringFromFile(missing), "") << missing;
    }
}

TEST_F(FileUtilsTest, ReadsWholeBinaryFiles) {
    // Zero bytes at the start and in the middle would cut the content short if it were handled as
    // a C string.
    const std::string bytes("\x00\x01\xff\x00tail", 8);
    assets.write("data/data.bin", bytes);
    files->setSearchPaths({"data"});
    const auto data = files->getDataFromFile("data.bin");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(files->getStringFromFile("data.bin"), bytes);
}

TEST_F(FileUtilsTest, WritableFolderAndDirectories) {
    TempDir data;
    // The path is given without a trailing slash and comes back with one, so callers can append
    // names directly, as done for players below.
    files->setWritablePath(data.path("nested/marivell"));
    EXPECT_EQ(files->getWritablePath(), data.path("nested/marivell/"));
    EXPECT_TRUE(files->isDirectoryExist(files->getWritablePath()));

    const std::string players = files->getWritablePath() + "players/a/b";
    EXPECT_FALSE(files->isDirectoryExist(players));
    EXPECT_TRUE(files->createDirectory(players));
    EXPECT_TRUE(files->createDirectory(players));   // already there still counts
    EXPECT_TRUE(files->isDirectoryExist(players));

    data.write("blocker", "a file");
    // A regular file stands where the parent folder would have to be, so creation fails.
    EXPECT_FALSE(files->createDirectory(data.path("blocker/sub")));
    EXPECT_FALSE(files->isDirectoryExist(data.path("blocker")));

    // The pointer taken in SetUp is still used after the reset: the settings are emptied while the
    // instance stays usable.
    FileUtils::reset();
    EXPECT_EQ(files->getWritablePath(), "");
    EXPECT_TRUE(files->getSearchPaths().empty());
    EXPECT_EQ(files->getDefaultResourceRootPath(), "");
}

TEST_F(FileUtilsTest, WriteRemoveAndRename) {
    TempDir data;
    const std::string a = data.path("a.png");
    const std::string b = data.path("b.png");
    EXPECT_TRUE(files->writeDataToFile(std::string("\x89PNG\0", 5), a));
    EXPECT_EQ(data.read("a.png"), std::string("\x89PNG\0", 5));
    EXPECT_TRUE(files->writeStringToFile("replaced", a));
    EXPECT_EQ(data.read("a.png"), "replaced");
    // Writing does not create parent folders; callers need createDirectory first.
    EXPECT_FALSE(files->writeDataToFile("x", data.path("no/such/folder/c.png")));

    EXPECT_TRUE(files->renameFile(a, b));
    EXPECT_FALSE(data.exists("a.png"));
    EXPECT_EQ(data.read("b.png"), "replaced");
    // The first rename moved the source away, so repeating it fails.
    EXPECT_FALSE(files->renameFile(a, b));

    EXPECT_TRUE(files->removeFile(b));
    EXPECT_FALSE(files->removeFile(b));
    EXPECT_FALSE(files->removeFile(data.path()));   // never a folder
    EXPECT_TRUE(files->isDirectoryExist(data.path()));
}

}  // namespace
